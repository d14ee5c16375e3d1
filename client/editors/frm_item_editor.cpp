// The item editor's window: the general fields with the sheet picker, the
// requirements, sounds, rarity and bonuses, the type frames, and the checks
// that run before the save.
#include "editors/frm_item_editor.h"

#include "core/console_colors.h"
#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/guard.h"
#include "core/server_state.h"
#include "editors/editor_controls.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/control_values.h"
#include "platform/ui/form_slot.h"
#include "platform/win1252.h"
#include "render/play_sound.h"
#include "render/surfaces.h"

#include <QLabel>

#include <limits>

namespace ov {

int32_t EditorItemX = 0;
int32_t EditorItemY = 0;

namespace {

FormSlot<FrmItemEditor> g_Form;

constexpr const char *kForm = "frmItemEditor";
constexpr int kCell = 32;            // pixels of a sheet cell
constexpr int kBonusMax = 9999;      // bonuses and regeneration: -9999 to 9999
constexpr int kAttackSpeedDefault = 1000;
constexpr int kPicMax = std::numeric_limits<int16_t>::max();
constexpr double kTw = 15;           // twips a pixel
// Number boxes take any number their record field holds, so a stored value
// is never cut short (the checks refuse what lies outside).
constexpr int kNumberChars = 11;     // "-2147483648"

const char *const kTypeNames[kItemTypes] = {
    "None",          "Weapon",        "Armor",         "Helmet",        "Shield",     "Potion Add HP",
    "Potion Add MP", "Potion Add SP", "Potion Sub HP", "Potion Sub MP", "Potion Sub SP", "Key",
    "Currency",      "Spell",         "Accessory1",    "Accessory2",    "Warp",       "Book",
};
const char *const kElements[] = {"None", "Earth", "Water", "Fire", "Wind", "Void"};

bool Wields(int type) { return type >= ITEM_TYPE_WEAPON && type <= ITEM_TYPE_SHIELD; }
bool Potion(int type) { return type >= ITEM_TYPE_POTIONADDHP && type <= ITEM_TYPE_POTIONSUBSP; }

QString Plain(int v) { return QString::number(v); }

// A caption; positions in pixels of the window.
QLabel *Caption(QWidget *parent, const char *text, int left, int top, int width = 70)
{
    auto *l = MakeControl<QLabel>(parent, "", left * kTw, top * kTw, width * kTw, 17 * kTw, QString::fromLatin1(text));
    l->setObjectName(QString());
    return l;
}

// A number box, right-aligned, at most `width` characters.
QLineEdit *NumberBox(QWidget *parent, const char *name, int left, int top, int width, int chars)
{
    auto *b = MakeControl<QLineEdit>(parent, name, left * kTw, top * kTw, width * kTw, 20 * kTw, QStringLiteral("0"));
    b->setMaxLength(chars);
    b->setAlignment(Qt::AlignRight);
    return b;
}

// A bar row of a narrow column: caption, bar and value label, in pixels.
BarRow Bar(QWidget *parent, const char *caption, const char *bar, const char *label, int left, int top, int lo,
           int hi, std::function<QString(int)> text = BarText, std::function<void()> changed = {},
           const QString &start = QStringLiteral("0"))
{
    BarRow r = MakeBar(parent, kForm, caption, bar, label, left * kTw, top * kTw, lo, hi, std::move(text),
                       std::move(changed), start);
    SetLeft(r.bar, (left + 82) * kTw, Scale::Twips);
    SetWidth(r.bar, 88 * kTw, Scale::Twips);
    SetLeft(r.label, (left + 174) * kTw, Scale::Twips);
    SetWidth(r.label, 110 * kTw, Scale::Twips);
    return r;
}

// The whole text of a box as a number; what the check says about it.
enum class BoxCheck { Ok, NotANumber, OutOfRange };
BoxCheck Check(const QLineEdit *box, double lo, double hi)
{
    const auto n = StrictNumber(ToAnsi(box->text()));
    if (!n)
        return BoxCheck::NotANumber;
    return n->value < lo || n->value > hi ? BoxCheck::OutOfRange : BoxCheck::Ok;
}

// The box's number stored into T (a box the check passed always fits).
template <typename T>
T BoxValue(const QLineEdit *box, T old)
{
    const auto n = StrictNumber(ToAnsi(box->text()));
    return n ? FitTo<T>(*n).value_or(old) : old;
}

QColor FromColorValue(uint32_t c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

} // namespace

std::string ItemSoundFile(int value, const char *zero, const char *folder)
{
    if (value == 0)
        return zero;
    return std::string("sfx/") + folder + "/" + folder + std::to_string(value) + ".wav";
}

FrmItemEditor::FrmItemEditor() : RecordEditor(EditorKind::Item, kForm, [] { g_Form.Unload(); })
{
    SetWidth(this, 889 * kTw, Scale::Twips);
    SetHeight(this, 441 * kTw, Scale::Twips);
    SSTab1 = MakeControl<QTabWidget>(this, "SSTab1", 0, 0, 889 * kTw, 441 * kTw);
    auto *page = new QWidget;
    SSTab1->addTab(page, QStringLiteral("Item Editor"));

    // ---- General, with the four check boxes under it ----
    auto *general = MakeControl<QGroupBox>(page, "fraGeneral", 6 * kTw, 4 * kTw, 290 * kTw, 330 * kTw,
                                           QStringLiteral("General"));
    Caption(general, "Name", 8, 20);
    txtName = MakeControl<QLineEdit>(general, "txtName", 80 * kTw, 18 * kTw, 200 * kTw, 20 * kTw);
    txtName->setMaxLength(25);
    Caption(general, "Type", 8, 44);
    cmbType = MakeControl<QComboBox>(general, "cmbType", 80 * kTw, 42 * kTw, 200 * kTw, 20 * kTw);
    for (const char *t : kTypeNames)
        cmbType->addItem(QString::fromLatin1(t));
    Label3 = MakeControl<ClickLabel>(general, "Label3", 8 * kTw, 68 * kTw, 70 * kTw, 17 * kTw, QStringLiteral("Min Dmg"));
    txtStr = NumberBox(general, "txtStr", 80, 66, 50, kNumberChars);
    Caption(general, "Max", 140, 68, 30);
    txtMax = NumberBox(general, "txtMax", 170, 66, 50, kNumberChars);
    Caption(general, "Durability", 8, 92);
    txtDur = NumberBox(general, "txtDur", 80, 90, 50, kNumberChars);
    Caption(general, "Description", 8, 116);
    txtDesc = MakeControl<QLineEdit>(general, "txtDesc", 80 * kTw, 114 * kTw, 200 * kTw, 20 * kTw);
    txtDesc->setMaxLength(100);
    Caption(general, "Shop Value", 8, 140);
    txtShopValue = NumberBox(general, "txtShopValue", 80, 138, 90, kNumberChars);

    // The sheet picker: a 6 x 4.5 cell view of the sheet, scrolled by row and column.
    picPic = MakeControl<QFrame>(general, "picPic", 8 * kTw, 162 * kTw, 192 * kTw, 144 * kTw);
    picPic->setFrameShape(QFrame::NoFrame);
    SetBackColor(picPic, Qt::black);
    picItems = MakeControl<PictureForm>(picPic, "picItems", 0, 0, kCell * kTw, kCell * kTw);
    VScroll1 = MakeControl<QScrollBar>(general, "VScroll1", 202 * kTw, 162 * kTw, 16 * kTw, 144 * kTw, Qt::Vertical);
    VScroll1->setRange(0, kItemSheetRows);
    HScroll1 = MakeControl<QScrollBar>(general, "HScroll1", 8 * kTw, 308 * kTw, 192 * kTw, 16 * kTw, Qt::Horizontal);
    HScroll1->setRange(0, 0);
    picSelect = MakeControl<PictureForm>(general, "picSelect", 236 * kTw, 200 * kTw, kCell * kTw, kCell * kTw);
    SetBackColor(picSelect, Qt::black);
    lblItemPic = MakeControl<ClickLabel>(general, "lblItemPic", 226 * kTw, 236 * kTw, 56 * kTw, 17 * kTw,
                                         QStringLiteral("0"));
    lblItemPic->setAlignment(Qt::AlignCenter);
    chkQuest = MakeControl<QCheckBox>(page, "chkQuest", 10 * kTw, 340 * kTw, 130 * kTw, 17 * kTw,
                                      QStringLiteral("Limit One"));
    chkIndest = MakeControl<QCheckBox>(page, "chkIndest", 150 * kTw, 340 * kTw, 130 * kTw, 17 * kTw,
                                       QStringLiteral("Indestructible"));
    chkRepair = MakeControl<QCheckBox>(page, "chkRepair", 10 * kTw, 360 * kTw, 130 * kTw, 17 * kTw,
                                       QStringLiteral("Not Repairable"));
    chkRepair->setChecked(true);
    chkDropable = MakeControl<QCheckBox>(page, "chkDropable", 150 * kTw, 360 * kTw, 130 * kTw, 17 * kTw,
                                         QStringLiteral("Bound"));

    // ---- Requirements, Attack SFX, Rarity ----
    auto *reqs = MakeControl<QGroupBox>(page, "fraRequirements", 302 * kTw, 4 * kTw, 284 * kTw, 196 * kTw,
                                        QStringLiteral("Requirements"));
    struct ReqRow {
        const char *caption, *name;
        QLineEdit **box;
    };
    const ReqRow rows[] = {{"Str", "txtStrReq", &txtStrReq},       {"Def", "txtDefReq", &txtDefReq},
                           {"Speed", "txtSpeedReq", &txtSpeedReq}, {"Magi", "txtMagicReq", &txtMagicReq},
                           {"Level", "txtLevelReq", &txtLevelReq}};
    int top = 20;
    for (const ReqRow &r : rows) {
        Caption(reqs, r.caption, 8, top + 2, 50);
        *r.box = NumberBox(reqs, r.name, 60, top, 60, kNumberChars);
        top += 24;
    }
    Caption(reqs, "Class", 130, 22, 40);
    cmbClass = MakeControl<QComboBox>(reqs, "cmbClass", 172 * kTw, 20 * kTw, 104 * kTw, 20 * kTw);
    Caption(reqs, "Admin", 130, 46, 40);
    cmbAccess = MakeControl<QComboBox>(reqs, "cmbAccess", 172 * kTw, 44 * kTw, 104 * kTw, 20 * kTw);
    Caption(reqs, "Guild Acronym", 130, 70, 100);
    txtGuildReq = MakeControl<QLineEdit>(reqs, "txtGuildReq", 130 * kTw, 90 * kTw, 146 * kTw, 20 * kTw);
    txtGuildReq->setMaxLength(20);

    auto *sfx = MakeControl<QGroupBox>(page, "fraAttackSFX", 302 * kTw, 204 * kTw, 284 * kTw, 70 * kTw,
                                       QStringLiteral("Attack SFX"));
    BarRow r = Bar(sfx, "Attack", "scrlAttackSFX", "lblAttackSFX", 6, 20, 0, 100);
    scrlAttackSFX = r.bar, lblAttackSFX = r.label;
    r = Bar(sfx, "Critical", "scrlCriticalSFX", "lblCriticalSFX", 6, 44, 0, 100);
    scrlCriticalSFX = r.bar, lblCriticalSFX = r.label;
    for (ClickLabel *l : {lblAttackSFX, lblCriticalSFX})
        SetWidth(l, 40 * kTw, Scale::Twips);
    cmdTest = MakeControl<QPushButton>(sfx, "cmdTest", 236 * kTw, 18 * kTw, 42 * kTw, 20 * kTw, QStringLiteral("Test"));
    cmdCritical =
        MakeControl<QPushButton>(sfx, "cmdCritical", 236 * kTw, 42 * kTw, 42 * kTw, 20 * kTw, QStringLiteral("Test"));
    for (QScrollBar *b : {scrlAttackSFX, scrlCriticalSFX})
        b->setPageStep(10);

    auto *rarity = MakeControl<QGroupBox>(page, "fraRarity", 302 * kTw, 278 * kTw, 284 * kTw, 70 * kTw,
                                          QStringLiteral("Rarity"));
    scrlRarity = MakeControl<QScrollBar>(rarity, "scrlRarity", 8 * kTw, 24 * kTw, 160 * kTw, 17 * kTw, Qt::Horizontal);
    scrlRarity->setRange(0, 14);
    // White over dark copies shifted a pixel or two, so the text reads outlined.
    const char *const shadows[] = {"lblRarityBG", "lblRarityBG2", "lblRarityBG3"};
    const int shifts[][2] = {{1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 3; ++i) {
        auto *s = MakeControl<ClickLabel>(rarity, shadows[i], (190 + shifts[i][0]) * kTw, (22 + shifts[i][1]) * kTw,
                                          80 * kTw, 20 * kTw, QStringLiteral("Rarity"));
        SetForeColor(s, QColor(32, 32, 32));
    }
    lblRarity = MakeControl<ClickLabel>(rarity, "lblRarity", 190 * kTw, 22 * kTw, 80 * kTw, 20 * kTw,
                                        QStringLiteral("Rarity"));
    for (QLabel *l : rarity->findChildren<ClickLabel *>()) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    SetForeColor(lblRarity, Qt::white);

    // ---- Attributes ----
    auto *attrs = MakeControl<QGroupBox>(page, "fraAttributes", 592 * kTw, 4 * kTw, 290 * kTw, 270 * kTw,
                                         QStringLiteral("Attributes"));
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
    top = 20;
    for (const AttrRow &a : attrRows) {
        r = Bar(attrs, a.caption, a.bar, a.label, 6, top, -kBonusMax, kBonusMax);
        *a.barMember = r.bar, *a.labelMember = r.label;
        top += 22;
    }
    r = Bar(attrs, "Add EXP", "scrlAddEXP", "lblAddEXP", 6, top, 0, 100, [](int v) { return Plain(v) + "%"; }, {},
            QStringLiteral("0%"));
    scrlAddEXP = r.bar, lblAddEXP = r.label;
    r = Bar(attrs, "Attack Speed", "scrlAttackSpeed", "lblAttackSpeed", 6, top + 22, 1, 5000,
            [](int v) { return Plain(v) + " Milliseconds"; }, {}, QStringLiteral("1000 Milliseconds"));
    scrlAttackSpeed = r.bar, lblAttackSpeed = r.label;
    scrlAttackSpeed->setValue(kAttackSpeedDefault);

    // ---- The type frames, all in one place ----
    auto frame = [page](const char *name, const char *title) {
        return MakeControl<QGroupBox>(page, name, 592 * kTw, 278 * kTw, 290 * kTw, 100 * kTw, QString::fromLatin1(title));
    };
    fraBow = frame("fraBow", "Bow");
    chkBow = MakeControl<QCheckBox>(fraBow, "chkBow", 8 * kTw, 22 * kTw, 60 * kTw, 17 * kTw, QStringLiteral("Bow"));
    cmbBow = MakeControl<QComboBox>(fraBow, "cmbBow", 8 * kTw, 44 * kTw, 200 * kTw, 20 * kTw);
    picArrows = MakeControl<PictureForm>(fraBow, "picArrows", 230 * kTw, 30 * kTw, kCell * kTw, kCell * kTw);
    SetBackColor(picArrows, Qt::black);
    fraArrow = frame("fraArrow", "Arrow");
    chkArrow = MakeControl<QCheckBox>(fraArrow, "chkArrow", 8 * kTw, 22 * kTw, 100 * kTw, 17 * kTw,
                                      QStringLiteral("Arrow"));
    fraVitals = frame("fraVitals", "Vitals Data");
    r = Bar(fraVitals, "Vital Mod", "scrlVitalMod", "lblVitalMod", 6, 24, 0, 9999);
    scrlVitalMod = r.bar, lblVitalMod = r.label;
    scrlVitalMod->setValue(1);
    fraSpell = frame("fraSpell", "Spell Data");
    Caption(fraSpell, "Spell:", 8, 26, 40);
    cmbSpell = MakeControl<QComboBox>(fraSpell, "cmbSpell", 52 * kTw, 24 * kTw, 220 * kTw, 20 * kTw);
    fraBook = frame("fraBook", "Book Data");
    Caption(fraBook, "Book:", 8, 26, 40);
    cmbBook = MakeControl<QComboBox>(fraBook, "cmbBook", 52 * kTw, 24 * kTw, 220 * kTw, 20 * kTw);
    fraKey = frame("fraKey", "Key");
    chkUnlockAll = MakeControl<QCheckBox>(fraKey, "chkUnlockAll", 8 * kTw, 24 * kTw, 200 * kTw, 17 * kTw,
                                          QStringLiteral("Unlocks all doors"));
    fraWarp = frame("fraWarp", "Warp");
    r = Bar(fraWarp, "Map #", "scrlMapNum", "lblMapNum", 6, 20, 1, 32767);
    scrlMapNum = r.bar, lblMapNum = r.label;
    r = Bar(fraWarp, "", "scrlMapX", "lblMapX", 6, 44, 0, 15, [](int v) { return "X: " + Plain(v); });
    scrlMapX = r.bar, lblMapX = r.label;
    r = Bar(fraWarp, "", "scrlMapY", "lblMapY", 6, 68, 0, 11, [](int v) { return "Y: " + Plain(v); });
    scrlMapY = r.bar, lblMapY = r.label;
    for (QGroupBox *f : {fraBow, fraArrow, fraSpell, fraBook, fraKey, fraWarp})
        f->hide();

    // Never shown: they only carry the record's values.
    fraElement = MakeControl<QGroupBox>(page, "fraElement", 2000 * kTw, 0, 100 * kTw, 40 * kTw,
                                        QStringLiteral("Element"));
    cmbElement = MakeControl<QComboBox>(fraElement, "cmbElement", 0, 0, 100 * kTw, 20 * kTw);
    for (const char *e : kElements)
        cmbElement->addItem(QString::fromLatin1(e));
    fraCurrency = MakeControl<QGroupBox>(page, "fraCurrency", 2000 * kTw, 60 * kTw, 100 * kTw, 60 * kTw,
                                         QStringLiteral("Currency Data"));
    txtStackLimit = MakeControl<QLineEdit>(fraCurrency, "txtStackLimit", 0, 0, 100 * kTw, 20 * kTw, QStringLiteral("0"));
    txtTotalStacks =
        MakeControl<QLineEdit>(fraCurrency, "txtTotalStacks", 0, 24 * kTw, 100 * kTw, 20 * kTw, QStringLiteral("0"));
    fraElement->hide();
    fraCurrency->hide();

    // ---- Buttons ----
    PlaceNotice(302 * kTw, 352 * kTw, 284 * kTw, 60 * kTw);
    const char *const names[] = {"cmdCancel", "cmdClear", "cmdSaveandEdit", "cmdOk"};
    const char *const texts[] = {"Cancel", "Clear", "Save and Edit More", "Save"};
    QPushButton **buttons[] = {&cmdCancel, &cmdClear, &cmdSaveandEdit, &cmdOk};
    const int lefts[] = {592, 648, 704, 828}, widths[] = {54, 54, 122, 54};
    for (int i = 0; i < 4; ++i)
        *buttons[i] = MakeControl<QPushButton>(page, names[i], lefts[i] * kTw, 386 * kTw, widths[i] * kTw, 26 * kTw,
                                               QString::fromLatin1(texts[i]));
    WireSave(cmdOk, "cmdOk_Click");
    WireSaveAndReturn(cmdSaveandEdit, "cmdSaveandEdit_Click");
    WireCancel(cmdCancel, "cmdCancel_Click");

    auto on = [this](auto *sender, auto signal, const char *procedure, void (FrmItemEditor::*action)()) {
        connect(sender, signal, this, [this, procedure, action] { Guard(kForm, procedure, [&] { (this->*action)(); }); });
    };
    on(cmbType, &QComboBox::currentIndexChanged, "cmbType_Click", &FrmItemEditor::TypeChanged);
    on(chkBow, &QCheckBox::stateChanged, "chkBow_Click", &FrmItemEditor::BowChanged);
    on(cmbBow, &QComboBox::currentIndexChanged, "cmbBow_Click", &FrmItemEditor::ArrowKindChanged);
    on(cmdClear, &QPushButton::clicked, "cmdClear_Click", &FrmItemEditor::Clear);
    on(cmdTest, &QPushButton::clicked, "cmdTest_Click", &FrmItemEditor::TestAttackSound);
    on(cmdCritical, &QPushButton::clicked, "cmdCritical_Click", &FrmItemEditor::TestCriticalSound);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        Guard(kForm, "VScroll1_Change", [&] {
            SetTop(picItems, -kCell * v, Scale::Pixels);
            EditorItemY = v;
            ShowPicNumber();
        });
    });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        Guard(kForm, "HScroll1_Change", [&] {
            SetLeft(picItems, -kCell * v, Scale::Pixels);
            EditorItemX = v;
            ShowPicNumber();
        });
    });
    connect(picItems, &PictureForm::mouseDown, this, [this](int button, int, int x, int y) {
        Guard(kForm, "picItems_MouseDown", [&] { SheetClicked(button, x, y); });
    });
    connect(scrlRarity, &QScrollBar::valueChanged, this, [this](int v) {
        Guard(kForm, "scrlRarity_Change",
              [&] { SetForeColor(lblRarity, FromColorValue(ConsoleColor(v == 0 ? 15 : v).value_or(0xFFFFFF))); });
    });
    tmrPic = new QTimer(this);
    tmrPic->setObjectName("tmrPic");
    tmrPic->setInterval(50);
    connect(tmrPic, &QTimer::timeout, this, [this] { Guard(kForm, "tmrPic_Timer", [this] { ShowChosenCell(); }); });
}

