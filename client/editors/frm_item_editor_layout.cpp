// The item editor's controls at their design places: the window is 889 x 441
// pixels and every place here is written in pixels (kTw twips each). The
// events and the record's road through the window are in frm_item_editor.cpp.
#include "editors/frm_item_editor.h"

#include "editors/editor_controls.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/list_entries.h"

#include <QLabel>

#include <functional>

namespace ov {
namespace {

// Builds the window once, group by group, and leaves the controls in the form's public members for
// the code that fills and reads them. The constructor makes one tab page, passes it to five Build
// methods and wires the events last, because handlers need controls that exist. PxCaption,
// NumberBox and Bar turn pixel places into the twips that MakeControl and MakeBar take. Places
// inside a group box count from that box, not from the page. g_Form hands out the window, and its
// Unload goes to RecordEditor as the way to drop it.
FormSlot<FrmItemEditor> g_Form;

constexpr const char *kForm = "frmItemEditor";
// A double, so places are worked out in floating point: the width 889 becomes 13335 twips and the
// height 441 becomes 6615.
constexpr double kTw = 15;       // twips a pixel
constexpr int kBonusMax = 9999;  // bonuses and regeneration: -9999 to 9999
// Number boxes take any number their record field holds, so a stored value
// is never cut short (the checks refuse what lies outside).
constexpr int kNumberChars = 11; // "-2147483648"

// The position in this table becomes the index in cmbType, so an entry can't be moved without
// changing what a stored type shows: Key is 11, Currency 12, Book 17. A name too many fails to
// compile against kItemTypes; one too few leaves a null pointer at the end and a blank entry in
// the list.
const char *const kTypeNames[kItemTypes] = {
    "None",          "Weapon",        "Armor",         "Helmet",        "Shield",     "Potion Add HP",
    "Potion Add MP", "Potion Add SP", "Potion Sub HP", "Potion Sub MP", "Potion Sub SP", "Key",
    "Currency",      "Spell",         "Accessory1",    "Accessory2",    "Warp",       "Book",
};
// The position is the index in cmbElement, from 0 for None to 5 for Void, so the order has to
// stay.
const char *const kElements[] = {"None", "Earth", "Water", "Fire", "Wind", "Void"};

// Default text of a bar's label. QString::number puts in no thousands separators, so 32767 reads
// "32767".
QString Plain(int v) { return QString::number(v); }

// A caption at a place in pixels.
QLabel *PxCaption(QWidget *parent, const char *text, int left, int top, int width = 70)
{
    // The caption belongs to its parent, so callers may drop the returned pointer. A caption at 8,
    // 20 with the default width lands at 120, 300 twips and is 1050 wide and 255 high.
    return MakeCaption(parent, QString::fromLatin1(text), left * kTw, top * kTw, width * kTw, 17 * kTw);
}

// A number box, right-aligned, at most `chars` characters.
QLineEdit *NumberBox(QWidget *parent, const char *name, int left, int top, int width, int chars)
{
    // Starts at "0", so an untouched box still reads as a number. No validator is set: letters can
    // be typed, and the text has to be checked when it is read.
    auto *b = MakeControl<QLineEdit>(parent, name, left * kTw, top * kTw, width * kTw, 20 * kTw, QStringLiteral("0"));
    // QLineEdit cuts text set from code to this length as well as typed text.
    b->setMaxLength(chars);
    b->setAlignment(Qt::AlignRight);
    return b;
}

// A bar row of a narrow column: caption, bar and value label, in pixels. The
// label shows the plain value ("-25", "10") unless `text` says otherwise.
BarRow Bar(QWidget *parent, const char *caption, const char *bar, const char *label, int left, int top, int lo,
           int hi, std::function<QString(int)> text = Plain, std::function<void()> changed = {},
           const QString &start = QStringLiteral("0"))
{
    // MakeBar lays the row out for its own wider column; the four calls after it replace the
    // horizontal places and leave the vertical ones. `start` is the label's first text and should
    // agree with the value the bar starts at.
    BarRow r = MakeBar(parent, kForm, caption, bar, label, left * kTw, top * kTw, lo, hi, std::move(text),
                       std::move(changed), start);
    // The caption has the first 82 pixels, the bar the next 88, then a gap of 4 and the label.
    // With left = 6 the bar runs from 88 to 176 and the label from 180 to 290, the full width of
    // the Attributes box.
    SetLeft(r.bar, (left + 82) * kTw, Scale::Twips);
    SetWidth(r.bar, 88 * kTw, Scale::Twips);
    SetLeft(r.label, (left + 174) * kTw, Scale::Twips);
    SetWidth(r.label, 110 * kTw, Scale::Twips);
    return r;
}

} // namespace

// The control members are raw pointers without initial values, so none may be read before the
// Build method that sets it has run. The unload callback captures nothing because g_Form lives at
// namespace level.
FrmItemEditor::FrmItemEditor() : RecordEditor(EditorKind::Item, kForm, [] { g_Form.Unload(); })
{
    SetWidth(this, 889 * kTw, Scale::Twips);
    SetHeight(this, 441 * kTw, Scale::Twips);
    SSTab1 = MakeControl<QTabWidget>(this, "SSTab1", 0, 0, 889 * kTw, 441 * kTw);
    // Made without a parent: addTab takes the page over, and the tab widget deletes it with
    // itself.
    auto *page = new QWidget;
    SSTab1->addTab(page, QStringLiteral("Item Editor"));
    BuildGeneral(page);
    BuildRequirements(page);
    BuildAttributes(page);
    BuildTypeFrames(page);
    BuildButtons(page);
    // Comes last for a second reason: start values set in the Build methods, such as the tick in
    // chkRepair, don't reach the handlers wired here.
    ConnectEvents();
}

// "General", with the four check boxes under it.
void FrmItemEditor::BuildGeneral(QWidget *page)
{
    // Ends at 4 + 330 = 334 on the page. The four check boxes are therefore children of the page,
    // starting at 340, and not of this box.
    auto *general = MakeControl<QGroupBox>(page, "fraGeneral", 6 * kTw, 4 * kTw, 290 * kTw, 330 * kTw,
                                           QStringLiteral("General"));
    PxCaption(general, "Name", 8, 20);
    txtName = MakeControl<QLineEdit>(general, "txtName", 80 * kTw, 18 * kTw, 200 * kTw, 20 * kTw);
    txtName->setMaxLength(25);
    PxCaption(general, "Type", 8, 44);
    cmbType = MakeControl<QComboBox>(general, "cmbType", 80 * kTw, 42 * kTw, 200 * kTw, 20 * kTw);
    // The first entry added to an empty list becomes the current one, so the window starts on type
    // 0, None.
    for (const char *t : kTypeNames)
        cmbType->addItem(QString::fromLatin1(t));
    // Held in a member, unlike the captions around it, so its text can still be reached after the
    // build.
    Label3 = MakeControl<ClickLabel>(general, "Label3", 8 * kTw, 68 * kTw, 70 * kTw, 17 * kTw, QStringLiteral("Min Dmg"));
    txtStr = NumberBox(general, "txtStr", 80, 66, 50, kNumberChars);
    PxCaption(general, "Max", 140, 68, 30);
    txtMax = NumberBox(general, "txtMax", 170, 66, 50, kNumberChars);
    PxCaption(general, "Durability", 8, 92);
    txtDur = NumberBox(general, "txtDur", 80, 90, 50, kNumberChars);
    PxCaption(general, "Description", 8, 116);
    txtDesc = MakeControl<QLineEdit>(general, "txtDesc", 80 * kTw, 114 * kTw, 200 * kTw, 20 * kTw);
    txtDesc->setMaxLength(100);
    PxCaption(general, "Shop Value", 8, 140);
    txtShopValue = NumberBox(general, "txtShopValue", 80, 138, 90, kNumberChars);

    // The sheet picker: a 6 x 4.5 cell view of the sheet, scrolled by row and column.
    picPic = MakeControl<QFrame>(general, "picPic", 8 * kTw, 162 * kTw, 192 * kTw, 144 * kTw);
    // Works as a window onto the sheet: Qt clips a child to its parent, so of a larger picItems
    // just 192 x 144 pixels show, and moving picItems scrolls the sheet.
    picPic->setFrameShape(QFrame::NoFrame);
    SetBackColor(picPic, Qt::black);
    picItems = MakeControl<PictureForm>(picPic, "picItems", 0, 0, kItemSheetCell * kTw, kItemSheetCell * kTw);
    VScroll1 = MakeControl<QScrollBar>(general, "VScroll1", 202 * kTw, 162 * kTw, 16 * kTw, 144 * kTw, Qt::Vertical);
    // The bar counts rows, not pixels: row 10 starts 10 * 32 = 320 pixels down the sheet.
    VScroll1->setRange(0, kItemSheetRows);
    HScroll1 = MakeControl<QScrollBar>(general, "HScroll1", 8 * kTw, 308 * kTw, 192 * kTw, 16 * kTw, Qt::Horizontal);
    // With a range of 0 to 0 the bar can't move until a wider range is set.
    HScroll1->setRange(0, 0);
    // Exactly one sheet cell, so the chosen picture fits without scaling.
    picSelect = MakeControl<PictureForm>(general, "picSelect", 236 * kTw, 200 * kTw, kItemSheetCell * kTw, kItemSheetCell * kTw);
    SetBackColor(picSelect, Qt::black);
    lblItemPic = MakeControl<ClickLabel>(general, "lblItemPic", 226 * kTw, 236 * kTw, 56 * kTw, 17 * kTw,
                                         QStringLiteral("0"));
    lblItemPic->setAlignment(Qt::AlignCenter);
    chkQuest = MakeControl<QCheckBox>(page, "chkQuest", 10 * kTw, 340 * kTw, 130 * kTw, 17 * kTw,
                                      QStringLiteral("Limit One"));
    chkIndest = MakeControl<QCheckBox>(page, "chkIndest", 150 * kTw, 340 * kTw, 130 * kTw, 17 * kTw,
                                       QStringLiteral("Indestructible"));
    // Read the caption, not the member name: a tick stands for "Not Repairable", and in
    // chkDropable below for "Bound".
    chkRepair = MakeControl<QCheckBox>(page, "chkRepair", 10 * kTw, 360 * kTw, 130 * kTw, 17 * kTw,
                                       QStringLiteral("Not Repairable"));
    chkRepair->setChecked(true);
    chkDropable = MakeControl<QCheckBox>(page, "chkDropable", 150 * kTw, 360 * kTw, 130 * kTw, 17 * kTw,
                                         QStringLiteral("Bound"));
}

// "Requirements", "Attack SFX" and "Rarity".
void FrmItemEditor::BuildRequirements(QWidget *page)
{
    auto *reqs = MakeControl<QGroupBox>(page, "fraRequirements", 302 * kTw, 4 * kTw, 284 * kTw, 196 * kTw,
                                        QStringLiteral("Requirements"));
    // `box` is the address of a form member, so the loop that makes a row's box also stores it in
    // the right member.
    struct ReqRow {
        const char *caption, *name;
        QLineEdit **box;
    };
    // The table order is the order on screen: the boxes stand at 20, 44, 68, 92 and 116, Str first
    // and Level last.
    const ReqRow rows[] = {{"Str", "txtStrReq", &txtStrReq},       {"Def", "txtDefReq", &txtDefReq},
                           {"Speed", "txtSpeedReq", &txtSpeedReq}, {"Magi", "txtMagicReq", &txtMagicReq},
                           {"Level", "txtLevelReq", &txtLevelReq}};
    int top = 20;
    for (const ReqRow &r : rows) {
        PxCaption(reqs, r.caption, 8, top + 2, 50);
        *r.box = NumberBox(reqs, r.name, 60, top, 60, kNumberChars);
        top += 24;
    }
    PxCaption(reqs, "Class", 130, 22, 40);
    // This list and cmbAccess get no entries here; while a list is empty its current index is -1.
    cmbClass = MakeControl<QComboBox>(reqs, "cmbClass", 172 * kTw, 20 * kTw, 104 * kTw, 20 * kTw);
    PxCaption(reqs, "Admin", 130, 46, 40);
    cmbAccess = MakeControl<QComboBox>(reqs, "cmbAccess", 172 * kTw, 44 * kTw, 104 * kTw, 20 * kTw);
    PxCaption(reqs, "Guild Acronym", 130, 70, 100);
    txtGuildReq = MakeControl<QLineEdit>(reqs, "txtGuildReq", 130 * kTw, 90 * kTw, 146 * kTw, 20 * kTw);
    txtGuildReq->setMaxLength(20);

    auto *sfx = MakeControl<QGroupBox>(page, "fraAttackSFX", 302 * kTw, 204 * kTw, 284 * kTw, 70 * kTw,
                                       QStringLiteral("Attack SFX"));
    // The bar's value is the sound number, with 0 standing for a file of its own (see
    // ItemSoundFile). `r` is reused for the second row, so its parts must be stored in the members
    // first.
    BarRow r = Bar(sfx, "Attack", "scrlAttackSFX", "lblAttackSFX", 6, 20, 0, 100);
    scrlAttackSFX = r.bar, lblAttackSFX = r.label;
    r = Bar(sfx, "Critical", "scrlCriticalSFX", "lblCriticalSFX", 6, 44, 0, 100);
    scrlCriticalSFX = r.bar, lblCriticalSFX = r.label;
    // At Bar's usual 110 pixels the labels would reach 290 and lie under the Test buttons at 236;
    // 40 ends them at 220.
    for (ClickLabel *l : {lblAttackSFX, lblCriticalSFX})
        SetWidth(l, 40 * kTw, Scale::Twips);
    cmdTest = MakeControl<QPushButton>(sfx, "cmdTest", 236 * kTw, 18 * kTw, 42 * kTw, 20 * kTw, QStringLiteral("Test"));
    cmdCritical =
        MakeControl<QPushButton>(sfx, "cmdCritical", 236 * kTw, 42 * kTw, 42 * kTw, 20 * kTw, QStringLiteral("Test"));
    // A page step moves ten sounds, so ten steps cross the whole range.
    for (QScrollBar *b : {scrlAttackSFX, scrlCriticalSFX})
        b->setPageStep(10);

    auto *rarity = MakeControl<QGroupBox>(page, "fraRarity", 302 * kTw, 278 * kTw, 284 * kTw, 70 * kTw,
                                          QStringLiteral("Rarity"));
    scrlRarity = MakeControl<QScrollBar>(rarity, "scrlRarity", 8 * kTw, 24 * kTw, 160 * kTw, 17 * kTw, Qt::Horizontal);
    scrlRarity->setRange(0, 14);
    // White over dark copies shifted a pixel or two, so the text reads outlined.
    const char *const shadows[] = {"lblRarityBG", "lblRarityBG2", "lblRarityBG3"};
    // Offsets from the white label at 190, 22: the copies land at 191, 22, at 190, 23 and at 191,
    // 23.
    const int shifts[][2] = {{1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 3; ++i) {
        auto *s = MakeControl<ClickLabel>(rarity, shadows[i], (190 + shifts[i][0]) * kTw, (22 + shifts[i][1]) * kTw,
                                          80 * kTw, 20 * kTw, QStringLiteral("Rarity"));
        SetForeColor(s, QColor(32, 32, 32));
    }
    // Made after the shadows, because a later sibling lies on top in Qt; made earlier, the white
    // text would be covered by the dark copies.
    lblRarity = MakeControl<ClickLabel>(rarity, "lblRarity", 190 * kTw, 22 * kTw, 80 * kTw, 20 * kTw,
                                        QStringLiteral("Rarity"));
    // Runs once the four labels exist, so shadows and text get the same bold letters. A label in
    // normal weight would no longer line up with the others.
    for (QLabel *l : rarity->findChildren<ClickLabel *>()) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    SetForeColor(lblRarity, Qt::white);
}

// "Attributes".
void FrmItemEditor::BuildAttributes(QWidget *page)
{
    auto *attrs = MakeControl<QGroupBox>(page, "fraAttributes", 592 * kTw, 4 * kTw, 290 * kTw, 270 * kTw,
                                         QStringLiteral("Attributes"));
    // The same scheme as ReqRow, with two members to set for a row: the bar and its value label.
    struct AttrRow {
        const char *caption, *bar, *label;
        QScrollBar **barMember;
        ClickLabel **labelMember;
    };
    const AttrRow attrRows[] = {
        {"Add HP", "scrlAddHP", "lblAddHP", &scrlAddHP, &lblAddHP},
        {"HP Regen", "scrlHPRegen", "lblHPRegen", &scrlHPRegen, &lblHPRegen},
        {"Add MP", "scrlAddMP", "lblAddMP", &scrlAddMP, &lblAddMP},
        {"MP Regen", "scrlMPRegen", "lblMPRegen", &scrlMPRegen, &lblMPRegen},
        {"Add SP", "scrlAddSP", "lblAddSP", &scrlAddSP, &lblAddSP},
        {"Add Str", "scrlAddStr", "lblAddStr", &scrlAddStr, &lblAddStr},
        {"Add Def", "scrlAddDef", "lblAddDef", &scrlAddDef, &lblAddDef},
        {"Add Magi", "scrlAddMagi", "lblAddMagi", &scrlAddMagi, &lblAddMagi},
        {"Add Speed", "scrlAddSpeed", "lblAddSpeed", &scrlAddSpeed, &lblAddSpeed},
    };
    int top = 20;
    for (const AttrRow &a : attrRows) {
        const BarRow r = Bar(attrs, a.caption, a.bar, a.label, 6, top, -kBonusMax, kBonusMax);
        *a.barMember = r.bar, *a.labelMember = r.label;
        // Nine rows from 20 in steps of 22 leave `top` at 218, where Add EXP goes; Attack Speed
        // follows at 240, still inside the box of 270.
        top += 22;
    }
    BarRow r = Bar(attrs, "Add EXP", "scrlAddEXP", "lblAddEXP", 6, top, 0, 100, [](int v) { return Plain(v) + "%"; }, {},
            QStringLiteral("0%"));
    scrlAddEXP = r.bar, lblAddEXP = r.label;
    // The lowest value is 1, so this bar can't show an attack speed of 0; an item without one
    // needs kItemAttackSpeedDefault instead.
    r = Bar(attrs, "Attack Speed", "scrlAttackSpeed", "lblAttackSpeed", 6, top + 22, 1, 5000,
            [](int v) { return Plain(v) + " Milliseconds"; }, {}, QStringLiteral("1000 Milliseconds"));
    scrlAttackSpeed = r.bar, lblAttackSpeed = r.label;
    // Brings the bar in line with the start text "1000 Milliseconds". It has to follow MakeBar,
    // since a scroll bar clamps a value to the range it has at that moment.
    scrlAttackSpeed->setValue(kItemAttackSpeedDefault);
}

// The type frames, all in one place, and the two never shown.
void FrmItemEditor::BuildTypeFrames(QWidget *page)
{
    // Gives the frames one common rectangle, from 278 to 378, between the Attributes box (ends at
    // 274) and the buttons (start at 386). Two frames visible together would cover each other.
    auto frame = [page](const char *name, const char *title) {
        return MakeControl<QGroupBox>(page, name, 592 * kTw, 278 * kTw, 290 * kTw, 100 * kTw, QString::fromLatin1(title));
    };
    fraBow = frame("fraBow", "Bow");
    chkBow = MakeControl<QCheckBox>(fraBow, "chkBow", 8 * kTw, 22 * kTw, 60 * kTw, 17 * kTw, QStringLiteral("Bow"));
    cmbBow = MakeControl<QComboBox>(fraBow, "cmbBow", 8 * kTw, 44 * kTw, 200 * kTw, 20 * kTw);
    picArrows = MakeControl<PictureForm>(fraBow, "picArrows", 230 * kTw, 30 * kTw, kItemSheetCell * kTw, kItemSheetCell * kTw);
    SetBackColor(picArrows, Qt::black);
    fraArrow = frame("fraArrow", "Arrow");
    chkArrow = MakeControl<QCheckBox>(fraArrow, "chkArrow", 8 * kTw, 22 * kTw, 100 * kTw, 17 * kTw,
                                      QStringLiteral("Arrow"));
    fraVitals = frame("fraVitals", "Vitals Data");
    BarRow r = Bar(fraVitals, "Vital Mod", "scrlVitalMod", "lblVitalMod", 6, 24, 0, 9999);
    scrlVitalMod = r.bar, lblVitalMod = r.label;
    // The bar allows 0 but starts at 1.
    scrlVitalMod->setValue(1);
    fraSpell = frame("fraSpell", "Spell Data");
    PxCaption(fraSpell, "Spell:", 8, 26, 40);
    cmbSpell = MakeControl<QComboBox>(fraSpell, "cmbSpell", 52 * kTw, 24 * kTw, 220 * kTw, 20 * kTw);
    fraBook = frame("fraBook", "Book Data");
    PxCaption(fraBook, "Book:", 8, 26, 40);
    cmbBook = MakeControl<QComboBox>(fraBook, "cmbBook", 52 * kTw, 24 * kTw, 220 * kTw, 20 * kTw);
    fraKey = frame("fraKey", "Key");
    chkUnlockAll = MakeControl<QCheckBox>(fraKey, "chkUnlockAll", 8 * kTw, 24 * kTw, 200 * kTw, 17 * kTw,
                                          QStringLiteral("Unlocks all doors"));
    fraWarp = frame("fraWarp", "Warp");
    // Map numbers start at 1 here, while X and Y count from 0: 16 columns and 12 rows. The X and Y
    // rows have an empty caption because their label names the axis itself, as in "X: 5".
    r = Bar(fraWarp, "Map #", "scrlMapNum", "lblMapNum", 6, 20, 1, 32767);
    scrlMapNum = r.bar, lblMapNum = r.label;
    r = Bar(fraWarp, "", "scrlMapX", "lblMapX", 6, 44, 0, 15, [](int v) { return "X: " + Plain(v); });
    scrlMapX = r.bar, lblMapX = r.label;
    r = Bar(fraWarp, "", "scrlMapY", "lblMapY", 6, 68, 0, 11, [](int v) { return "Y: " + Plain(v); });
    scrlMapY = r.bar, lblMapY = r.label;
    // An explicit hide() holds when the window is shown later, so these stay away until shown by
    // name. fraVitals is not in the list and so is the frame first standing in the shared place.
    for (QGroupBox *f : {fraBow, fraArrow, fraSpell, fraBook, fraKey, fraWarp})
        f->hide();

    // Never shown: they only carry the record's values.
    fraElement = MakeControl<QGroupBox>(page, "fraElement", 2000 * kTw, 0, 100 * kTw, 40 * kTw,
                                        QStringLiteral("Element"));
    // The list needs its entries although nobody sees them: a combo box without entries can't hold
    // an index, so the element would be lost on the way back.
    cmbElement = MakeControl<QComboBox>(fraElement, "cmbElement", 0, 0, 100 * kTw, 20 * kTw);
    for (const char *e : kElements)
        cmbElement->addItem(QString::fromLatin1(e));
    fraCurrency = MakeControl<QGroupBox>(page, "fraCurrency", 2000 * kTw, 60 * kTw, 100 * kTw, 60 * kTw,
                                         QStringLiteral("Currency Data"));
    // No length limit is set, so Qt's default applies, which is far longer than a 32-bit number.
    txtStackLimit = MakeControl<QLineEdit>(fraCurrency, "txtStackLimit", 0, 0, 100 * kTw, 20 * kTw, QStringLiteral("0"));
    txtTotalStacks =
        MakeControl<QLineEdit>(fraCurrency, "txtTotalStacks", 0, 24 * kTw, 100 * kTw, 20 * kTw, QStringLiteral("0"));
    // Hidden explicitly as well as placed at 2000, beyond the window's 889 pixels, so showing the
    // page doesn't bring them up.
    fraElement->hide();
    fraCurrency->hide();
}

// The notice line and the four buttons.
void FrmItemEditor::BuildButtons(QWidget *page)
{
    // Starts just under the Rarity box, which ends at 348, and ends at 412.
    PlaceNotice(302 * kTw, 352 * kTw, 284 * kTw, 60 * kTw);
    // The name, text, member, left edge and width of a button share one index across these arrays,
    // so a new button needs an entry in each and a higher loop bound.
    const char *const names[] = {"cmdCancel", "cmdClear", "cmdSaveandEdit", "cmdOk"};
    const char *const texts[] = {"Cancel", "Clear", "Save and Edit More", "Save"};
    QPushButton **buttons[] = {&cmdCancel, &cmdClear, &cmdSaveandEdit, &cmdOk};
    // The buttons stand 2 pixels apart: 592 + 54 = 646, the next starts at 648, and the last ends
    // at 828 + 54 = 882, level with the Attributes box.
    const int lefts[] = {592, 648, 704, 828}, widths[] = {54, 54, 122, 54};
    for (int i = 0; i < 4; ++i)
        *buttons[i] = MakeControl<QPushButton>(page, names[i], lefts[i] * kTw, 386 * kTw, widths[i] * kTw, 26 * kTw,
                                               QString::fromLatin1(texts[i]));
}

FrmItemEditor *frmItemEditor() { return g_Form.Get(); }
bool frmItemEditorLoaded() { return g_Form.Loaded(); }

} // namespace ov
