// Gathering the damaged pieces into the menu window's repair panel.
#include "panels/repair_list.h"

#include "core/globals.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "menus/frm_menu.h"
#include "panels/shop_window.h"
#include "platform/ui/owned_window.h"
#include "platform/win1252.h"

namespace ov {
namespace {

using Getter = int32_t (*)(int32_t);

struct WornPlace {
    char kind;
    Getter item, durability;
};
constexpr WornPlace kWorn[] = {
    {'w', GetPlayerWeapon, GetPlayerWeaponDur},
    {'a', GetPlayerArmor, GetPlayerArmorDur},
    {'h', GetPlayerHelmet, GetPlayerHelmetDur},
    {'s', GetPlayerShield, GetPlayerShieldDur},
};

bool Repairable(uint8_t type)
{
    return type >= ITEM_TYPE_WEAPON && type <= ITEM_TYPE_SHIELD;
}

// "name - dur/max" when the piece is worn down, else nothing.
bool Damaged(int32_t num, int32_t dur, std::string &text)
{
    if (num <= 0 || !Item.Has(num))
        return false;
    const ItemRec &item = Item[num];
    if (dur >= item.Data1)
        return false;
    text = item.Name.Trimmed() + " - " + std::to_string(dur) + "/" + std::to_string(item.Data1);
    return true;
}

} // namespace

std::vector<RepairEntry> RepairEntries()
{
    std::vector<RepairEntry> entries;
    std::string text;
    for (const WornPlace &w : kWorn) {
        const int32_t num = w.item(MyIndex);
        if (Damaged(num, w.durability(MyIndex), text))
            entries.push_back({text + " (Worn)", std::string(1, w.kind) + "," + std::to_string(num)});
    }
    for (int32_t slot = 1; slot <= MAX_INV; ++slot) {
        const int32_t num = GetPlayerInvItemNum(MyIndex, slot);
        if (num > 0 && Item.Has(num) && Repairable(Item[num].Type) &&
            Damaged(num, GetPlayerInvItemDur(MyIndex, slot), text))
            entries.push_back({text, "i," + std::to_string(slot)});
    }
    return entries;
}

void OpenRepairPanel()
{
    FrmMenu *menu = frmMenu();
    menu->cmbItem->clear();
    menu->cmbFix->clear();
    std::vector<RepairEntry> entries = RepairEntries();
    if (entries.empty())
        entries.push_back({kNoRepairItem, kNoRepairItem});
    for (const RepairEntry &e : entries) {
        menu->cmbItem->addItem(FromAnsi(e.text));
        menu->cmbFix->addItem(FromAnsi(e.code));
    }
    menu->cmbItem->setCurrentIndex(0);
    menu->cmbFix->setCurrentIndex(0);
    menu->imgResize->SetPicture(menu->picFixItem->Picture());
    menu->resize(menu->imgResize->size());
    OwnWindow(menu, frmOV());
    menu->show();
    menu->picFixItem->show();
    menu->setWindowTitle(FromAnsi(GameName + " (Fix Items)"));
    FrmOV *ov = frmOV();
    ov->tmrTrade->stop();
    ov->picTradeWindow->hide();
}

} // namespace ov
