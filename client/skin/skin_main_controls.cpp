// LoadSkin's stages that place the main window's controls from key groups: the
// toolbar, the HP bar and texts and the shop's repair button; then, in the order
// of their steps, the vital and experience labels and the MP bar on the window
// (pixels), the durability labels, equipment slots and online list of the
// equipment and online panels and the statistics labels (twips inside), the
// shop window's labels (pixels inside), the switches that hide or show some of
// them, and the chat tabs' places.
#include "skin/skin_main_window.h"

#include "gameplay/frm_ov.h"
#include "skin/skin_values.h"

#include <string>

namespace ov {
namespace {

void OnWindow(QWidget *c, const char *prefix, int guardStep)
{
    PlaceKeyGroup(c, "MAIN", prefix, guardStep, Scale::Pixels, GroupKeys::PlaceAndSize);
}

void InPanel(QWidget *c, const char *prefix, int guardStep, GroupKeys keys)
{
    PlaceKeyGroup(c, "MAIN", prefix, guardStep, Scale::Twips, keys);
}

void InShop(QWidget *c, const char *prefix, int guardStep)
{
    PlaceKeyGroup(c, "MAIN", prefix, guardStep, Scale::Pixels, GroupKeys::PlaceOnly);
}

// The online list is drawn with its border only when the switch reads 1.
void OnlineListBorder(FrmOV *ov)
{
    Step(945);
    if (!SkinHas("MAIN", "OnlineListBorder"))
        return;
    Step(946);
    if (SkinNumber("MAIN", "OnlineListBorder") == 1) {
        Step(947);
        SetBorderStyle(ov->lstPlayers, 1);
    } else {
        Step(949);
        SetBorderStyle(ov->lstPlayers, 0);
    }
}

void ShowPK(FrmOV *ov)
{
    Step(988);
    if (!SkinHas("MAIN", "ShowPK"))
        return;
    Step(989);
    if (SkinNumber("MAIN", "ShowPK") == 1) {
        Step(990);
        ov->lblPK->setVisible(true);
    }
}

// A switch acts on its key's presence alone, whatever its text.
void HideSwitches(FrmOV *ov)
{
    Step(999);
    if (SkinHas("MAIN", "HideSP")) {
        Step(1000);
        ov->lblSP->setVisible(false);
        Step(1001);
        ov->lblSPPercent->setVisible(false);
    }
    Step(1004);
    if (SkinHas("MAIN", "HideHPPic")) {
        Step(1005);
        ov->picHP->setVisible(false);
    }
    Step(1008);
    if (SkinHas("MAIN", "HideMPPic")) {
        Step(1009);
        ov->picMP->setVisible(false);
    }
}

// Each slot has its own four keys; every slot reports the same steps.
void EquipmentSlots(FrmOV *ov)
{
    Step(1012);
    for (int i = 0; i < 6; ++i) {
        const std::string prefix = "Equip" + std::to_string(i);
        Step(1013);
        if (SkinHas("MAIN", prefix + "Top")) {
            PictureForm *slot = ov->picEquip[static_cast<size_t>(i)];
            Step(1014);
            SetTop(slot, SkinPlace("MAIN", prefix + "Top"), Scale::Twips);
            Step(1015);
            SetLeft(slot, SkinPlace("MAIN", prefix + "Left"), Scale::Twips);
            Step(1016);
            SetHeight(slot, SkinPlace("MAIN", prefix + "Height"), Scale::Twips);
            Step(1017);
            SetWidth(slot, SkinPlace("MAIN", prefix + "Width"), Scale::Twips);
        }
        Step(1019);
    }
}

// The second stat-point label: shown on the switch's presence, placed by its
// group, all under one step.
void SecondPointsLabel(FrmOV *ov)
{
    Step(1076);
    if (SkinHas("MAIN", "ShowPointsInStats"))
        ov->lblPoints2->setVisible(true);
    PlaceKeyGroup(ov->lblPoints2, "MAIN", "Points2", 1076, Scale::Twips, GroupKeys::PlaceAndSize, true);
}

// Every skin places the five tabs; the admin tab shows only once an admin line
// arrives.
void ChatTabs(FrmOV *ov)
{
    struct Tab {
        QWidget *tab;
        const char *top, *left;
    };
    const Tab tabs[] = {
        {ov->tabDefaultChat, "DefaultChatTop", "DefaultChatLeft"},
        {ov->tabMapChat, "MapChatTop", "MapChatLeft"},
        {ov->tabGlobalChat, "GlobalChatTop", "GlobalChatLeft"},
        {ov->tabGuildChat, "GuildChatTop", "GuildChatLeft"},
        {ov->tabAdminChat, "AdminChatTop", "AdminChatLeft"},
    };
    int step = 1085;
    for (const Tab &t : tabs) {
        Step(step++);
        SetTop(t.tab, SkinPlace("MAIN", t.top), Scale::Pixels);
        Step(step++);
        SetLeft(t.tab, SkinPlace("MAIN", t.left), Scale::Pixels);
    }
    Step(1095);
    ov->tabAdminChat->setVisible(false);
}

} // namespace

void LoadToolbarSkin()
{
    FrmOV *ov = frmOV();

    // The inventory button alone may have a picture: the key holds the rest of
    // its path after the skin folder, extension included.
    Step(772);
    if (SkinHas("MAIN", "InvButtonPic")) {
        Step(773);
        ov->imgInventory->SetPicture(SkinFilePicture(SkinGet("MAIN", "InvButtonPic")));
    }
    Step(776);
    SetTop(ov->imgInventory, SkinPlace("MAIN", "InvButtonTop"), Scale::Pixels);
    Step(777);
    SetLeft(ov->imgInventory, SkinPlace("MAIN", "InvButtonLeft"), Scale::Pixels);
    Step(779);
    if (SkinHas("MAIN", "InvButtonHeight")) {
        Step(780);
        SetHeight(ov->imgInventory, SkinPlace("MAIN", "InvButtonHeight"), Scale::Pixels);
        Step(781);
        SetWidth(ov->imgInventory, SkinPlace("MAIN", "InvButtonWidth"), Scale::Pixels);
    }

    struct Group {
        QWidget *control;
        const char *section;
        const char *prefix;
        int guardStep;
    };
    const Group groups[] = {
        {ov->imgWorn, "MAIN", "EquipButton", 784},      {ov->imgWeb, "MAIN", "WebButton", 791},
        {ov->imgOpenPM, "MAIN", "PMButton", 798},       {ov->imgGuild, "MAIN", "GuildButton", 805},
        {ov->imgOnlineList, "MAIN", "OnlineButton", 812}, {ov->imgOptions, "MAIN", "OptionsButton", 819},
        {ov->imgQuit, "MAIN", "QuitButton", 826},       {ov->imgStats, "MAIN", "StatsButton", 833},
        {ov->imgSecurity, "MAIN", "ResyncButton", 840}, {ov->imgSpells, "MAIN", "SpellsButton", 847},
        {ov->imgTrain, "MAIN", "TrainButton", 854},     {ov->imgTrade, "MAIN", "TradeButton", 861},
        {ov->picHP, "MAIN", "HPPic", 868},              {ov->lblHP, "MAIN", "HP", 875},
        {ov->lblSP, "MAIN", "SP", 889},
        // Inside the shop window, which measures in pixels too; its keys are in [Trade].
        {ov->imgFix, "Trade", "Fix", 896},
    };
    for (const Group &g : groups)
        PlaceKeyGroup(g.control, g.section, g.prefix, g.guardStep, Scale::Pixels, GroupKeys::PlaceAndSize);
}

void LoadPanelControlsSkin()
{
    FrmOV *ov = frmOV();
    OnWindow(ov->lblSPPercent, "SPPercent", 903);

    InPanel(ov->lblWepDur, "WepDur", 910, GroupKeys::PlaceAndSize);
    InPanel(ov->lblArmorDur, "ArmorDur", 917, GroupKeys::PlaceAndSize);
    InPanel(ov->lblHelmDur, "HelmDur", 924, GroupKeys::PlaceAndSize);
    InPanel(ov->lblShieldDur, "ShieldDur", 931, GroupKeys::PlaceAndSize);
    InPanel(ov->lstPlayers, "OnlineList", 938, GroupKeys::PlaceAndSize);
    OnlineListBorder(ov);
    InPanel(ov->lblLvl, "Level", 953, GroupKeys::PlaceOnly);
    InPanel(ov->lblSTR, "Str", 958, GroupKeys::PlaceOnly);
    InPanel(ov->lblDEF, "Def", 963, GroupKeys::PlaceOnly);
    InPanel(ov->lblSPEED, "Speed", 968, GroupKeys::PlaceOnly);
    InPanel(ov->lblMAGI, "Magi", 973, GroupKeys::PlaceOnly);
    InPanel(ov->lblBlock, "Block", 978, GroupKeys::PlaceOnly);
    InPanel(ov->lblCrit, "Crit", 983, GroupKeys::PlaceOnly);
    ShowPK(ov);
    InPanel(ov->lblPK, "PK", 994, GroupKeys::PlaceOnly);

    HideSwitches(ov);
    EquipmentSlots(ov);

    // A hidden bar picture is still placed.
    OnWindow(ov->picMP, "MPPic", 1021);
    OnWindow(ov->lblMP, "MP", 1028);
    OnWindow(ov->lblMPPercent, "MPPercent", 1035);

    InShop(ov->lblStats, "ItemStats", 1042);
    InShop(ov->lblTradeCancel, "TradeCancel", 1047);
    InShop(ov->lblShopName, "ShopName", 1052);

    OnWindow(ov->lblHPPercent, "HPPercent", 1057);
    OnWindow(ov->lblExp, "Exp", 1064);
    OnWindow(ov->lblPoints, "Points", 1071);
    SecondPointsLabel(ov);
    OnWindow(ov->lblTNL, "TNL", 1078);

    ChatTabs(ov);
}

} // namespace ov
