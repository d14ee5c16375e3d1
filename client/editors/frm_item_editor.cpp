// The item editor's events: the type frames, the arrow kinds, the sheet
// picker, Clear and the sound tests; the record into the window, the checks,
// and the window into a copy of the record. The controls are placed in
// frm_item_editor_layout.cpp.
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
#include "platform/win1252.h"
#include "render/play_sound.h"
#include "render/surfaces.h"

#include <limits>

namespace ov {

// Runs the item editor: Fill spreads the edit copy over the controls, Problem checks the number
// boxes, and Collect writes the controls into a record, relying on those checks. The item type
// decides what Data1 to Data3 mean, so TypeChanged, Fill and Collect all branch on it and must
// agree. The chosen picture is held in these two numbers, column and row on the item sheet. Fill,
// the sheet's scroll bars and clicks on the sheet write them, while the number label, the preview,
// Problem and Collect read them.
int32_t EditorItemX = 0;
int32_t EditorItemY = 0;

namespace {

constexpr const char *kForm = "frmItemEditor";
// The picture number is stored as an int16_t, which makes 32767 the highest one.
constexpr int kPicMax = std::numeric_limits<int16_t>::max();

// Both tests are ranges, so they depend on the order of the ITEM_TYPE values: a type numbered
// between weapon and shield counts as wielded.
bool Wields(int type) { return type >= ITEM_TYPE_WEAPON && type <= ITEM_TYPE_SHIELD; }
bool Potion(int type) { return type >= ITEM_TYPE_POTIONADDHP && type <= ITEM_TYPE_POTIONSUBSP; }

// The whole text of a box as a number; what the check says about it.
enum class BoxCheck { Ok, NotANumber, OutOfRange };
// Both limits are inclusive: with 0 and 32767, the text 32767 passes and 32768 is OutOfRange. The
// limits are doubles, which hold each int32_t exactly.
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
    // A text that is no number, or a number that does not fit T, keeps the old value. With
    // int16_t, 40000 leaves the field as it was.
    const auto n = StrictNumber(ToAnsi(box->text()));
    return n ? FitTo<T>(*n).value_or(old) : old;
}

// The lowest byte is red, then green, then blue: 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor FromColorValue(uint32_t c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

} // namespace

// Value 0 stands for the default sound, whose whole path the caller gives. Otherwise the folder's
// name is also the start of the file's name: 3 with "attack" gives sfx/attack/attack3.wav.
std::string ItemSoundFile(int value, const char *zero, const char *folder)
{
    if (value == 0)
        return zero;
    return std::string("sfx/") + folder + "/" + folder + std::to_string(value) + ".wav";
}

void FrmItemEditor::ConnectEvents()
{
    WireSave(cmdOk, "cmdOk_Click");
    WireSaveAndReturn(cmdSaveandEdit, "cmdSaveandEdit_Click");
    WireCancel(cmdCancel, "cmdCancel_Click");

    // Ties a signal to a member function without parameters. The value the signal carries is
    // dropped, and the handler reads the control instead. The procedure name and the action are
    // captured by value because the connection outlives this lambda's call.
    auto on = [this](auto *sender, auto signal, const char *procedure, void (FrmItemEditor::*action)()) {
        connect(sender, signal, this, [this, procedure, action] { Guard(kForm, procedure, [&] { (this->*action)(); }); });
    };
    on(cmbType, &QComboBox::currentIndexChanged, "cmbType_Click", &FrmItemEditor::TypeChanged);
    on(chkBow, &QCheckBox::stateChanged, "chkBow_Click", &FrmItemEditor::BowChanged);
    on(cmbBow, &QComboBox::currentIndexChanged, "cmbBow_Click", &FrmItemEditor::ArrowKindChanged);
    on(cmdClear, &QPushButton::clicked, "cmdClear_Click", &FrmItemEditor::Clear);
    on(cmdTest, &QPushButton::clicked, "cmdTest_Click", &FrmItemEditor::TestAttackSound);
    on(cmdCritical, &QPushButton::clicked, "cmdCritical_Click", &FrmItemEditor::TestCriticalSound);
    // The sheet is moved up by whole cells behind its view, and the row now at the top becomes the
    // chosen row. Scrolling therefore changes the item's picture, not just what is visible.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        Guard(kForm, "VScroll1_Change", [&] {
            SetTop(picItems, -kItemSheetCell * v, Scale::Pixels);
            EditorItemY = v;
            ShowPicNumber();
        });
    });
    // The same for columns: the sheet moves left, and the leftmost visible column is chosen.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        Guard(kForm, "HScroll1_Change", [&] {
            SetLeft(picItems, -kItemSheetCell * v, Scale::Pixels);
            EditorItemX = v;
            ShowPicNumber();
        });
    });
    connect(picItems, &PictureForm::mouseDown, this, [this](int button, int, int x, int y) {
        Guard(kForm, "picItems_MouseDown", [&] { SheetClicked(button, x, y); });
    });
    // Rarity 0 is shown in console colour 15, other values in the colour of their own number. A
    // number without a colour falls back to white.
    connect(scrlRarity, &QScrollBar::valueChanged, this, [this](int v) {
        Guard(kForm, "scrlRarity_Change",
              [&] { SetForeColor(lblRarity, FromColorValue(ConsoleColor(v == 0 ? 15 : v).value_or(0xFFFFFF))); });
    });
    // The timer is only prepared here; Opened starts it and Closing stops it.
    tmrPic = new QTimer(this);
    tmrPic->setObjectName("tmrPic");
    tmrPic->setInterval(50);
    connect(tmrPic, &QTimer::timeout, this, [this] { Guard(kForm, "tmrPic_Timer", [this] { ShowChosenCell(); }); });
}