void FrmItemEditor::Form_Load()
{
    if (!ArrowSheet.IsNull())
        picArrows->resize(kCell, kCell);
    FillNumberedList(cmbBook, "No Book", 1, Books.Last, [](int32_t n) { return Books[n].Title.Trimmed(); });
    FillNumberedList(cmbSpell, "No Spell", 1, Spell.Last, [](int32_t n) { return Spell[n].Name.Trimmed(); });
    FillNumberedList(cmbAccess, nullptr, UserGroup.First, UserGroup.Last,
                     [](int32_t n) { return UserGroup[n].Name.Trimmed(); });
    lblMapX->setText(Plain(scrlMapX->value()));
    lblMapY->setText(Plain(scrlMapY->value()));
    setWindowTitle(FromAnsi(GameName + " (Item Editor)"));
    HScroll1->setMaximum(ItemsPerRow >= 2 ? ItemsPerRow - 1 : 0);
    // The sheet inside the view; the view shows the part the bars choose.
    if (!ItemSheet.IsNull()) {
        picItems->resize(ItemSheet.Width(), ItemSheet.Height());
        picItems->DrawOnBox(ItemSheet.Image(), ItemSheet.Rect(), ItemSheet.Rect());
    }
}

void FrmItemEditor::TypeChanged()
{
    const int t = cmbType->currentIndex();
    if (Wields(t)) {
        txtStr->setEnabled(true);
        Label3->setText(t == ITEM_TYPE_WEAPON ? QStringLiteral("Damage") : QStringLiteral("Defense"));
        fraBow->setVisible(t == ITEM_TYPE_WEAPON);
        fraArrow->setVisible(t == ITEM_TYPE_SHIELD);
    } else {
        txtStr->setEnabled(false);
        txtStr->setText(QStringLiteral("0"));
        fraBow->hide();
        fraArrow->hide();
    }
    fraVitals->setVisible(Potion(t));
    fraSpell->setVisible(t == ITEM_TYPE_SPELL);
    fraBook->setVisible(t == ITEM_TYPE_BOOK);
    fraKey->setVisible(t == ITEM_TYPE_KEY);
    fraWarp->setVisible(t == ITEM_TYPE_WARP);
}

