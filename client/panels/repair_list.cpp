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

#include <algorithm>

namespace ov {
namespace {

using Getter = int32_t (*)(int32_t);

// One place a piece is worn: the letter that starts its repair code, and the accessors that give
// its item number and current durability for a player. With both getters held as data,
// RepairEntries walks the worn places in one loop, in the order of the table below.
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
    // Has is asked before the table is indexed. On a false return `text` still holds the previous
    // piece's line, so callers use it only after true.
    if (num <= 0 || !Item.Has(num))
        return false;
    const ItemRec &item = Item[num];
    // Data1 is the full durability: 40 against 60 goes on to give "40/60", while 60 against 60
    // ends here.
    if (dur >= item.Data1)
        return false;
    text = item.Name.Trimmed() + " - " + std::to_string(dur) + "/" + std::to_string(item.Data1);
    return true;
}

// Both lists anew ("No Item" when nothing is worn down), the line with the
// code `chosen` chosen, else the first.
void FillRepairLists(FrmMenu *menu, const QString &chosen)
{
    menu->cmbItem->clear();
    menu->cmbFix->clear();
    std::vector<RepairEntry> entries = RepairEntries();
    if (entries.empty())
        entries.push_back({kNoRepairItem, kNoRepairItem});
    // The two lists are paired by line number: what cmbItem shows at a line has its code at the
    // same line of cmbFix. They must be filled and selected together.
    for (const RepairEntry &e : entries) {
        menu->cmbItem->addItem(FromAnsi(e.text));
        menu->cmbFix->addItem(FromAnsi(e.code));
    }
    const int line = std::max(0, menu->cmbFix->findText(chosen));
    menu->cmbItem->setCurrentIndex(line);
    menu->cmbFix->setCurrentIndex(line);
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
        // The tests run left to right, so Item[num] is read only for a number the table holds.
        if (num > 0 && Item.Has(num) && Repairable(Item[num].Type) &&
            Damaged(num, GetPlayerInvItemDur(MyIndex, slot), text))
            entries.push_back({text, "i," + std::to_string(slot)});
    }
    return entries;
}

void OpenRepairPanel()
{
    FrmMenu *menu = frmMenu();
    FillRepairLists(menu, QString());
    menu->imgResize->SetPicture(menu->picFixItem->Picture());
    menu->resize(menu->imgResize->size());
    OwnWindow(menu, frmOV());
    menu->show();
    menu->picFixItem->show();
    menu->setWindowTitle(FromAnsi(GameName + " (Fix Items)"));
    FrmOV *ov = frmOV();
    // Stopping this timer also ends shop mode, which the shop window reads from whether the timer
    // is active.
    ov->tmrTrade->stop();
    ov->picTradeWindow->hide();
}

void RefreshRepairPanel()
{
    if (!frmMenuLoaded())
        return;
    FrmMenu *menu = frmMenu();
    if (menu->isHidden() || menu->picFixItem->isHidden())
        return;
    // Read before the refill, which clears the list. A carried piece's code names its slot, so the
    // choice follows the slot, not the item.
    const QString chosen = menu->cmbFix->currentText();
    FillRepairLists(menu, chosen);
}

} // namespace ov