void FrmItemEditor::Form_Load()
{
    if (!ArrowSheet.IsNull())
        picArrows->resize(kItemSheetCell, kItemSheetCell);
    // The "No Book" and "No Spell" entries take index 0, so the list index equals the record
    // number. Fill and Collect use the index as the number without converting it.
    FillNumberedList(cmbBook, "No Book", 1, Books.Last, [](int32_t n) { return Books[n].Title.Trimmed(); });
    FillNumberedList(cmbSpell, "No Spell", 1, Spell.Last, [](int32_t n) { return Spell[n].Name.Trimmed(); });
    FillNumberedList(cmbAccess, nullptr, UserGroup.First, UserGroup.Last,
                     [](int32_t n) { return UserGroup[n].Name.Trimmed(); });
    lblMapX->setText(QString::number(scrlMapX->value()));
    lblMapY->setText(QString::number(scrlMapY->value()));
    setWindowTitle(FromAnsi(GameName + " (Item Editor)"));
    // Columns count from 0, so 12 pictures in a row give a bar from 0 to 11. Fill limits the
    // column to this maximum.
    HScroll1->setMaximum(ItemsPerRow >= 2 ? ItemsPerRow - 1 : 0);
    // The sheet inside the view; the view shows the part the bars choose.
    if (!ItemSheet.IsNull()) {
        picItems->resize(ItemSheet.Width(), ItemSheet.Height());
        picItems->DrawOnBox(ItemSheet.Image(), ItemSheet.Rect(), ItemSheet.Rect());
    }
}

