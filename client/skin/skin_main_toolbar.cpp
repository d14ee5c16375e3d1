// LoadSkin's toolbar stage of the main window: the inventory button's picture
// and place, the click areas of the other toolbar buttons over the window's
// background, the HP bar and the HP and SP texts, and the shop's repair button.
#include "skin/skin_main_window.h"

#include "gameplay/frm_ov.h"
#include "skin/skin_values.h"

namespace ov {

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

} // namespace ov
