// GUI-edit mode on the game window: which controls can be dragged, in which
// units and under which skin.ini keys their places are written.
#include "skin/skin_edit.h"

#include "core/database.h"
#include "gameplay/frm_ov.h"
#include "platform/text.h"
#include "skin/skin_values.h"

#include <string>

namespace ov {
namespace {

// What a row of the table writes: T, L or T, L, H, W; with or without the
// size prompts.
enum class Keys { Place, PlaceAndSize, PlaceSizeAndPrompts };

struct LayoutEntry {
    QWidget *(*control)(FrmOV &);
    Scale scale; // of the control's container
    const char *section;
    const char *prefix;
    Keys keys;
};

#define OV_CONTROL(member) [](FrmOV &f) -> QWidget * { return f.member; }

constexpr Scale kPx = Scale::Pixels, kTw = Scale::Twips;
constexpr Keys kTL = Keys::Place, kTLHW = Keys::PlaceAndSize, kPrompt = Keys::PlaceSizeAndPrompts;

// The main window measures in pixels, the statistics, equipment and online
// panels in twips, the shop window in pixels.
const LayoutEntry kMainLayout[] = {
    {OV_CONTROL(imgInventory), kPx, "MAIN", "InvButton", kPrompt},
    {OV_CONTROL(imgWorn), kPx, "MAIN", "EquipButton", kPrompt},
    {OV_CONTROL(imgSpells), kPx, "MAIN", "SpellsButton", kPrompt},
    {OV_CONTROL(imgStats), kPx, "MAIN", "StatsButton", kPrompt},
    {OV_CONTROL(imgTrade), kPx, "MAIN", "TradeButton", kPrompt},
    {OV_CONTROL(imgTrain), kPx, "MAIN", "TrainButton", kPrompt},
    {OV_CONTROL(imgOptions), kPx, "MAIN", "OptionsButton", kPrompt},
    {OV_CONTROL(imgGuild), kPx, "MAIN", "GuildButton", kPrompt},
    {OV_CONTROL(imgOpenPM), kPx, "MAIN", "PMButton", kPrompt},
    {OV_CONTROL(imgOnlineList), kPx, "MAIN", "OnlineButton", kPrompt},
    {OV_CONTROL(imgSecurity), kPx, "MAIN", "ResyncButton", kPrompt},
    {OV_CONTROL(imgWeb), kPx, "MAIN", "WebButton", kPrompt},
    {OV_CONTROL(imgQuit), kPx, "MAIN", "QuitButton", kPrompt},
    {OV_CONTROL(imgFix), kPx, "Trade", "Fix", kPrompt},
    {OV_CONTROL(lstPlayers), kTw, "MAIN", "OnlineList", kPrompt},
    {OV_CONTROL(lblHP), kPx, "MAIN", "HP", kTLHW},
    {OV_CONTROL(lblHPPercent), kPx, "MAIN", "HPPercent", kTLHW},
    {OV_CONTROL(picHP), kPx, "MAIN", "HPPic", kTLHW},
    {OV_CONTROL(lblMP), kPx, "MAIN", "MP", kTLHW},
    {OV_CONTROL(lblMPPercent), kPx, "MAIN", "MPPercent", kTLHW},
    {OV_CONTROL(picMP), kPx, "MAIN", "MPPic", kTLHW},
    {OV_CONTROL(lblSP), kPx, "MAIN", "SP", kTLHW},
    {OV_CONTROL(lblSPPercent), kPx, "MAIN", "SPPercent", kTLHW},
    {OV_CONTROL(lblExp), kPx, "MAIN", "Exp", kTLHW},
    {OV_CONTROL(lblTNL), kPx, "MAIN", "TNL", kTLHW},
    {OV_CONTROL(lblPoints), kPx, "MAIN", "Points", kTLHW},
    {OV_CONTROL(picPlayerStats), kPx, "MAIN", "OnlineStatsEquip", kTL},
    {OV_CONTROL(picPlayerSpells), kPx, "MAIN", "Menu", kTL},
    {OV_CONTROL(lblPoints2), kTw, "MAIN", "Points2", kTLHW},
    {OV_CONTROL(lblLvl), kTw, "MAIN", "Level", kTL},
    {OV_CONTROL(lblSTR), kTw, "MAIN", "Str", kTL},
    {OV_CONTROL(lblDEF), kTw, "MAIN", "Def", kTL},
    {OV_CONTROL(lblSPEED), kTw, "MAIN", "Speed", kTL},
    {OV_CONTROL(lblMAGI), kTw, "MAIN", "Magi", kTL},
    {OV_CONTROL(lblBlock), kTw, "MAIN", "Block", kTL},
    {OV_CONTROL(lblCrit), kTw, "MAIN", "Crit", kTL},
    {OV_CONTROL(lblPK), kTw, "MAIN", "PK", kTL},
    {OV_CONTROL(lblWepDur), kTw, "MAIN", "WepDur", kTLHW},
    {OV_CONTROL(lblArmorDur), kTw, "MAIN", "ArmorDur", kTLHW},
    {OV_CONTROL(lblShieldDur), kTw, "MAIN", "ShieldDur", kTLHW},
    {OV_CONTROL(lblHelmDur), kTw, "MAIN", "HelmDur", kTLHW},
    {OV_CONTROL(lblStats), kPx, "MAIN", "ItemStats", kTL},
    {OV_CONTROL(lblShopName), kPx, "MAIN", "ShopName", kTL},
    {OV_CONTROL(lblTradeCancel), kPx, "MAIN", "TradeCancel", kTL},
};

#undef OV_CONTROL

EditPlace PlaceOf(Scale scale, const char *section, const std::string &prefix, Keys keys)
{
    return {scale, section, prefix, keys != Keys::Place, keys == Keys::PlaceSizeAndPrompts, {}};
}

} // namespace

void InstallMainLayoutEditing(FrmOV *ov)
{
    for (const LayoutEntry &e : kMainLayout) {
        QWidget *control = e.control(*ov);
        // A list's mouse events reach its viewport.
        auto *list = qobject_cast<QListWidget *>(control);
        InstallSkinEdit(control, PlaceOf(e.scale, e.section, e.prefix, e.keys), list ? list->viewport() : nullptr);
    }
    for (size_t slot = 0; slot < ov->picEquip.size(); ++slot)
        InstallSkinEdit(ov->picEquip[slot], PlaceOf(kTw, "MAIN", "Equip" + std::to_string(slot), kTLHW));
    for (QWidget *slot : ov->picTradeItem)
        InstallShopSlotEdit(slot);
}

void InstallShopSlotEdit(QWidget *slot)
{
    // Dragging a slot moves the whole shop window (the slot's container): the
    // one place the loader reads for it, so the slots never end up scattered.
    InstallSkinEdit(slot->parentWidget(), PlaceOf(kPx, "MAIN", "Trade", kTL), slot);
}

void EditChatBoxWidth()
{
    FrmOV *ov = frmOV();
    AskControlSize(ov->txtChat, kPx, true, GetVar(SkinIni(), "MAIN", "ChatboxWidth"));
    PutVar(SkinIni(), "MAIN", "ChatboxWidth", SingleText(GetWidth(ov->txtChat, kPx)));
}

} // namespace ov