void FrmItemEditor::BowChanged()
{
    cmbBow->clear();
    if (chkBow->isChecked()) {
        for (int32_t n = Arrow.First; n <= Arrow.Last; ++n)
            cmbBow->addItem(FromAnsi(std::to_string(n) + ": " + Arrow[n].Name));
        cmbBow->setCurrentIndex(cmbBow->count() > 0 ? 0 : -1);
        cmbBow->setEnabled(true);
    } else {
        cmbBow->addItem(QStringLiteral("None"));
        cmbBow->setCurrentIndex(0);
        cmbBow->setEnabled(false);
    }
    ArrowKindChanged();
}

void FrmItemEditor::ArrowKindChanged()
{
    // "None" shows the first arrow kind; nothing when the kind has no row on the sheet.
    const int32_t kind = std::max(cmbBow->currentIndex(), 0) + 1;
    picArrows->ClearDrawing();
    if (!Arrow.Has(kind) || ArrowSheet.IsNull())
        return;
    if (const auto cell = SheetCell(ArrowSheet, 0, Arrow[kind].Pic))
        picArrows->DrawOnBox(ArrowSheet.Image(), *cell, QRect(0, 0, kCell, kCell));
}

void FrmItemEditor::SheetClicked(int button, int x, int y)
{
    if (button == 1 && x >= 0 && y >= 0) {
        EditorItemX = x / kCell;
        EditorItemY = y / kCell;
    }
    ShowPicNumber();
    ShowChosenCell();
}