// Shows the frame that belongs to the chosen type and hides the others. Fill also calls it
// directly, so it must give the same result when run twice for one type.
void FrmItemEditor::TypeChanged()
{
    const int t = cmbType->currentIndex();
    if (Wields(t)) {
        txtStr->setEnabled(true);
        Label3->setText(t == ITEM_TYPE_WEAPON ? QStringLiteral("Damage") : QStringLiteral("Defense"));
        fraBow->setVisible(t == ITEM_TYPE_WEAPON);
        fraArrow->setVisible(t == ITEM_TYPE_SHIELD);
    } else {
        // Problem checks this box whatever the type is. Setting it to 0 keeps a text left from a
        // weapon from blocking the save while the box is disabled.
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
    // Emptying and refilling the list can itself trigger ArrowKindChanged, even with index -1
    // right after clear(). That method treats -1 like the first entry.
    cmbBow->clear();
    if (chkBow->isChecked()) {
        // Index plus 1 is taken as the arrow kind by ArrowKindChanged and Collect, which holds as
        // long as the table starts at 1.
        for (int32_t n = Arrow.First; n <= Arrow.Last; ++n)
            cmbBow->addItem(FromAnsi(std::to_string(n) + ": " + Arrow[n].Name));
        cmbBow->setCurrentIndex(cmbBow->count() > 0 ? 0 : -1);
        cmbBow->setEnabled(true);
    } else {
        cmbBow->addItem(QStringLiteral("None"));
        cmbBow->setCurrentIndex(0);
        cmbBow->setEnabled(false);
    }
    // Called directly because setCurrentIndex sends no signal when the list already stands on that
    // index.
    ArrowKindChanged();
}

void FrmItemEditor::ArrowKindChanged()
{
    // "None" shows the first arrow kind; nothing when the kind has no row on the sheet.
    const int32_t kind = std::max(cmbBow->currentIndex(), 0) + 1;
    // Cleared before the tests, so that an early return leaves an empty box rather than the
    // previous arrow.
    picArrows->ClearDrawing();
    if (!Arrow.Has(kind) || ArrowSheet.IsNull())
        return;
    // Arrow pictures lie below each other in column 0, with Pic as the row.
    if (const auto cell = SheetCell(ArrowSheet, 0, Arrow[kind].Pic))
        picArrows->DrawOnBox(ArrowSheet.Image(), *cell, QRect(0, 0, kItemSheetCell, kItemSheetCell));
}

void FrmItemEditor::SheetClicked(int button, int x, int y)
{
    // Division truncates toward zero, so without the tests for negative values an x of -5 would
    // count as column 0.
    if (button == 1 && x >= 0 && y >= 0) {
        // A click picks a cell without moving the scroll bars. The next move of one bar then
        // replaces only that bar's coordinate.
        EditorItemX = x / kItemSheetCell;
        EditorItemY = y / kItemSheetCell;
    }
    ShowPicNumber();
    ShowChosenCell();
}

void FrmItemEditor::ShowPicNumber()
{
    // The product is made in 64 bits so that it cannot overflow. With 6 pictures in a row, row 3
    // and column 2 show as 20.
    lblItemPic->setText(QString::number(int64_t(EditorItemY) * ItemsPerRow + EditorItemX));
}

void FrmItemEditor::ShowChosenCell()
{
    const auto cell = ItemSheet.IsNull() ? std::nullopt : SheetCell(ItemSheet, EditorItemX, EditorItemY);
    // Without a sheet, or with a cell outside it, the preview is emptied instead of keeping the
    // last picture.
    if (!cell) {
        picSelect->ClearDrawing();
        return;
    }
    picSelect->DrawOnBox(ItemSheet.Image(), *cell, QRect(0, 0, kItemSheetCell, kItemSheetCell));
}

// Changes only the controls, so the record keeps its values until Collect runs. The handlers of
// the changed controls do the rest, such as hiding the type frames once the type is None.
void FrmItemEditor::Clear()
{
    for (QScrollBar *b : {scrlAddHP, scrlHPRegen, scrlAddMP, scrlMPRegen, scrlAddSP, scrlAddStr, scrlAddDef,
                          scrlAddMagi, scrlAddSpeed, scrlAddEXP})
        b->setValue(0);
    // Attack speed goes back to a default rather than 0, the same one Fill shows for a stored
    // value of 0 or less.
    scrlAttackSpeed->setValue(kItemAttackSpeedDefault);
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
    // The list must be filled first, as the class requirement is looked up in it further down.
    FillClassList(cmbClass);
    txtName->setText(FromAnsi(Edit.Name.Trimmed()));
    txtGuildReq->setText(FromAnsi(Edit.GuildReq.Trimmed()));
    // At least 1, so that the division below is never by zero.
    const int32_t perRow = std::max(ItemsPerRow, 1);
    const int32_t pic = Edit.Pic;
    // Splits the picture number into row and column, rounding the row down for negative numbers
    // too, so the column is never negative. With 6 in a row, 20 gives row 3 and column 2, while -1
    // gives row -1 and column 5. The negative row is caught further down.
    EditorItemY = pic >= 0 ? pic / perRow : -((-pic + perRow - 1) / perRow);
    EditorItemX = pic - EditorItemY * perRow;
    // The limits come from the bar itself, so each value is fitted to the range its own bar was
    // given.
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
    // The names cross here: the box txtStackLimit holds StackLots, and txtTotalStacks holds
    // StackLimit. Problem and Collect use the same pairing.
    txtStackLimit->setText(QString::number(Edit.StackLots));
    txtTotalStacks->setText(QString::number(Edit.StackLimit));
    bar(scrlAttackSpeed, "Attack speed", Edit.AttackSpeed <= 0 ? kItemAttackSpeedDefault : Edit.AttackSpeed);
    txtDesc->setText(FromAnsi(Edit.Desc.Trimmed()));

    // Read from the list rather than from Edit.Type, so an invalid type already turned into None
    // does not have its data fields interpreted.
    const int t = cmbType->currentIndex();
    if (Wields(t)) {
        // For wielded items Data1 is the durability, Data2 the damage or defense, and Data3 the
        // indestructible switch.
        txtDur->setText(QString::number(Edit.Data1));
        txtStr->setText(QString::number(Edit.Data2));
        SetCheckValue(chkIndest, Fit("Indestructible switch", Edit.Data3, 0, 1));
        // Both boxes are set whatever the type; TypeChanged shows the bow frame for a weapon and
        // the arrow frame for a shield.
        chkBow->setChecked(Edit.ArrowData > 0);
        chkArrow->setChecked(Edit.ArrowData > 0);
        // Needed because setChecked sends no signal when the box already has that state. The list
        // has to be filled before an arrow kind can be chosen in it.
        BowChanged();
        // Kinds count from 1 and list entries from 0, so kind 3 selects entry 2.
        if (chkBow->isChecked() && cmbBow->count() > 0)
            cmbBow->setCurrentIndex(Fit("Arrow kind", Edit.ArrowData, 1, cmbBow->count()) - 1);
        else if (chkBow->isChecked())
            Notice("Arrow kind " + std::to_string(Edit.ArrowData) + " is not known here: the bow fires none.");
        // A shield only says whether it counts as arrows (in the copy; the table keeps what came).
        if (t == ITEM_TYPE_SHIELD)
            Edit.ArrowData = chkArrow->isChecked() ? 1 : 0;
    }
    // From here on Data1 is read by type: the vital change of a potion, the spell's number, the
    // key's unlock switch or the warp's map.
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

    // Negative picture numbers end here too, as they were given a negative row above.
    if (EditorItemY > kItemSheetRows || EditorItemY < 0) {
        Notice("Item sprite is set to " + std::to_string(EditorItemY) + " but there are only " +
               std::to_string(kItemSheetRows) + " item sprites available. Item sprite reverted to 0.");
        EditorItemY = 0;
    }
    // Copies are taken before the bars are set, because the bars' handlers write EditorItemX and
    // EditorItemY. A bar that stops short of the wanted row would otherwise change the picture.
    const int32_t row = EditorItemY, column = std::min(EditorItemX, HScroll1->maximum());
    SetScrollValue(VScroll1, row);
    SetScrollValue(HScroll1, column);
    // A bar already at its value does not move the sheet: place it here.
    SetTop(picItems, -kItemSheetCell * row, Scale::Pixels);
    SetLeft(picItems, -kItemSheetCell * column, Scale::Pixels);
    // Restores the chosen cell after anything the handlers stored, and only then are the number
    // and the preview shown.
    EditorItemY = row;
    EditorItemX = column;
    ShowPicNumber();
    ShowChosenCell();
}

// Gives the message for the first rule that fails, in the order of the table, and an empty refusal
// when the controls can be saved. It reads the controls and the chosen cell, not the record it is
// passed.
Refusal FrmItemEditor::Problem(const Rec &) const
{
    const std::string stat = TrimText(StatName1);
    struct Rule {
        const QLineEdit *box;
        std::string missing, outside;
        double max;
    };
    // These rules apply to every item type, including boxes whose frame is hidden at the moment.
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
    // Any value of an int32_t is accepted, negative ones included, because only the fit into the
    // field matters here.
    if (Check(txtMax, kLow, kHigh) != BoxCheck::Ok)
        return "The maximum damage of this item must be a whole number.";
    if (Check(txtStackLimit, kLow, kHigh) != BoxCheck::Ok)
        return "The stack lot of this item must be a whole number.";
    // StackLimit is stored in one unsigned byte, hence the limit of 255.
    if (Check(txtTotalStacks, 0, 255) != BoxCheck::Ok)
        return "The stack limit of this item must be between 0 and 255.";
    // This is the same sum Collect makes. Collect caps it at 32767, so a higher number that got
    // past this point would be saved as a different picture.
    if (int64_t(EditorItemY) * std::max(ItemsPerRow, 1) + EditorItemX > kPicMax)
        return "The picture number of this item must be between 0 and " + std::to_string(kPicMax) + ".";
    return {};
}

// Writes the controls into r. The number boxes take r's present value as their fallback, so r must
// already hold the record being edited.
void FrmItemEditor::Collect(Rec &r)
{
    r.Name = ToAnsi(txtName->text());
    r.GuildReq = ToAnsi(txtGuildReq->text());
    r.ClassReq = static_cast<uint8_t>(ChosenClass(cmbClass));
    r.LevelReq = BoxValue<int32_t>(txtLevelReq, r.LevelReq);
    r.ShopValue = BoxValue<int32_t>(txtShopValue, r.ShopValue);
    // An empty list has index -1, which the cast to uint8_t would turn into 255; the lower limit
    // makes it 0.
    r.AccessReq = static_cast<uint8_t>(std::max(cmbAccess->currentIndex(), 0));
    // Joins what Fill split: with 6 in a row, row 3 and column 2 become 20 again. The same minimum
    // of 1 for ItemsPerRow keeps the two in agreement.
    r.Pic = static_cast<int16_t>(std::min<int64_t>(int64_t(EditorItemY) * std::max(ItemsPerRow, 1) + EditorItemX, kPicMax));
    const int t = cmbType->currentIndex();
    r.Type = static_cast<uint8_t>(t);
    r.LimitOne = static_cast<int16_t>(CheckValue(chkQuest));
    r.NotRepairable = static_cast<uint8_t>(CheckValue(chkRepair));
    r.Bound = static_cast<uint8_t>(CheckValue(chkDropable));
    r.Element = static_cast<uint8_t>(std::max(cmbElement->currentIndex(), 0));
    r.Rarity = static_cast<uint8_t>(scrlRarity->value());
    r.Book = static_cast<int16_t>(std::max(cmbBook->currentIndex(), 0));
    r.StrReq = BoxValue<int32_t>(txtStrReq, r.StrReq);
    r.DefReq = BoxValue<int32_t>(txtDefReq, r.DefReq);
    r.SpeedReq = BoxValue<int32_t>(txtSpeedReq, r.SpeedReq);
    r.MagiReq = BoxValue<int32_t>(txtMagicReq, r.MagiReq);
    r.AddHP = scrlAddHP->value();
    r.AddMP = scrlAddMP->value();
    r.AddSP = scrlAddSP->value();
    r.AddStr = scrlAddStr->value();
    r.AddDef = scrlAddDef->value();
    r.AddSpeed = scrlAddSpeed->value();
    r.AddMagi = scrlAddMagi->value();
    r.AddEXP = scrlAddEXP->value();
    r.HPRegen = static_cast<int16_t>(scrlHPRegen->value());
    r.MPRegen = static_cast<int16_t>(scrlMPRegen->value());
    r.AttackSFX = static_cast<uint8_t>(scrlAttackSFX->value());
    r.CriticalSFX = static_cast<uint8_t>(scrlCriticalSFX->value());
    r.MaxDamage = BoxValue<int32_t>(txtMax, r.MaxDamage);
    r.StackLots = BoxValue<int32_t>(txtStackLimit, r.StackLots);
    r.StackLimit = BoxValue<uint8_t>(txtTotalStacks, r.StackLimit);
    r.AttackSpeed = scrlAttackSpeed->value();
    // Data1 to Data3 are written by type, with the same meanings Fill reads. A type without a
    // branch here leaves them as they were in r.
    if (Wields(t)) {
        r.Data1 = BoxValue<int16_t>(txtDur, r.Data1);
        r.Data2 = BoxValue<int16_t>(txtStr, r.Data2);
        r.Data3 = static_cast<int16_t>(CheckValue(chkIndest));
        // Entry 2 is stored as kind 3, and 0 means that the weapon is no bow. A shield replaces
        // this with 1 or 0, since it names no arrow kind.
        r.ArrowData = static_cast<int16_t>(chkBow->isChecked() ? std::max(cmbBow->currentIndex(), 0) + 1 : 0);
        if (t == ITEM_TYPE_SHIELD)
            r.ArrowData = chkArrow->isChecked() ? 1 : 0;
    }
    r.Desc = TrimText(ToAnsi(txtDesc->text()));
    // Potions and spells use only Data1. The other fields are zeroed so that nothing from a former
    // type, such as a weapon's damage, stays behind.
    if (Potion(t) || t == ITEM_TYPE_SPELL) {
        r.Data1 = static_cast<int16_t>(Potion(t) ? scrlVitalMod->value() : std::max(cmbSpell->currentIndex(), 0));
        r.Data2 = r.Data3 = r.ArrowData = 0;
    }
    if (t == ITEM_TYPE_KEY)
        r.Data1 = chkUnlockAll->isChecked() ? 1 : 0;
    if (t == ITEM_TYPE_WARP) {
        r.Data1 = static_cast<int16_t>(scrlMapNum->value());
        r.Data2 = static_cast<int16_t>(scrlMapX->value());
        r.Data3 = static_cast<int16_t>(scrlMapY->value());
    }
}

void FrmItemEditor::Opened()
{
    // Fill has already drawn the preview once; from now on the timer repeats it from the chosen
    // cell.
    tmrPic->start();
}

void FrmItemEditor::Closing()
{
    tmrPic->stop();
}

// EditorIndex must be set before this call, as it alone decides which item is opened.
void ItemEditorInit()
{
    frmItemEditor()->Open(EditorIndex);
}

} // namespace ov
