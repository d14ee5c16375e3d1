// LoadMenuSkin, second half: the training, new-account, new-character and
// credits buttons, the new-character switches, the typing colours and the
// server address, fixed starting values, the connecting window's status line
// and the character list's colour and places.
#include "core/database.h"
#include "menus/frm_menu.h"
#include "menus/frm_send_get_data.h"
#include "menus/menu_boxes.h"
#include "menus/menu_state.h"
#include "platform/win1252.h"
#include "skin/skin_menu.h"
#include "skin/skin_values.h"

namespace ov {
namespace {

// Finishes the menu's layout on top of LoadMenuAccountSkin, whose imgConnect and imgLoginCancel
// are the fallback for the new-account buttons. Guarded rows of keys place what the skin names,
// switches equal to 1 hide parts of the new-character panel, and the boxes get their colours and
// starting values. CharacterList must follow TypingColours, because it can overwrite the shared
// colour parts that MenuFontColour reads. It also adds an offset to the rows' present tops, so a
// second run on the same window adds it again.
constexpr const char *kMenu = "Menu";

void PanelButtons(FrmMenu *m)
{
    // The training buttons have no Width key.
    ApplyGuardedKeys(kMenu, "TrainCancelTop",
                     {{"TrainCancelTop", m->imgTrainCancel, Prop::Top},
                      {"TrainCancelLeft", m->imgTrainCancel, Prop::Left},
                      {"TrainCancelHeight", m->imgTrainCancel, Prop::Height}},
                     1471);
    // Unlike imgTrainCancel, whose width was copied from imgLoginCancel in AccountPanels, imgTrain
    // keeps whatever width it already had.
    ApplyGuardedKeys(kMenu, "TrainTop",
                     {{"TrainTop", m->imgTrain, Prop::Top},
                      {"TrainLeft", m->imgTrain, Prop::Left},
                      {"TrainHeight", m->imgTrain, Prop::Height}},
                     1477);
    // Just one of two step ranges runs: 1489 to 1492 for the button's own keys, or 1484 to 1487
    // for the copy.
    if (!ApplyGuardedKeys(kMenu, "NewAccountCancelTop", TLHW("NewAccountCancel", m->imgNewCancel), 1489))
        CopyGeometry(m->imgNewCancel, m->imgLoginCancel, 1484);
    if (!ApplyGuardedKeys(kMenu, "NewAccountSendTop", TLHW("NewAccountSend", m->imgNew), 1501))
        CopyGeometry(m->imgNew, m->imgConnect, 1496);
    ApplyGuardedKeys(kMenu, "AddCharTop", TLHW("AddChar", m->imgAddChar), 1508);
    // Top comes first here, unlike in LT, so the guard is again the row's first key: CharNameTop
    // runs at 1515 and CharNameLeft at 1516.
    const auto topLeft = [](const std::string &prefix, QWidget *c) {
        return KeyRow{{prefix + "Top", c, Prop::Top}, {prefix + "Left", c, Prop::Left}};
    };
    ApplyGuardedKeys(kMenu, "CharNameTop", topLeft("CharName", m->txtCharName), 1515);
    ApplyGuardedKeys(kMenu, "STRTop", topLeft("STR", m->lblSTR), 1520);
    ApplyGuardedKeys(kMenu, "DEFTop", topLeft("DEF", m->lblDEF), 1525);
    ApplyGuardedKeys(kMenu, "SPEEDTop", topLeft("SPEED", m->lblSPEED), 1530);
    ApplyGuardedKeys(kMenu, "MAGITop", topLeft("MAGI", m->lblMAGI), 1535);
}

// A switch acts when present and equal to 1; a value that is no number fails.
bool SwitchOn(const char *key, int step)
{
    if (!SkinHas(kMenu, key))
        return false;
    // Reported before the value is read, so a failing read counts under this step; an absent key
    // reports none.
    Step(step);
    return SkinNumber(kMenu, key) == 1;
}

// Each control takes one step, or two with disable: the two gender buttons use 1548 to 1551, the
// six vital labels 1557 to 1562.
void HideControls(std::initializer_list<QWidget *> controls, int firstStep, bool disable)
{
    int step = firstStep;
    for (QWidget *c : controls) {
        if (disable) {
            Step(step++);
            c->setEnabled(false);
        }
        Step(step++);
        c->setVisible(false);
    }
}

// These switches need the value 1, while the main window's Hide switches act on presence alone:
// HideClasses set to 0 leaves the class box as it is and does not show it again. Input controls
// are disabled as well as hidden; labels are only hidden.
void HideSwitches(FrmMenu *m)
{
    if (SwitchOn("HideClasses", 1540))
        HideControls({m->cmbClass}, 1541, true);
    if (SwitchOn("HideGenders", 1547))
        HideControls({m->optGender[0], m->optGender[1]}, 1548, true);
    if (SwitchOn("HideVitals", 1556))
        HideControls({m->lblHP, m->lblHP2, m->lblMP, m->lblMP2, m->lblSP, m->lblSP2}, 1557, false);
    if (SwitchOn("HideStatDesc", 1567))
        HideControls({m->lblSTR2, m->lblDEF2, m->lblSPEED2, m->lblMAGI2}, 1568, false);
}

void TypingColours(FrmMenu *m)
{
    // The numbers skip 1593 and 1598, which the loop uses for the two address texts.
    const std::pair<QTextEdit *, int> boxes[] = {
        {m->txtNew, 1587},         {m->txtNewPass, 1588},        {m->txtCharName, 1589}, {m->txtIP, 1592},
        {m->txtPort, 1597},        {m->txtDeleteLogin, 1601},    {m->txtDeletePassword, 1602},
        {m->txtName, 1603},        {m->txtPass, 1604},           {m->txtAccountPass, 1605},
    };
    for (const auto &[box, step] : boxes) {
        Step(step);
        SetTypingColour(box, MenuFontColour());
        // The server address boxes show what data.ini holds.
        if (box == m->txtIP) {
            Step(1593);
            SetBoxText(box, GetSetting("IP"));
        } else if (box == m->txtPort) {
            Step(1598);
            SetBoxText(box, GetSetting("Port"));
        }
    }
}

void StartingValues(FrmMenu *m)
{
    Step(1607);
    // Emptied first, so that a repeated load does not list "Main" twice.
    m->cmbStartTown->clear();
    Step(1608);
    m->cmbStartTown->addItem(QStringLiteral("Main"));
    Step(1609);
    m->cmbStartTown->setCurrentIndex(0);
    Step(1610);
    m->picNewCharacter->SetPicture(SkinPicture("\\NewChar"));
    Step(1616);
    m->cmbStat->setCurrentIndex(0);
}

void StatusLine()
{
    // Tested here and not through ApplyGuardedKeys, whose arguments are evaluated before its test:
    // frmSendGetData() would then be called even for a skin without these keys.
    if (!SkinHas("SendGetData", "StatusTop"))
        return;
    ApplyKeys("SendGetData", TLHW("Status", frmSendGetData()->lblStatus), 1620);
}

// Every row of the character list moves down by the skin's offset, and sideways
// to the skin's column; the highlight goes to the first row.
void CharacterList(FrmMenu *m)
{
    if (SkinHas(kMenu, "CharSelectionColor")) {
        Step(1627);
        // Replaces the shared colour parts, so from here on MenuFontColour would return the
        // highlight's colour.
        SplitColour(SkinGet(kMenu, "CharSelectionColor"));
        Step(1628);
        m->shpCharSelect->borderColor = ColourOfParts();
        m->shpCharSelect->update();
    }
    // This key decides for the whole move: without it the offset in CharSelectTop is not applied
    // either.
    if (!SkinHas(kMenu, "CharSelectionLeft"))
        return;
    const double b = CharSelectTop;
    Step(1633);
    // An absolute place, unlike the rows' relative one: with CharSelectTop at 100 the highlight's
    // top is 730, while a label at 400 moves to 500.
    SetTop(m->shpCharSelect, b + 630, Scale::Twips);
    const auto down = [b](QWidget *c, int step) {
        Step(step);
        SetTop(c, GetTop(c, Scale::Twips) + b, Scale::Twips);
    };
    // Uses two steps, the left edge at step and the top at step + 1, which is why the loops below
    // advance by 2.
    const auto column = [&down](QWidget *c, double left, int step) {
        Step(step);
        SetLeft(c, left, Scale::Twips);
        down(c, step + 1);
    };
    for (size_t k = 0; k < 3; ++k) {
        ClickLabel *name = m->lblCharName[k];
        Step(1635);
        SetLeft(name, SkinPlace(kMenu, "CharSelectionLeft"), Scale::Twips);
        down(name, 1636);
        // Read back from the label, so the other columns line up with the place it really took.
        const double left = GetLeft(name, Scale::Twips);
        column(m->lblCharNameBG[k], left, 1637);
        int step = 1639;
        // These areas and the highlight belong to no single row; each pass gives them the same
        // left edge again, since the three names share one key.
        for (ImageBox *area : {m->imgChar1, m->imgChar2, m->imgChar3}) {
            Step(step++);
            SetLeft(area, left, Scale::Twips);
        }
        Step(1642);
        // With the names at 1000 the highlight starts at 880.
        SetLeft(m->shpCharSelect, GetLeft(m->imgChar3, Scale::Twips) - 120, Scale::Twips);
        step = 1643;
        for (QWidget *c : {m->lblCharacterLevel[k], m->lblCharacterLevelBG[k], m->lblCharacterClass[k],
                           m->lblCharacterClassBG[k]}) {
            column(c, left, step);
            step += 2;
        }
        // Moves down only and keeps its left edge.
        down(m->lblSprite[k], 1652);
        step = 1653;
        for (QWidget *c : {m->lblCharacterStrength[k], m->lblCharacterStrengthBG[k], m->lblCharacterDefense[k],
                           m->lblCharacterDefenseBG[k]}) {
            // With left at 1000 this column starts at 2710 and the next one at 3790. The count
            // runs on through both loops, from 1653 to 1668.
            column(c, left + 1710, step);
            step += 2;
        }
        for (QWidget *c : {m->lblCharacterSpeed[k], m->lblCharacterSpeedBG[k], m->lblCharacterMagi[k],
                           m->lblCharacterMagiBG[k]}) {
            column(c, left + 2790, step);
            step += 2;
        }
    }
}

} // namespace

void LoadMenuCharacterSkin()
{
    FrmMenu *m = frmMenu();
    PanelButtons(m);
    HideSwitches(m);
    ApplyGuardedKeys(kMenu, "CreateCharCancelTop", TLHW("CreateCharCancel", m->imgCreateCharCancel), 1576);
    // Read without a guard, unlike the row before it, so the four Credits keys are expected in
    // every skin.
    ApplyKeys(kMenu, TLHW("Credits", m->imgCreditCancel), 1582);
    TypingColours(m);
    StartingValues(m);
    StatusLine();
    CharacterList(m);
}

} // namespace ov
