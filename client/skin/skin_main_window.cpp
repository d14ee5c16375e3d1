// LoadSkin's main-window stretch and its first stage: the panels' pictures and
// places, the window's background and size, the game view, the shop window and
// the spell panel's list width. The first picture marks the end of the critical
// steps: up to it nothing of the skin is usable.
#include "skin/skin_main_window.h"

#include "gameplay/frm_ov.h"
#include "gameplay/window_shell.h"
#include "skin/skin_loader.h"
#include "skin/skin_values.h"

namespace ov {
namespace {

// A side panel takes its picture's size from now on.
void AutoSizeOn(PictureForm *panel)
{
    panel->autoSize = true;
    panel->resize(panel->PictureSize());
}

void SetPlace(QWidget *control, const char *topKey, const char *leftKey, int topStep)
{
    Step(topStep);
    SetTop(control, SkinPlace("MAIN", topKey), Scale::Pixels);
    Step(topStep + 1);
    SetLeft(control, SkinPlace("MAIN", leftKey), Scale::Pixels);
}

// The spell panel and the list inventory follow the skin's list width W; the
// labels under the spell list move by the change of width, in twips.
void ApplyListWidth(FrmOV *ov)
{
    const double w0 = GetWidth(ov->lstSpells, Scale::Twips);
    // A label's new left edge, kept at single precision.
    auto moved = [&](QWidget *label, double extra) {
        return static_cast<float>(GetLeft(label, Scale::Twips) - (w0 - SkinNumber("MAIN", "ListboxWidth")) + extra);
    };
    Step(725);
    SetLeft(ov->lblSpellsCancel, moved(ov->lblSpellsCancel, 75), Scale::Twips);
    Step(726);
    SetLeft(ov->lblForget, moved(ov->lblForget, 100), Scale::Twips);
    Step(727);
    SetWidth(ov->lstSpells, SkinPlace("MAIN", "ListboxWidth"), Scale::Twips);
    Step(728);
    SetWidth(ov->lstInv, SkinPlace("MAIN", "ListboxWidth"), Scale::Twips);
    // "Up" keeps its left edge; "Up" and "Down" share the list's width less a gap.
    SetWidth(ov->lblDown, (GetWidth(ov->lstSpells, Scale::Twips) - 75) / 2, Scale::Twips);
    SetWidth(ov->lblUp, GetWidth(ov->lblDown, Scale::Twips), Scale::Twips);
    SetLeft(ov->lblDown, GetLeft(ov->lblUp, Scale::Twips) + GetWidth(ov->lblUp, Scale::Twips) + 75, Scale::Twips);
}

} // namespace

void PlaceKeyGroup(QWidget *control, std::string_view section, const std::string &prefix, int guardStep,
                   Scale scale, GroupKeys keys, bool sameStep)
{
    Step(guardStep);
    if (!SkinHas(section, prefix + "Top"))
        return;
    int step = guardStep;
    auto next = [&] { Step(sameStep ? guardStep : ++step); };
    next();
    SetTop(control, SkinPlace(section, prefix + "Top"), scale);
    next();
    SetLeft(control, SkinPlace(section, prefix + "Left"), scale);
    if (keys == GroupKeys::PlaceOnly)
        return;
    next();
    SetHeight(control, SkinPlace(section, prefix + "Height"), scale);
    next();
    SetWidth(control, SkinPlace(section, prefix + "Width"), scale);
}

void CheckMainWindowPictures()
{
    struct StagePicture {
        const char *name;
        int step;
    };
    static constexpr StagePicture kWindow[] = {
        {"\\MainBg", 700}, {"\\MainBg", 702},  {"\\MainBg", 704}, {"\\Stats", 706},
        {"\\Online", 708}, {"\\Equip", 710},   {"\\NpcChat", 712}, {"\\Inv", 713},
        {"\\Main", 719},   {"\\Trade", 722},   {"\\Fix", 723},
    };
    static constexpr StagePicture kChatTabs[] = {
        {"\\Chat\\Admin_d", 1213},  {"\\Chat\\Default_d", 1214}, {"\\Chat\\Global_d", 1215},
        {"\\Chat\\Guild_d", 1216}, {"\\Chat\\Map_d", 1217},
    };
    for (const StagePicture &p : kWindow) {
        Step(p.step);
        SkinPicture(p.name);
    }
    Step(773);
    if (SkinHas("MAIN", "InvButtonPic"))
        SkinFilePicture(SkinGet("MAIN", "InvButtonPic"));
    for (const StagePicture &p : kChatTabs) {
        Step(p.step);
        SkinButtonPicture(p.name);
    }
}

void LoadMainWindowSkin()
{
    LoadMainPanelsSkin();
    LoadToolbarSkin();
    LoadPanelControlsSkin();
    LoadListColoursAndChatSkin();
}

void LoadMainPanelsSkin()
{
    Step(699);
    FrmOV *ov = frmOV();
    struct Panel {
        PictureForm *panel;
        const char *picture;
        int step;
    };
    // The guild, spell and list inventory panels share one picture.
    const Panel panels[] = {
        {ov->picPlayerGuild, "\\MainBg", 700}, {ov->picPlayerSpells, "\\MainBg", 702},
        {ov->picOldInv, "\\MainBg", 704},      {ov->picPlayerStats, "\\Stats", 706},
        {ov->picOnline, "\\Online", 708},      {ov->picEquipment, "\\Equip", 710},
    };
    for (const Panel &p : panels) {
        Step(p.step);
        p.panel->SetPicture(SkinPicture(p.picture));
        Step(p.step + 1);
        AutoSizeOn(p.panel);
    }
    Step(712);
    ov->picNpcConvo->SetPicture(SkinPicture("\\NpcChat"));
    Step(713);
    ov->picInv->SetPicture(SkinPicture("\\Inv"));

    // Without a place of its own the grid inventory stays where it was built.
    Step(714);
    if (SkinHas("MAIN", "InventoryLeft")) {
        Step(715);
        SetLeft(ov->picInv, SkinPlace("MAIN", "InventoryLeft"), Scale::Pixels);
    }

    Step(719);
    ov->SetPicture(SkinPicture("\\Main"));
    Step(720);
    SetMainOuterHeight(SkinPlace("MAIN", "MainHeight"));
    Step(721);
    SetMainOuterWidth(SkinPlace("MAIN", "MainWidth"));
    Step(722);
    ov->picTradeWindow->SetPicture(SkinPicture("\\Trade"));
    Step(723);
    ov->imgFix->SetPicture(SkinPicture("\\Fix"));

    ApplyListWidth(ov);

    SetPlace(ov->picScreen, "ScreenTop", "ScreenLeft", 730);
    SetPlace(ov->picMapEditor, "MapEditorTop", "MapEditorLeft", 732);
    // The shop window and the NPC conversation share one place.
    SetPlace(ov->picTradeWindow, "TradeTop", "TradeLeft", 734);
    SetPlace(ov->picNpcConvo, "TradeTop", "TradeLeft", 736);
    SetPlace(ov->picBook, "BookTop", "BookLeft", 738);
    // Two groups of side panels, each group at one place.
    SetPlace(ov->picOnline, "OnlineStatsEquipTop", "OnlineStatsEquipLeft", 741);
    SetPlace(ov->picEquipment, "OnlineStatsEquipTop", "OnlineStatsEquipLeft", 746);
    SetPlace(ov->picPlayerSpells, "MenuTop", "MenuLeft", 752);
    SetPlace(ov->picPlayerStats, "OnlineStatsEquipTop", "OnlineStatsEquipLeft", 757);
    SetPlace(ov->picOldInv, "MenuTop", "MenuLeft", 762);
    SetPlace(ov->picPlayerGuild, "MenuTop", "MenuLeft", 767);
}

} // namespace ov
