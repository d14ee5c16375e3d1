// The inventory list: its lines, its refill and its two mouse actions.
#include "panels/inventory_list.h"

#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "panels/item_actions.h"
#include "panels/item_info.h"
#include "platform/win1252.h"
#include "platform/ui/controls.h"

namespace ov {

std::string InventoryLine(int32_t slot)
{
    const std::string number = std::to_string(slot) + ": ";
    const int32_t num = GetPlayerInvItemNum(MyIndex, slot);
    if (!Item.Has(num))
        return number + "<free inventory slot>";
    const ItemRec &item = Item[num];
    if (IsListStack(item.Type))
        return number + item.Name.Trimmed() + " (" + std::to_string(GetPlayerInvItemValue(MyIndex, slot)) + ")";
    return number + item.Name.Trimmed();
}

void UpdateInventory()
{
    QListWidget *list = frmOV()->lstInv;
    list->clear();
    for (int32_t slot = 1; slot <= MAX_INV; ++slot)
        list->addItem(FromAnsi(InventoryLine(slot)));
    // Clearing the list drops the selection, so every refill puts it back on the top line.
    list->setCurrentRow(0);
}

void InventoryListDblClick(int32_t selectedLine)
{
    if (selectedLine < 0 || selectedLine >= MAX_INV)
        return;
    UseOrDepositItem(selectedLine + 1);
}

void InventoryListMouseDown(int32_t lineUnder, int button)
{
    FrmOV *ov = frmOV();
    // Stored before the checks, so a press with another button records its slot too, and one below
    // the last line stores 0.
    ov->InvNum = lineUnder + 1;
    if (lineUnder < 0 || lineUnder >= MAX_INV || button != vbRightButton)
        return;
    // The line acted on is the one clicked; it becomes the selection too.
    ov->lstInv->setCurrentRow(lineUnder);
    // Under the list's rule only currency is a stack; a potion is dropped or sold without asking
    // for a count.
    DropOrSellItem(lineUnder + 1, IsListStack);
}

} // namespace ov
