// The attribute dialog's ten panels at their design places (twips), each
// with its OK at the lower left and Cancel at the lower right.
#include "mapeditor/frm_map_stuff.h"

#include "core/globals.h"
#include "mapeditor/map_editor_panel.h"
#include "platform/font_families.h"
#include "platform/win1252.h"

#include <QScreen>

namespace ov {
namespace {

// Creates the attribute dialog's controls. The constructor builds all ten panels one over the
// other at the window's top left, each hidden, and calls ConnectEvents last; OpenAttributePanel
// later shows one of them. The small helpers place captions, lists, bars and buttons in a common
// grid, and those taking a reference to a pointer set the form's own member. Heights come from
// kHeights alone, which sizes the panels, the window and the place of the OK row.
constexpr double kWidth = 4335;
const QColor kBack(118, 106, 227);

// One row of the height table: a panel kind and its height in twips.
struct PanelSize {
    AttributePanel panel;
    int height;
};
// Searched by kind, so the order of rows doesn't matter. A changed height moves the panel's OK and
// Cancel along with it, but not the controls above them, which stand at fixed places.
constexpr PanelSize kHeights[] = {
    {AttributePanel::Warp, 1815}, {AttributePanel::Item, 1935},     {AttributePanel::Key, 2475},
    {AttributePanel::Damage, 2775}, {AttributePanel::Heal, 1815},   {AttributePanel::Sign, 1575},
    {AttributePanel::NpcSpawn, 1575}, {AttributePanel::Shop, 2055}, {AttributePanel::DirBlock, 2535},
    {AttributePanel::KeyOpen, 1815},
};

// Makes one panel as wide as the window and hides it. All panels cover the same spot, so one left
// visible here could lie over the panel that is opened.
PictureForm *MakePanel(QWidget *form, const char *name, AttributePanel kind)
{
    auto *p = MakeControl<PictureForm>(form, name, 0, 0, kWidth, AttributePanelHeight(kind));
    SetBackColor(p, kBack);
    // A plain Qt child widget lets its parent's background show through unless this is set.
    p->setAutoFillBackground(true);
    p->hide();
    return p;
}

ClickLabel *Text(QWidget *panel, const char *caption, double l, double t, double w, double h = 255,
                 const char *name = "")
{
    auto *label = MakeControl<ClickLabel>(panel, name, l, t, w, h, QString::fromLatin1(caption));
    SetForeColor(label, Qt::white);
    return label;
}

QComboBox *List(QWidget *panel, const char *name, double l, double t, double w)
{
    return MakeControl<QComboBox>(panel, name, l, t, w, 315);
}

QLineEdit *Entry(QWidget *panel, const char *name, double l, double t, double w, int maxLength = 0)
{
    auto *e = MakeControl<QLineEdit>(panel, name, l, t, w, 315);
    // 0 means no limit of our own; Qt's default length then stays.
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QScrollBar *Bar(QWidget *panel, const char *name, double l, double t, double w, int min, int max, int value)
{
    auto *b = MakeControl<QScrollBar>(panel, name, l, t, w, 255, Qt::Horizontal);
    // The range goes first because setValue cuts to the current range, and a new bar runs only
    // from 0 to 99.
    b->setRange(min, max);
    b->setValue(value);
    return b;
}

QPushButton *Button(QWidget *panel, const char *name, const char *caption, double l, double t, double w = 1095)
{
    return MakeControl<QPushButton>(panel, name, l, t, w, 315, QString::fromLatin1(caption));
}

QCheckBox *Box(QWidget *panel, const char *name, const char *caption, double l, double t, double w)
{
    auto *c = MakeControl<QCheckBox>(panel, name, l, t, w, 255, QString::fromLatin1(caption));
    SetForeColor(c, Qt::white);
    return c;
}

// A list with its caption, and a search box with its button below it.
void SearchableList(PictureForm *panel, const char *caption, QComboBox *&list, const char *listName, QLineEdit *&box,
                    const char *boxName, QPushButton *&button, const char *buttonName, int maxLength = 0)
{
    // Two rows, 390 apart, with captions 30 lower than their fields to centre them. The list (840
    // + 3375) and the search button (3120 + 1095) both end at 4215, which leaves the margin of 120
    // at the right.
    Text(panel, caption, 120, 150, 720);
    list = List(panel, listName, 840, 120, 3375);
    Text(panel, "Search", 120, 540, 720);
    box = Entry(panel, boxName, 840, 510, 2160, maxLength);
    button = Button(panel, buttonName, "Search", 3120, 510);
}

// A captioned scroll bar with the label that shows its value ("0" at first).
void ScrollRow(PictureForm *panel, const char *caption, double top, int max, QScrollBar *&bar, const char *barName,
               ClickLabel *&label, const char *labelName)
{
    Text(panel, caption, 120, top, 600);
    bar = Bar(panel, barName, 840, top, 2700, 0, max, 0);
    // The "0" is written by hand to match the bar's start, as no valueChanged handler is connected
    // while the panels are built.
    label = Text(panel, "0", 3660, top, 555, 255, labelName);
}

// OK at the lower left, Cancel at the lower right.
void OkCancel(PictureForm *panel, AttributePanel kind, QPushButton *&ok, const char *okName, const char *okCaption,
              QPushButton *&cancel, const char *cancelName)
{
    // 435 is the button height of 375 and a margin of 60 below. On the Warp panel, 1815 high, the
    // buttons stand at 1380.
    const double top = AttributePanelHeight(kind) - 435;
    ok = MakeControl<QPushButton>(panel, okName, 120, top, 1935, 375, QString::fromLatin1(okCaption));
    // Measured from the right edge: 4335 - 120 - 1935 = 2280, so 225 twips lie between OK, which
    // ends at 2055, and Cancel.
    cancel = MakeControl<QPushButton>(panel, cancelName, kWidth - 120 - 1935, top, 1935, 375, QStringLiteral("Cancel"));
}

} // namespace

// Walks the table and returns the first match. A kind without a row, such as None, gets 1815, the
// height the constructor also starts with.
int AttributePanelHeight(AttributePanel panel)
{
    for (const PanelSize &s : kHeights)
        if (s.panel == panel)
            return s.height;
    return 1815;
}

FrmMapStuff::FrmMapStuff() : QWidget(EditorOwnerWindow(), Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName("frmMapStuff");
    setWindowTitle(FromAnsi(GameName + " (Tile Attributes)"));
    setFont(FaceFont("Verdana", 9.75));
    SetWidth(this, kWidth, Scale::Twips);
    // Only a starting height; OpenAttributePanel sets the one that belongs to the panel it shows.
    SetHeight(this, 1815, Scale::Twips);
    BuildWarp();
    BuildItem();
    BuildKey();
    BuildHeal();
    BuildDamage();
    BuildSign();
    BuildShop();
    BuildNpcSpawn();
    BuildDirBlock();
    BuildKeyOpen();
    // Has to stay last: it connects buttons, bars and boxes of all the panels, and their pointers
    // are set only by the Build methods above. The starting values set there also pass without
    // running a handler.
    ConnectEvents();
    if (const QScreen *screen = this->screen())
        move(screen->geometry().center() - rect().center());
}

// Null for None tells OpenAttributePanel that there is nothing to show. A new kind needs a case
// here, a row in kHeights and a Build method called by the constructor.
PictureForm *FrmMapStuff::Panel(AttributePanel panel) const
{
    switch (panel) {
    case AttributePanel::Warp: return picMapWarp;
    case AttributePanel::Item: return picMapItem;
    case AttributePanel::Key: return picMapKey;
    case AttributePanel::Damage: return picTileDamage;
    case AttributePanel::Heal: return picHeal;
    case AttributePanel::Sign: return picMapSign;
    case AttributePanel::NpcSpawn: return picNpcSpawn;
    case AttributePanel::Shop: return picMapShop;
    case AttributePanel::DirBlock: return picDirBlock;
    case AttributePanel::KeyOpen: return picKeyOpen;
    case AttributePanel::None: break;
    }
    return nullptr;
}

void FrmMapStuff::BuildWarp()
{
    picMapWarp = MakePanel(this, "picMapWarp", AttributePanel::Warp);
    Text(picMapWarp, "Map", 120, 150, 600);
    txtMap = Entry(picMapWarp, "txtMap", 840, 120, 1200);
    txtMap->setAlignment(Qt::AlignRight);
    txtMap->setText("1");
    // X runs from 0 to 15 and Y from 0 to 11, the same ranges as in BuildKeyOpen.
    ScrollRow(picMapWarp, "X", 540, 15, scrlX, "scrlX", lblX, "lblX");
    ScrollRow(picMapWarp, "Y", 900, 11, scrlY, "scrlY", lblY, "lblY");
    OkCancel(picMapWarp, AttributePanel::Warp, cmdMapWarpOk, "cmdMapWarpOk", "Ok", cmdMapWarpCancel,
             "cmdMapWarpCancel");
}

void FrmMapStuff::BuildItem()
{
    picMapItem = MakePanel(this, "picMapItem", AttributePanel::Item);
    SearchableList(picMapItem, "Item", cmbItem, "cmbItem", txtItemSearch, "txtItemSearch", cmdItemSearch,
                   "cmdItemSearch");
    Text(picMapItem, "Value", 120, 930, 720);
    // At most five characters, so the largest number that can be typed is 99999. StoreItem still
    // decides on OK whether the text is accepted.
    txtValue = Entry(picMapItem, "txtValue", 840, 900, 1200, 5);
    txtValue->setText("1");
    OkCancel(picMapItem, AttributePanel::Item, cmdMapItemOk, "cmdMapItemOk", "Ok", cmdMapItemCancel,
             "cmdMapItemCancel");
}

void FrmMapStuff::BuildKey()
{
    picMapKey = MakePanel(this, "picMapKey", AttributePanel::Key);
    Text(picMapKey, "Item", 120, 150, 720);
    cmbKey = List(picMapKey, "cmbKey", 840, 120, 3375);
    // Never seen by the user: it holds the bare item names for the search, while cmbKey at the
    // same place shows the entries to choose from.
    cmbKeyUN = List(picMapKey, "cmbKeyUN", 840, 120, 3375);
    cmbKeyUN->hide();
    Text(picMapKey, "Item 2", 120, 540, 720);
    cmbKey2 = List(picMapKey, "cmbKey2", 840, 510, 3375);
    Text(picMapKey, "Search", 120, 930, 720);
    // The search moves cmbKey only; the second item is chosen by hand in cmbKey2.
    txtSearch = Entry(picMapKey, "txtSearch", 840, 900, 2160);
    cmdSearch = Button(picMapKey, "cmdSearch", "Search", 3120, 900);
    chkTake = Box(picMapKey, "chkTake", "Take key away upon use (Both)", 120, 1380, 4095);
    OkCancel(picMapKey, AttributePanel::Key, cmdMapKeyOk, "cmdMapKeyOk", "Ok", cmdMapKeyCancel, "cmdMapKeyCancel");
}

void FrmMapStuff::BuildHeal()
{
    picHeal = MakePanel(this, "picHeal", AttributePanel::Heal);
    chkHealsHP = Box(picHeal, "chkHealsHP", "Heals HP", 120, 120, 4095);
    // HP is ticked from the start, so pressing OK on an untouched panel stores a heal of HP alone.
    chkHealsHP->setChecked(true);
    chkHealsMP = Box(picHeal, "chkHealsMP", "Heals MP", 120, 480, 4095);
    chkHealsSP = Box(picHeal, "chkHealsSP", "Heals SP", 120, 840, 4095);
    OkCancel(picHeal, AttributePanel::Heal, cmdHealOK, "cmdHealOK", "Ok", cmdHealCancel, "cmdHealCancel");
}

void FrmMapStuff::BuildDamage()
{
    picTileDamage = MakePanel(this, "picTileDamage", AttributePanel::Damage);
    Text(picTileDamage, "Damage:", 120, 120, 1200);
    // The bar begins at 1, so a damage of 0 can't be chosen. Its label shows the value with a
    // minus sign once the bar moves, but StoreDamage gets it as a positive number.
    scrlDamage = Bar(picTileDamage, "scrlDamage", 120, 420, 3300, 1, 32767, 1);
    lblDamage = Text(picTileDamage, "0", 3540, 420, 675, 255, "lblDamage");
    auto *note = Text(picTileDamage,
                      "Note: The below item will prevent a player from being harmed by this tile ONLY if the below "
                      "item is ARMOR and if it is EQUIPPED.",
                      120, 780, 4095, 780);
    // Its four lines fit above the next caption only in the smaller size.
    note->setFont(FaceFont("Verdana", 8.25));
    // Without wrapping the note would be one long line, cut off at the label's width of 4095.
    note->setWordWrap(true);
    Text(picTileDamage, "No Damage taken if wearing :", 120, 1560, 4095);
    // Shows the name of the item whose number scrlArmorNum holds; the bar's handler in
    // ConnectEvents keeps it in step.
    lblArmorItem = Text(picTileDamage, "None", 120, 1830, 4095, 255, "lblArmorItem");
    // The armour starts at 0, "None": an untouched panel protects with no item.
    scrlArmorNum = Bar(picTileDamage, "scrlArmorNum", 120, 2100, 3300, 0, 1, 0);
    lblArmorNum = Text(picTileDamage, "0", 3540, 2100, 675, 255, "lblArmorNum");
    OkCancel(picTileDamage, AttributePanel::Damage, cmdTileDmgOk, "cmdTileDmgOk", "OK", cmdTileDmgCancel,
             "cmdTileDmgCancel");
}

void FrmMapStuff::BuildSign()
{
    picMapSign = MakePanel(this, "picMapSign", AttributePanel::Sign);
    // This search box takes at most 25 characters; the item and shop searches pass no limit.
    SearchableList(picMapSign, "Sign :", cmbSign, "cmbSign", txtSignSearch, "txtSignSearch", cmdSignSearch,
                   "cmdSignSearch", 25);
    OkCancel(picMapSign, AttributePanel::Sign, cmdMapSignOk, "cmdMapSignOk", "Ok", cmdMapSignCancel,
             "cmdMapSignCancel");
}

void FrmMapStuff::BuildShop()
{
    picMapShop = MakePanel(this, "picMapShop", AttributePanel::Shop);
    SearchableList(picMapShop, "Shop", cmbShop, "cmbShop", txtShopSearch, "txtShopSearch", cmdShopSearch,
                   "cmdShopSearch");
    // The caption says "Don't", so StoreShop receives true when the user does not want the shop to
    // open by itself.
    chkOpenShop = Box(picMapShop, "chkOpenShop", "Don't Automatically Open Shop", 120, 960, 4095);
    OkCancel(picMapShop, AttributePanel::Shop, cmdShopOK, "cmdShopOK", "Ok", cmdShopCancel, "cmdShopCancel");
}

void FrmMapStuff::BuildNpcSpawn()
{
    picNpcSpawn = MakePanel(this, "picNpcSpawn", AttributePanel::NpcSpawn);
    Option1 = MakeControl<QRadioButton>(picNpcSpawn, "Option1", 120, 150, 255, 255, QString());
    // Checked before ConnectEvents runs, so the toggled handler doesn't see it. That is why
    // cmbMapNpcNum is disabled by hand below, to agree with this choice.
    Option1->setChecked(true);
    Text(picNpcSpawn, "Npc #:", 420, 150, 1095);
    cmbNpcNum = List(picNpcSpawn, "cmbNpcNum", 1560, 120, 2655);
    Option2 = MakeControl<QRadioButton>(picNpcSpawn, "Option2", 120, 540, 255, 255, QString());
    Text(picNpcSpawn, "Map Npc:", 420, 540, 1095);
    cmbMapNpcNum = List(picNpcSpawn, "cmbMapNpcNum", 1560, 510, 2655);
    cmbMapNpcNum->setEnabled(false);
    OkCancel(picNpcSpawn, AttributePanel::NpcSpawn, cmdSaveNpc, "cmdSaveNpc", "Ok", cmdCloseNpc, "cmdCloseNpc");
}

void FrmMapStuff::BuildDirBlock()
{
    picDirBlock = MakePanel(this, "picDirBlock", AttributePanel::DirBlock);
    static constexpr const char *kWays[4] = {"Up", "Down", "Left", "Right"};
    Text(picDirBlock, "Block Players going this direction into tile:", 120, 120, 4200);
    Text(picDirBlock, "Block Arrows going this direction into tile:", 120, 900, 4200);
    for (size_t i = 0; i < Check.size(); ++i) {
        // Names count from 1 and the array from 0. For i = 5 the box is "Check6" with the caption
        // Down, at left 120 + 1 * 1020 = 1140 and in the arrows' row at 1200.
        const std::string name = "Check" + std::to_string(i + 1);
        Check[i] = Box(picDirBlock, name.c_str(), kWays[i % 4], 120 + static_cast<double>(i % 4) * 1020,
                       i < 4 ? 420 : 1200, 975);
    }
    OkCancel(picDirBlock, AttributePanel::DirBlock, cmdDirBlockOk, "cmdDirBlockOk", "Ok", cmdDirBlockCancel,
             "cmdDirBlockCancel");
}

void FrmMapStuff::BuildKeyOpen()
{
    picKeyOpen = MakePanel(this, "picKeyOpen", AttributePanel::KeyOpen);
    ScrollRow(picKeyOpen, "X", 120, 15, scrlKeyOpenX, "scrlKeyOpenX", lblKeyOpenX, "lblKeyOpenX");
    ScrollRow(picKeyOpen, "Y", 480, 11, scrlKeyOpenY, "scrlKeyOpenY", lblKeyOpenY, "lblKeyOpenY");
    Text(picKeyOpen, "Opens", 120, 870, 720);
    cmbKeyOpenTime = List(picKeyOpen, "cmbKeyOpenTime", 840, 840, 2700);
    // The order matters: the row number is what OK stores in Editor.KeyOpenTime. SyncKeyOpenPanel
    // limits it to 0 to 2, so a fourth entry would need that limit raised too.
    cmbKeyOpenTime->addItems({"Always", "Day", "Night"});
    OkCancel(picKeyOpen, AttributePanel::KeyOpen, cmdKeyOpenOk, "cmdKeyOpenOk", "Ok", cmdKeyOpenCancel,
             "cmdKeyOpenCancel");
}

} // namespace ov