void FrmItemEditor::ShowPicNumber()
{
    lblItemPic->setText(QString::number(int64_t(EditorItemY) * ItemsPerRow + EditorItemX));
}

void FrmItemEditor::ShowChosenCell()
{
    const auto cell = ItemSheet.IsNull() ? std::nullopt : SheetCell(ItemSheet, EditorItemX, EditorItemY);
    if (!cell) {
        picSelect->ClearDrawing();
        return;
    }
    picSelect->DrawOnBox(ItemSheet.Image(), *cell, QRect(0, 0, kCell, kCell));
}

void FrmItemEditor::Clear()
{
    for (QScrollBar *b : {scrlAddHP, scrlHPRegen, scrlAddMP, scrlMPRegen, scrlAddSP, scrlAddStr, scrlAddDef,
                          scrlAddMagi, scrlAddSpeed, scrlAddEXP})
        b->setValue(0);
    scrlAttackSpeed->setValue(kAttackSpeedDefault);
    for (QLineEdit *box : {txtStrReq, txtDefReq, txtSpeedReq, txtMagicReq, txtLevelReq})
        box->setText(QStringLiteral("0"));
    cmbClass->setCurrentIndex(0);
    cmbAccess->setCurrentIndex(0);
    txtGuildReq->clear();
    txtName->clear();
    cmbType->setCurrentIndex(ITEM_TYPE_NONE);
    for (QLineEdit *box : {txtStr, txtMax, txtDur})
        box->setText(QStringLiteral("0"));
    txtDesc->clear();
    txtShopValue->setText(QStringLiteral("0"));
    for (QScrollBar *b : {scrlAttackSFX, scrlCriticalSFX, scrlRarity})
        b->setValue(0);
    for (QCheckBox *c : {chkQuest, chkIndest, chkDropable, chkRepair})
        c->setChecked(false);
    HScroll1->setValue(0);
    VScroll1->setValue(0);
}

