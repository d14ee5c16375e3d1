// LoadSkin's last main-window stage: the list colours of the main, private-
// message and account menu windows (with the guild buttons' faces and
// captions), the game name, the colours of the main window's labels and of the
// new-character panel, the chat boxes and entry line, and the chat tabs'
// pictures. Every key here is required.
#include "skin/skin_main_window.h"

#include "gameplay/frm_ov.h"
#include "menus/frm_menu.h"
#include "panels/frm_pm.h"
#include "platform/ui/color_button.h"
#include "skin/skin_values.h"


namespace ov {
namespace {

// The design height of the window's inside, for which ChatboxHeight is given.
constexpr double kDesignInsideHeight = 626;

struct Coloured {
    QWidget *control;
    int step;
};

// Each control converts the colour parts split last, so a malformed colour
// fails at the first control it colours.
void BackColours(std::initializer_list<Coloured> controls)
{
    for (const Coloured &c : controls) {
        Step(c.step);
        SetBackColor(c.control, ColourOfParts());
    }
}

void ForeColours(std::initializer_list<Coloured> controls)
{
    for (const Coloured &c : controls) {
        Step(c.step);
        SetForeColor(c.control, ColourOfParts());
    }
}

void ListColours(FrmOV *ov, FrmPM *pm, FrmMenu *m)
{
    Step(1097);
    SplitColour(SkinGet("GENERAL", "ListBackground"));
    BackColours({{ov->lstInv, 1098},        {ov->lstPlayers, 1099},   {ov->lstSpells, 1100},
                 {pm->cmbPlayerTo, 1101},   {pm->txtMSG, 1102},       {pm->txtSay, 1103},
                 {m->cmbClass, 1104},       {m->cmbStat, 1105},       {m->cmbItem, 1106},
                 {ov->cmdQuitGuild, 1107},  {ov->cmdInvite, 1108},    {ov->cmdPromote, 1109},
                 {ov->cmdDemote, 1110},     {ov->cmdDisgrace, 1111},  {m->optGender[0], 1113},
                 {m->optGender[1], 1114}});

    Step(1118);
    SplitColour(SkinGet("GENERAL", "ListForeground"));
    ForeColours({{ov->lstInv, 1119}, {ov->lstPlayers, 1120}, {ov->lstSpells, 1121}, {pm->cmbPlayerTo, 1122}});
    // The conversation box takes the colour for the text written from now on.
    Step(1123);
    pm->txtMSG->setTextColor(ColourOfParts());
    ForeColours({{pm->txtSay, 1124}, {m->cmbClass, 1125}, {m->cmbStat, 1126}, {m->cmbItem, 1127}});
    const std::pair<ColorButton *, int> guild[] = {
        {ov->cmdQuitGuild, 1129}, {ov->cmdInvite, 1130}, {ov->cmdPromote, 1131},
        {ov->cmdDemote, 1132},    {ov->cmdDisgrace, 1133}};
    for (const auto &[button, step] : guild) {
        Step(step);
        SetButtonForeColor(button, ColourOfParts());
    }
}

void GameName(FrmOV *ov)
{
    Step(1135);
    SplitColour(SkinGet("MAIN", "GameNameColor"));
    Step(1136);
    SetForeColor(ov->lblGameName, ColourOfParts());
    Step(1138);
    if (SkinNumber("MAIN", "GameNameVisible") == 0) {
        Step(1139);
        ov->lblGameName->setVisible(false);
    }
}

void LabelColours(FrmOV *ov, FrmMenu *m)
{
    Step(1143);
    SplitColour(FontColor);
    // The online count (lblOnline) is a panel's number like the statistics:
    // in their colour it reads on the panel's picture.
    ForeColours({{ov->lblTarget, 1144},   {ov->lblTarget2, 1145}, {ov->lblHP, 1146},      {ov->lblHPPercent, 1147},
                 {ov->lblMP, 1148},       {ov->lblMPPercent, 1149}, {ov->lblSP, 1150},    {ov->lblSPPercent, 1151},
                 {ov->lblExp, 1152},      {ov->lblTNL, 1153},     {ov->lblPoints, 1154},  {ov->lblPoints2, 1154},
                 {ov->lblSTR, 1155},      {ov->lblDEF, 1156},     {ov->lblSPEED, 1157},   {ov->lblMAGI, 1158},
                 {ov->lblCrit, 1159},     {ov->lblBlock, 1160},   {ov->lblPK, 1161},      {ov->lblLvl, 1162},
                 {ov->lblOnline, 1162},
                 {ov->lblCast, 1163},     {ov->lblForget, 1164},  {ov->lblDown, 1164},    {ov->lblUp, 1164},
                 {ov->lblSpellsCancel, 1165}});

    // Read again even when the main window has a colour of its own; the menu
    // skin goes on from these parts.
    Step(1166);
    SplitColour(SkinGet("GENERAL", "MainFontColor"));
    ForeColours({{m->optGender[0], 1168}, {m->optGender[1], 1169}, {m->lblSTR, 1170},  {m->lblDEF, 1171},
                 {m->lblSPEED, 1172},     {m->lblMAGI, 1173},     {m->lblHP, 1174},    {m->lblMP, 1175},
                 {m->lblSP, 1176},        {m->lblSTR2, 1177},     {m->lblDEF2, 1178},  {m->lblSPEED2, 1179},
                 {m->lblMAGI2, 1180},     {m->lblHP2, 1181},      {m->lblMP2, 1182},   {m->lblSP2, 1183}});
}

// The main chat box takes the skin's values; the other four copy what it then
// reports, so all five lie exactly on one another.
void ChatBoxes(FrmOV *ov)
{
    LineBox *const copies[] = {ov->txtAdminChat, ov->txtGlobalChat, ov->txtGuildChat, ov->txtMapChat};
    int step = 1186;
    Step(step++);
    SetLeft(ov->txtChat, SkinPlace("MAIN", "ChatboxLeft"), Scale::Pixels);
    for (LineBox *box : copies) {
        Step(step++);
        SetLeft(box, GetLeft(ov->txtChat, Scale::Pixels), Scale::Pixels);
    }
    Step(1191);
    SetLeft(ov->txtMSG, SkinPlace("MAIN", "ChatboxLeft"), Scale::Pixels);

    step = 1193;
    Step(step++);
    SetWidth(ov->txtChat, SkinPlace("MAIN", "ChatboxWidth"), Scale::Pixels);
    for (LineBox *box : copies) {
        Step(step++);
        SetWidth(box, GetWidth(ov->txtChat, Scale::Pixels), Scale::Pixels);
    }
    Step(1198);
    SetWidth(ov->txtMSG, SkinPlace("MAIN", "ChatboxWidth"), Scale::Pixels);

    step = 1200;
    Step(step++);
    SetTop(ov->txtChat, SkinPlace("MAIN", "ChatboxTop"), Scale::Pixels);
    for (LineBox *box : copies) {
        Step(step++);
        SetTop(box, GetTop(ov->txtChat, Scale::Pixels), Scale::Pixels);
    }
    Step(1205);
    SetTop(ov->txtMSG, SkinPlace("MAIN", "SayboxTop"), Scale::Pixels);

    // The boxes grow and shrink with the window's inside height.
    Step(1207);
    const float inside = static_cast<float>(GetHeight(ov, Scale::Pixels));
    const double height = SkinNumber("MAIN", "ChatboxHeight") + (inside - kDesignInsideHeight);
    SetHeight(ov->txtChat, static_cast<float>(height), Scale::Pixels);
    LineBox *const heightOrder[] = {ov->txtGlobalChat, ov->txtAdminChat, ov->txtGuildChat, ov->txtMapChat};
    step = 1208;
    for (LineBox *box : heightOrder) {
        Step(step++);
        SetHeight(box, GetHeight(ov->txtChat, Scale::Pixels), Scale::Pixels);
    }
}

// Every tab starts with its normal picture, the main chat's tab included.
void ChatTabPictures(FrmOV *ov)
{
    const std::pair<ImageBox *, const char *> tabs[] = {
        {ov->tabAdminChat, "\\Chat\\Admin_d"},   {ov->tabDefaultChat, "\\Chat\\Default_d"},
        {ov->tabGlobalChat, "\\Chat\\Global_d"}, {ov->tabGuildChat, "\\Chat\\Guild_d"},
        {ov->tabMapChat, "\\Chat\\Map_d"}};
    int step = 1213;
    for (const auto &[tab, picture] : tabs) {
        Step(step++);
        tab->SetPicture(SkinButtonPicture(picture));
    }
}

} // namespace

void LoadListColoursAndChatSkin()
{
    FrmOV *ov = frmOV();
    FrmPM *pm = frmPM();
    FrmMenu *m = frmMenu();
    ListColours(ov, pm, m);
    GameName(ov);
    LabelColours(ov, m);
    ChatBoxes(ov);
    ChatTabPictures(ov);
    Step(1218);
}

} // namespace ov
