// LoadMenuSkin, first half: the remembered login, the menu font colour on the
// login and character-row labels, and the places of the account panels'
// boxes and buttons from skin.ini [Menu].
#include "skin/skin_menu.h"

#include "core/database.h"
#include "core/player_accessors.h"
#include "menus/frm_menu.h"
#include "menus/menu_accounts.h"
#include "menus/menu_boxes.h"
#include "menus/menu_state.h"
#include "skin/skin_loader.h"
#include "skin/skin_values.h"

namespace ov {

// Turns rows of skin keys into positions and sizes, in twips throughout, and lays out the login
// and account panels with them. A row built by TLHW, LTHW, LT and + goes through ApplyKeys, which
// hands each key's value to SetProp under the next step number; ApplyGuardedKeys does so only when
// one chosen key exists. CopyGeometry reads what a control holds at that moment, so a button must
// be placed before others copy it. LoadMenuAccountSkin runs the stages in step order and only
// reads the shared colour parts, which must already hold the menu font colour.
void SetProp(QWidget *control, Prop prop, double twips)
{
    switch (prop) {
    case Prop::Left: SetLeft(control, twips, Scale::Twips); break;
    case Prop::Top: SetTop(control, twips, Scale::Twips); break;
    case Prop::Height: SetHeight(control, twips, Scale::Twips); break;
    case Prop::Width: SetWidth(control, twips, Scale::Twips); break;
    }
}

double GetProp(const QWidget *control, Prop prop)
{
    switch (prop) {
    case Prop::Left: return GetLeft(control, Scale::Twips);
    case Prop::Top: return GetTop(control, Scale::Twips);
    case Prop::Height: return GetHeight(control, Scale::Twips);
    case Prop::Width: return GetWidth(control, Scale::Twips);
    }
    // Reached only by a value outside the four properties; SetProp ignores such a value.
    return 0;
}

KeyRow TLHW(const std::string &prefix, QWidget *control)
{
    return {{prefix + "Top", control, Prop::Top},
            {prefix + "Left", control, Prop::Left},
            {prefix + "Height", control, Prop::Height},
            {prefix + "Width", control, Prop::Width}};
}

// Differs from TLHW only in order, which decides the step each key runs under: for CharCancel from
// 1340, Left is 1340 and Top 1341.
KeyRow LTHW(const std::string &prefix, QWidget *control)
{
    return {{prefix + "Left", control, Prop::Left},
            {prefix + "Top", control, Prop::Top},
            {prefix + "Height", control, Prop::Height},
            {prefix + "Width", control, Prop::Width}};
}

KeyRow LT(const std::string &prefix, QWidget *control)
{
    return {{prefix + "Left", control, Prop::Left}, {prefix + "Top", control, Prop::Top}};
}

// Appends to its own copy of a, so a named row on the left stays unchanged. Operand order is step
// order: the Name, ChangePass and PassConfirm pairs from 1331 give six keys, PassConfirmTop last
// at 1336.
KeyRow operator+(KeyRow a, const KeyRow &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void ApplyKeys(const char *section, const KeyRow &keys, int firstStep)
{
    int step = firstStep;
    for (const KeyToProp &k : keys) {
        Step(step++);
        SetProp(k.control, k.prop, SkinPlace(section, k.key));
    }
}

// Only the guard is tested, without a step of its own; once it is there, the whole row is read.
// False means no property was touched, so the caller may fall back to CopyGeometry.
bool ApplyGuardedKeys(const char *section, const char *guard, const KeyRow &keys, int firstStep)
{
    if (!SkinHas(section, guard))
        return false;
    ApplyKeys(section, keys, firstStep);
    return true;
}

// A one-time copy that takes four step numbers, 1376 to 1379 for imgChangeTcp; later changes to
// source do not follow.
void CopyGeometry(QWidget *target, const QWidget *source, int firstStep)
{
    int step = firstStep;
    for (Prop p : {Prop::Top, Prop::Left, Prop::Height, Prop::Width}) {
        Step(step++);
        SetProp(target, p, GetProp(source, p));
    }
}

// Holds no colour of its own: once SplitColour is given another key, as CharacterList does for the
// highlight, this returns that colour.
QColor MenuFontColour()
{
    return ColourOfParts();
}

namespace {

constexpr const char *kMenu = "Menu";

void RememberedLogin(FrmMenu *m)
{
    Step(1280);
    SetTypingColour(m->txtLogin, MenuFontColour());
    Step(1285);
    SetTypingColour(m->txtPassword, MenuFontColour());
    Step(1286);
    FillRememberedLogin(); // start-up fills them again, should this load fail before here
}

void LabelColours(FrmMenu *m)
{
    Step(1290);
    SetForeColor(m->lblRememberPass, MenuFontColour());
    for (size_t k = 0; k < 3; ++k) {
        // The steps repeat for each of the three rows, so 1293 to 1299 tell the label but not the
        // row.
        const std::pair<ClickLabel *, int> labels[] = {
            {m->lblCharName[k], 1293},          {m->lblCharacterClass[k], 1294},
            {m->lblCharacterLevel[k], 1295},    {m->lblCharacterStrength[k], 1296},
            {m->lblCharacterSpeed[k], 1297},    {m->lblCharacterMagi[k], 1298},
            {m->lblCharacterDefense[k], 1299},
        };
        for (const auto &[label, step] : labels) {
            Step(step);
            SetForeColor(label, MenuFontColour());
        }
    }
}

// The check box sits 200 twips left of its label and 60 twips lower.
void RememberPlace(FrmMenu *m)
{
    // The Left key guards both; RememberPassTop is then read untested. With Left 1000 and Top 500
    // the box goes to 800, 560 and the label to 1000, 500.
    if (!SkinHas(kMenu, "RememberPassLeft"))
        return;
    Step(1303);
    SetLeft(m->chkSavePass, static_cast<float>(SkinNumber(kMenu, "RememberPassLeft") - 200), Scale::Twips);
    Step(1304);
    SetLeft(m->lblRememberPass, SkinPlace(kMenu, "RememberPassLeft"), Scale::Twips);
    Step(1305);
    SetTop(m->chkSavePass, static_cast<float>(SkinNumber(kMenu, "RememberPassTop") + 60), Scale::Twips);
    Step(1306);
    // Taken back from the box and not from the key, so the box's top must be set first.
    SetTop(m->lblRememberPass, GetTop(m->chkSavePass, Scale::Twips) - 60, Scale::Twips);
}

// A row's guard is its first key: Left for LTHW and LT rows, Top for TLHW rows. A skin that gives
// only CharCancelTop leaves that button as it was. Where boxes share a row, the first one's Left
// key decides for all of them.
void AccountPanels(FrmMenu *m)
{
    ApplyGuardedKeys(kMenu, "DeleteLoginLeft",
                     LT("DeleteLogin", m->txtDeleteLogin) + LT("DeletePass", m->txtDeletePassword), 1310);
    ApplyGuardedKeys(kMenu, "NewLeft", LT("New", m->txtNew) + LT("NewPass", m->txtNewPass), 1317);
    ApplyGuardedKeys(kMenu, "IPLeft", LT("IP", m->txtIP) + LT("Port", m->txtPort), 1324);
    ApplyGuardedKeys(kMenu, "NameLeft",
                     LT("Name", m->txtName) + LT("ChangePass", m->txtPass) + LT("PassConfirm", m->txtAccountPass),
                     1331);
    ApplyGuardedKeys(kMenu, "CharCancelLeft", LTHW("CharCancel", m->imgCharCancel), 1340);
    ApplyGuardedKeys(kMenu, "DelCharLeft", LTHW("DelChar", m->imgDelChar), 1347);
    ApplyGuardedKeys(kMenu, "NewCharLeft", LTHW("NewChar", m->imgNewChar), 1354);
    ApplyGuardedKeys(kMenu, "UseCharLeft", LTHW("UseChar", m->imgUseChar), 1361);
    // The login panel's boxes and buttons are required; other buttons copy them.
    ApplyKeys(kMenu, LT("Login", m->txtLogin) + LT("Pass", m->txtPassword), 1367);
    ApplyKeys(kMenu, TLHW("Send", m->imgConnect), 1371);
    CopyGeometry(m->imgChangeTcp, m->imgConnect, 1376);
    CopyGeometry(m->imgChange, m->imgConnect, 1381);
    ApplyKeys(kMenu, TLHW("Cancel", m->imgLoginCancel), 1386);
    // The button's own keys win, at 1397 to 1400; without the guard it takes the login panel's
    // Cancel geometry at 1392 to 1395.
    if (!ApplyGuardedKeys(kMenu, "DeleteAccountCancelTop",
                          TLHW("DeleteAccountCancel", m->imgDeleteAccountCancel), 1397))
        CopyGeometry(m->imgDeleteAccountCancel, m->imgLoginCancel, 1392);
    if (!ApplyGuardedKeys(kMenu, "DeleteAccountSendTop", TLHW("DeleteAccountSend", m->imgDeleteAccount), 1411))
        CopyGeometry(m->imgDeleteAccount, m->imgConnect, 1405);
    ApplyGuardedKeys(kMenu, "FixCancelLeft", LTHW("FixCancel", m->imgFixCancel), 1418);
    ApplyGuardedKeys(kMenu, "FixItLeft", LTHW("FixIt", m->imgFixIt), 1425);
    ApplyGuardedKeys(kMenu, "FixItemLeft", LT("FixItem", m->cmbItem), 1432);
    // PanelButtons may later replace the top, left and height from the TrainCancel keys, but the
    // width stays the one copied here.
    CopyGeometry(m->imgTrainCancel, m->imgLoginCancel, 1436);
    CopyGeometry(m->imgIPCancel, m->imgLoginCancel, 1441);
    if (!ApplyGuardedKeys(kMenu, "ChangePassCancelTop", TLHW("ChangePassCancel", m->imgCancel), 1452))
        CopyGeometry(m->imgCancel, m->imgLoginCancel, 1447);
    if (!ApplyGuardedKeys(kMenu, "ChangePassSendTop", TLHW("ChangePassSend", m->imgChange), 1464))
        CopyGeometry(m->imgChange, m->imgConnect, 1459);
}

} // namespace

// Must run before LoadMenuCharacterSkin, whose fallbacks copy imgConnect and imgLoginCancel as
// AccountPanels leaves them.
void LoadMenuAccountSkin()
{
    FrmMenu *m = frmMenu();
    RememberedLogin(m);
    LabelColours(m);
    RememberPlace(m);
    AccountPanels(m);
}

} // namespace ov