void FrmItemEditor::TestAttackSound()
{
    PlaySound(ItemSoundFile(scrlAttackSFX->value(), "sfx/sword.wav", "attack"));
}

void FrmItemEditor::TestCriticalSound()
{
    PlaySound(ItemSoundFile(scrlCriticalSFX->value(), "sfx/critical.wav", "critical"));
}

void FrmItemEditor::Fill()
{
    FillClassList(cmbClass);
    txtName->setText(FromAnsi(Edit.Name.Trimmed()));
    txtGuildReq->setText(FromAnsi(Edit.GuildReq.Trimmed()));
    const int32_t perRow = std::max(ItemsPerRow, 1);
    const int32_t pic = Edit.Pic;
    EditorItemY = pic >= 0 ? pic / perRow : -((-pic + perRow - 1) / perRow);
    EditorItemX = pic - EditorItemY * perRow;
    auto bar = [this](QScrollBar *b, const char *what, int64_t v) {
        SetScrollValue(b, Fit(what, v, b->minimum(), b->maximum()));
    };
    // An element the list does not know is none.
    if (Edit.Element >= cmbElement->count())
        Notice("Element " + std::to_string(Edit.Element) + " is not known: shown as None, and saved so.");
    cmbElement->setCurrentIndex(Edit.Element >= cmbElement->count() ? 0 : Edit.Element);
    bar(scrlRarity, "Rarity", Edit.Rarity);
    const int entry = ClassListEntry(cmbClass, Edit.ClassReq);
    if (entry < 0)
        Notice("Class requirement " + std::to_string(Edit.ClassReq) +
               " names no class in the list: shown as All Classes, and saved so.");
    cmbClass->setCurrentIndex(entry < 0 ? 0 : entry);
    txtLevelReq->setText(QString::number(Edit.LevelReq));
    txtShopValue->setText(QString::number(Edit.ShopValue));
    cmbAccess->setCurrentIndex(Fit("Access level", Edit.AccessReq, 0, cmbAccess->count() - 1));
    if (Edit.Type >= kItemTypes)
        Notice("Invalid Item Type. Reverted to 'None'.");
    cmbType->setCurrentIndex(Edit.Type >= kItemTypes ? 0 : Edit.Type);
    TypeChanged(); // also when the list stood on that type already
    SetCheckValue(chkQuest, Fit("Limit one switch", Edit.LimitOne, 0, 1));
    SetCheckValue(chkRepair, Fit("Not repairable switch", Edit.NotRepairable, 0, 1));
    SetCheckValue(chkDropable, Fit("Bound switch", Edit.Bound, 0, 1));
    txtStrReq->setText(QString::number(Edit.StrReq));
    txtDefReq->setText(QString::number(Edit.DefReq));
    txtSpeedReq->setText(QString::number(Edit.SpeedReq));
    txtMagicReq->setText(QString::number(Edit.MagiReq));
    bar(scrlAddHP, "HP bonus", Edit.AddHP);
    bar(scrlAddMP, "MP bonus", Edit.AddMP);
    bar(scrlAddSP, "SP bonus", Edit.AddSP);
    bar(scrlAddStr, "Strength bonus", Edit.AddStr);
    bar(scrlAddDef, "Defence bonus", Edit.AddDef);
    bar(scrlAddMagi, "Magic bonus", Edit.AddMagi);
    bar(scrlAddSpeed, "Speed bonus", Edit.AddSpeed);
    bar(scrlAddEXP, "Experience bonus", Edit.AddEXP);
    bar(scrlHPRegen, "HP regeneration", Edit.HPRegen);
    bar(scrlMPRegen, "MP regeneration", Edit.MPRegen);
    bar(scrlAttackSFX, "Attack sound", Edit.AttackSFX);
    bar(scrlCriticalSFX, "Critical sound", Edit.CriticalSFX);
    txtMax->setText(QString::number(Edit.MaxDamage));
    txtStackLimit->setText(QString::number(Edit.StackLots));
    txtTotalStacks->setText(QString::number(Edit.StackLimit));
    bar(scrlAttackSpeed, "Attack speed", Edit.AttackSpeed <= 0 ? kAttackSpeedDefault : Edit.AttackSpeed);
    txtDesc->setText(FromAnsi(Edit.Desc.Trimmed()));

    const int t = cmbType->currentIndex();
    if (Wields(t)) {
        txtDur->setText(QString::number(Edit.Data1));
        txtStr->setText(QString::number(Edit.Data2));
        SetCheckValue(chkIndest, Fit("Indestructible switch", Edit.Data3, 0, 1));
        chkBow->setChecked(Edit.ArrowData > 0);
        chkArrow->setChecked(Edit.ArrowData > 0);
        BowChanged();
        if (chkBow->isChecked() && cmbBow->count() > 0)
            cmbBow->setCurrentIndex(Fit("Arrow kind", Edit.ArrowData, 1, cmbBow->count()) - 1);
        else if (chkBow->isChecked())
            Notice("Arrow kind " + std::to_string(Edit.ArrowData) + " is not known here: the bow fires none.");
        // A shield only says whether it counts as arrows (in the copy; the table keeps what came).
        if (t == ITEM_TYPE_SHIELD)
            Edit.ArrowData = chkArrow->isChecked() ? 1 : 0;
    }
    if (Potion(t))
        bar(scrlVitalMod, "Vital mod", Edit.Data1);
    if (t == ITEM_TYPE_SPELL)
        cmbSpell->setCurrentIndex(Fit("Spell", Edit.Data1, 0, cmbSpell->count() - 1));
    if (t == ITEM_TYPE_BOOK)
        cmbBook->setCurrentIndex(Fit("Book", Edit.Book, 0, cmbBook->count() - 1));
    if (t == ITEM_TYPE_KEY)
        chkUnlockAll->setChecked(Edit.Data1 == 1);
    if (t == ITEM_TYPE_WARP) {
        bar(scrlMapNum, "Warp map", Edit.Data1);
        bar(scrlMapX, "Warp X", Edit.Data2);
        bar(scrlMapY, "Warp Y", Edit.Data3);
    }

    if (EditorItemY > kItemSheetRows || EditorItemY < 0) {
        Notice("Item sprite is set to " + std::to_string(EditorItemY) + " but there are only " +
               std::to_string(kItemSheetRows) + " item sprites available. Item sprite reverted to 0.");
        EditorItemY = 0;
    }
    const int32_t row = EditorItemY, column = std::min(EditorItemX, HScroll1->maximum());
    SetScrollValue(VScroll1, row);
    SetScrollValue(HScroll1, column);
    // A bar already at its value does not move the sheet: place it here.
    SetTop(picItems, -kCell * row, Scale::Pixels);
    SetLeft(picItems, -kCell * column, Scale::Pixels);
    EditorItemY = row;
    EditorItemX = column;
    ShowPicNumber();
    ShowChosenCell();
}

