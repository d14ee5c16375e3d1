// The character list and character creation panels.
#include "menus/menu_chars.h"

#include "core/database.h"
#include "core/fixed_text.h"
#include "core/globals.h"
#include "core/server_state.h"
#include "core/tables.h"
#include "menus/frm_menu.h"
#include "menus/menu_boxes.h"
#include "menus/menu_state.h"
#include "net/connection.h"
#include "platform/msgbox.h"
#include "platform/ui/controls.h"
#include "platform/win1252.h"
#include "skin/skin_values.h"

#include <QSignalBlocker>

#include <utility>

namespace ov {
namespace {

void Say(const std::string &text)
{
    MsgBox(text, vbOKOnly, GameName);
}

// The row the list's buttons act on; says so when none is selected.
bool RowSelected()
{
    // CharSlot counts from 1, with 0 for no selection, while the label arrays count from 0.
    if (CharSlot >= 1 && CharSlot <= 3)
        return true;
    Say("Please select a character slot first.");
    return false;
}

bool RowIsFree(int32_t row)
{
    // The row is not checked here and must be 1 to 3, so callers run RowSelected first. A slot
    // counts as free by its caption alone, which ties this test to what ShowCharRow wrote.
    return WholeText(frmMenu()->lblCharName[static_cast<size_t>(row - 1)]) == QLatin1String(kFreeSlot);
}

void Caption(const std::array<ClickLabel *, 3> &text, const std::array<ClickLabel *, 3> &shadow, int index,
             const std::string &caption)
{
    const QString q = FromAnsi(caption);
    // Label and shadow must receive the same text, or the shadow would show through as different
    // words.
    SetFittedText(text[static_cast<size_t>(index)], q);
    SetFittedText(shadow[static_cast<size_t>(index)], q);
}

} // namespace

void ShowCharRow(int index, const CharRow &row)
{
    // Takes an index from 0, not a row from 1: row 3 is index 2.
    if (index < 0 || index > 2)
        return;
    FrmMenu *m = frmMenu();
    // A free slot yields empty text without the prefix, so nothing of a former character stays on
    // the row. A taken slot with level 12 gives "Level 12".
    auto text = [&](const std::string &prefix, const std::string &value) {
        return row.taken ? prefix + value : std::string();
    };
    Caption(m->lblCharName, m->lblCharNameBG, index, row.taken ? row.name : std::string(kFreeSlot));
    Caption(m->lblCharacterLevel, m->lblCharacterLevelBG, index, text("Level ", row.level));
    Caption(m->lblCharacterClass, m->lblCharacterClassBG, index, text("", row.className));
    // The sprite label has no shadow partner, so it is set directly.
    m->lblSprite[static_cast<size_t>(index)]->setText(FromAnsi(text("", row.sprite)));
    Caption(m->lblCharacterStrength, m->lblCharacterStrengthBG, index, text("STR: ", row.str));
    Caption(m->lblCharacterDefense, m->lblCharacterDefenseBG, index, text("DEF: ", row.def));
    Caption(m->lblCharacterSpeed, m->lblCharacterSpeedBG, index, text("SPEED: ", row.speed));
    Caption(m->lblCharacterMagi, m->lblCharacterMagiBG, index, text("MAGI: ", row.magi));
}

void SelectCharRow(int32_t row)
{
    ShapeBox *shape = frmMenu()->shpCharSelect;
    // Any row outside 1 to 3 clears the selection, after which the list's buttons refuse to act.
    if (row < 1 || row > 3) {
        CharSlot = 0;
        shape->hide();
        return;
    }
    CharSlot = row;
    // Row 2 puts the highlight 1200 twips below CharSelectTop. HighlightRow compares against the
    // same sum, so both must change together.
    SetTop(shape, CharSelectTop + kCharRowOffset[row - 1], Scale::Twips);
    shape->show();
}

int32_t HighlightRow()
{
    // Reads the shape's place, not CharSlot. SelectCharRow(0) hides the shape without moving it,
    // so this is no test for whether a slot is selected.
    const double top = GetTop(frmMenu()->shpCharSelect, Scale::Twips);
    for (int32_t r = 1; r <= 3; ++r)
        if (top == CharSelectTop + kCharRowOffset[r - 1])
            return r;
    return 0;
}

void MakeDefaultCharacter(int32_t row)
{
    // An invalid row leaves the present selection alone, where SelectCharRow would clear it.
    if (row < 1 || row > 3)
        return;
    SelectCharRow(row);
    MsgBox("Default Character set to " + std::to_string(row), vbOKOnly, kProgramTitle);
    PutSetting("DefaultCharacter", std::to_string(row));
}

void UseCharacter()
{
    if (!RowSelected())
        return;
    // Safe to index only after RowSelected has confirmed the range.
    if (RowIsFree(CharSlot)) {
        Say("You must select a character that already exists!");
        return;
    }
    MenuState(maUseChar);
}

void NewCharacter()
{
    if (!RowSelected())
        return;
    if (!RowIsFree(CharSlot)) {
        Say(ToAnsi(WholeText(frmMenu()->lblCharName[static_cast<size_t>(CharSlot - 1)])) + " is already in that spot!");
        return;
    }
    // Asks for the class list first. CharSlot keeps the chosen slot until CreateCharacter's
    // request sends it.
    MenuState(maGetClasses);
}

void DeleteCharacter()
{
    if (!RowSelected())
        return;
    // Only an explicit Yes sends the request; MenuState then takes the slot from CharSlot.
    if (MsgBox("Are you sure you wish to delete this character?", vbYesNo, GameName) == vbYes)
        MenuState(maDelChar);
}

void LeaveCharacterList()
{
    // Ended before the connection closes, so the resend timer does not take the closing for a lost
    // connection.
    EndMenuWait();
    CloseConnection();
    FrmMenu *m = frmMenu();
    m->picChars->hide();
    // The menu window itself stays open; only its panel and title change.
    m->picLogin->show();
    m->setWindowTitle(FromAnsi(GameName + " (Login)"));
}

int32_t FindClassIndex(std::string_view entry)
{
    const std::string wanted = TrimText(entry);
    // MAX_CLASSES itself is included. Has comes first so that only classes present in the table
    // are compared, and of two equal names the lower index wins. The answer 0 means either class 0
    // or no match.
    for (int32_t k = 0; k <= MAX_CLASSES; ++k)
        if (Class.Has(k) && std::as_const(Class)[k].Name.Trimmed() == wanted)
            return k;
    return 0;
}

std::string SignedText(int64_t value)
{
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

void ShowClassValues(int32_t classIndex)
{
    // An index absent from the table shows the values of a default record and does not add a
    // class.
    const ClassRec c = Class.Has(classIndex) ? Class[classIndex] : ClassRec{};
    FrmMenu *m = frmMenu();
    const std::pair<ClickLabel *, int64_t> values[] = {
        {m->lblHP, c.MaxHP},   {m->lblMP, c.MaxMP},       {m->lblSP, c.MaxSP},   {m->lblSTR, c.STR},
        {m->lblDEF, c.DEF},    {m->lblSPEED, c.SPEED},    {m->lblMAGI, c.MAGI},  {m->lblNewSprite, c.Sprite},
    };
    for (const auto &[label, value] : values)
        label->setText(QString::fromStdString(SignedText(value)));
}

void cmbClass_Click()
{
    QComboBox *list = frmMenu()->cmbClass;
    // The index is -1 while nothing is selected, as in an empty list.
    if (list->currentIndex() < 0)
        return;
    // The class is found by name because list positions can differ from class numbers: if only
    // classes 0 and 2 have names, the second entry is class 2.
    ShowClassValues(FindClassIndex(ToAnsi(list->currentText())));
}

void CreateCharacter()
{
    FrmMenu *m = frmMenu();
    const std::string name = TrimText(BoxText(m->txtCharName));
    if (name.empty()) {
        Say("Your character name can not be blank.");
        return;
    }
    // This also keeps out the two bytes that HasFieldBytes looks for, so no separate test is
    // needed.
    if (HasHighAscii(name)) {
        Say("You cannot use high ascii chars in your name, please reenter.");
        SetBoxText(m->txtCharName, "");
        return;
    }
    // The slot goes out with the request, so one must still be selected at this point.
    if (!RowSelected())
        return;
    MenuState(maAddChar);
}

void LeaveCharacterCreation()
{
    FrmMenu *m = frmMenu();
    // Connection and CharSlot stay as they are, so the same slot is still selected in the list.
    m->picNewCharacter->hide();
    m->picChars->show();
}

void RefreshStatNames()
{
    FrmMenu *m = frmMenu();
    m->lblSTR2->setText(FromAnsi(StatName1 + ":"));
    m->lblDEF2->setText(FromAnsi(StatName2 + ":"));
    m->lblSPEED2->setText(FromAnsi(StatName3 + ":"));
    m->lblMAGI2->setText(FromAnsi(StatName4 + ":"));
}

void RefreshClassList()
{
    QComboBox *list = frmMenu()->cmbClass;
    {
        // Signals stay blocked while the list is rebuilt, so a half-filled list triggers no
        // handler. The block ends with this scope, and the values are then refreshed once by the
        // explicit call below.
        const QSignalBlocker quiet(list);
        list->clear();
        // Read through the constant table: a class the server never sent
        // reads as empty without being made.
        const auto &classes = Class;
        for (int32_t k = 0; k <= MAX_CLASSES; ++k)
            if (classes.Has(k) && HasLetters(classes[k].Name.Raw()))
                list->addItem(FromAnsi(classes[k].Name.Trimmed()));
        if (list->count() > 0)
            list->setCurrentIndex(0);
    }
    // The values shown are those of the class the list selects.
    if (list->count() > 0)
        cmbClass_Click();
    else
        ShowClassValues(0);
}

} // namespace ov