std::string FrmItemEditor::Problem() const
{
    const std::string stat = TrimText(StatName1);
    struct Rule {
        const QLineEdit *box;
        std::string missing, outside;
        double max;
    };
    const Rule rules[] = {
        {txtStr, "You must set the " + stat + " of this item.",
         "The " + stat + " of this item must be between 0 and 32767.", 32767},
        {txtDur, "You must set the durability of this item.", "The durability of this item must be between 0 and 32767.",
         32767},
        {txtStrReq, "You must set the " + stat + " requirement of this item.",
         "The " + stat + " requirement of this item must be between 0 and 32767.", 32767},
        {txtDefReq, "You must set the defense requirement of this item.",
         "The defense requirement of this item must be between 0 and 32767.", 32767},
        {txtSpeedReq, "You must set the speed requirement of this item.",
         "The speed requirement of this item must be between 0 and 32767.", 32767},
        {txtMagicReq, "You must set the magi requirement of this item.",
         "The magi requirement of this item must be between 0 and 32767.", 32767},
        {txtLevelReq, "You must set the level requirement of this item.",
         "The level requirement of this item be between 0 and 32767.", 32767},
        {txtShopValue, "You must set the shop value of this item.",
         "The shop value of this item must be between 0 and 2147483647.", 2147483647.0},
    };
    for (const Rule &r : rules) {
        const BoxCheck c = Check(r.box, 0, r.max);
        if (c != BoxCheck::Ok)
            return c == BoxCheck::NotANumber ? r.missing : r.outside;
    }
    // The boxes the record stores without a check of their own: refused
    // before anything is written, never half a record.
    constexpr double kLow = std::numeric_limits<int32_t>::min(), kHigh = std::numeric_limits<int32_t>::max();
    if (Check(txtMax, kLow, kHigh) != BoxCheck::Ok)
        return "The maximum damage of this item must be a whole number.";
    if (Check(txtStackLimit, kLow, kHigh) != BoxCheck::Ok)
        return "The stack lot of this item must be a whole number.";
    if (Check(txtTotalStacks, 0, 255) != BoxCheck::Ok)
        return "The stack limit of this item must be between 0 and 255.";
    if (int64_t(EditorItemY) * std::max(ItemsPerRow, 1) + EditorItemX > kPicMax)
        return "The picture number of this item must be between 0 and " + std::to_string(kPicMax) + ".";
    return {};
}

void FrmItemEditor::Collect()
{
    Edit.Name = ToAnsi(txtName->text());
    Edit.GuildReq = ToAnsi(txtGuildReq->text());
    Edit.ClassReq = static_cast<uint8_t>(ChosenClass(cmbClass));
    Edit.LevelReq = BoxValue<int32_t>(txtLevelReq, Edit.LevelReq);
    Edit.ShopValue = BoxValue<int32_t>(txtShopValue, Edit.ShopValue);
    Edit.AccessReq = static_cast<uint8_t>(std::max(cmbAccess->currentIndex(), 0));
    Edit.Pic = static_cast<int16_t>(std::min<int64_t>(int64_t(EditorItemY) * std::max(ItemsPerRow, 1) + EditorItemX, kPicMax));
    const int t = cmbType->currentIndex();
    Edit.Type = static_cast<uint8_t>(t);
    Edit.LimitOne = static_cast<int16_t>(CheckValue(chkQuest));
    Edit.NotRepairable = static_cast<uint8_t>(CheckValue(chkRepair));
    Edit.Bound = static_cast<uint8_t>(CheckValue(chkDropable));
    Edit.Element = static_cast<uint8_t>(std::max(cmbElement->currentIndex(), 0));
    Edit.Rarity = static_cast<uint8_t>(scrlRarity->value());
    Edit.Book = static_cast<int16_t>(std::max(cmbBook->currentIndex(), 0));
    Edit.StrReq = BoxValue<int32_t>(txtStrReq, Edit.StrReq);
    Edit.DefReq = BoxValue<int32_t>(txtDefReq, Edit.DefReq);
    Edit.SpeedReq = BoxValue<int32_t>(txtSpeedReq, Edit.SpeedReq);
    Edit.MagiReq = BoxValue<int32_t>(txtMagicReq, Edit.MagiReq);
    Edit.AddHP = scrlAddHP->value();
    Edit.AddMP = scrlAddMP->value();
    Edit.AddSP = scrlAddSP->value();
    Edit.AddStr = scrlAddStr->value();
    Edit.AddDef = scrlAddDef->value();
    Edit.AddSpeed = scrlAddSpeed->value();
    Edit.AddMagi = scrlAddMagi->value();
    Edit.AddEXP = scrlAddEXP->value();
    Edit.HPRegen = static_cast<int16_t>(scrlHPRegen->value());
    Edit.MPRegen = static_cast<int16_t>(scrlMPRegen->value());
    Edit.AttackSFX = static_cast<uint8_t>(scrlAttackSFX->value());
    Edit.CriticalSFX = static_cast<uint8_t>(scrlCriticalSFX->value());
    Edit.MaxDamage = BoxValue<int32_t>(txtMax, Edit.MaxDamage);
    Edit.StackLots = BoxValue<int32_t>(txtStackLimit, Edit.StackLots);
    Edit.StackLimit = BoxValue<uint8_t>(txtTotalStacks, Edit.StackLimit);
    Edit.AttackSpeed = scrlAttackSpeed->value();
    if (Wields(t)) {
        Edit.Data1 = BoxValue<int16_t>(txtDur, Edit.Data1);
        Edit.Data2 = BoxValue<int16_t>(txtStr, Edit.Data2);
        Edit.Data3 = static_cast<int16_t>(CheckValue(chkIndest));
        Edit.ArrowData = static_cast<int16_t>(chkBow->isChecked() ? std::max(cmbBow->currentIndex(), 0) + 1 : 0);
        if (t == ITEM_TYPE_SHIELD)
            Edit.ArrowData = chkArrow->isChecked() ? 1 : 0;
    }
    Edit.Desc = TrimText(ToAnsi(txtDesc->text()));
    if (Potion(t) || t == ITEM_TYPE_SPELL) {
        Edit.Data1 = static_cast<int16_t>(Potion(t) ? scrlVitalMod->value() : std::max(cmbSpell->currentIndex(), 0));
        Edit.Data2 = Edit.Data3 = Edit.ArrowData = 0;
    }
    if (t == ITEM_TYPE_KEY)
        Edit.Data1 = chkUnlockAll->isChecked() ? 1 : 0;
    if (t == ITEM_TYPE_WARP) {
        Edit.Data1 = static_cast<int16_t>(scrlMapNum->value());
        Edit.Data2 = static_cast<int16_t>(scrlMapX->value());
        Edit.Data3 = static_cast<int16_t>(scrlMapY->value());
    }
}

void FrmItemEditor::Opened()
{
    tmrPic->start();
}

void FrmItemEditor::Closing()
{
    tmrPic->stop();
}

FrmItemEditor *frmItemEditor() { return g_Form.Get(); }
bool frmItemEditorLoaded() { return g_Form.Loaded(); }

void ItemEditorInit()
{
    frmItemEditor()->Open(EditorIndex);
}

} // namespace ov
