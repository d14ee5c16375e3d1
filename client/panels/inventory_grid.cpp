// The inventory grid's presses, double clicks and drags, and the equipment
// boxes' double click.
#include "panels/inventory_grid.h"

#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "menus/frm_options.h"
#include "net/requests_player.h"
#include "panels/frm_item_info.h"
#include "panels/item_actions.h"
#include "panels/item_info.h"

#include <array>

namespace ov {

// Turns mouse events on the inventory boxes into selection, item information and requests. A press
// stores the slot in SelectedInvSlot and may start InventoryDrag; a release ends that drag and
// asks for a move, and a double click acts on the stored slot. Boxes count from 0 and slots from
// 1, so each path adds 1 before it deals with a slot.
int32_t SelectedInvSlot = 0;
GridDrag InventoryDrag;

namespace {

// The steps alternate between 530 and 520 twips, so places are looked up and not multiplied out.
constexpr std::array<int, 6> kColumns = {30, 560, 1080, 1610, 2130, 2660};
constexpr std::array<int, 17> kRows = {30,   560,  1080, 1610, 2130, 2660, 3180, 3710, 4230,
                                       4750, 5280, 5800, 6330, 6850, 7380, 7910, 8430};
// Sixteen rows of six hold boxes 0 to 95; the remaining four go into the row after them.
constexpr int32_t kFullRows = 16;
constexpr int32_t kInventoryContainer = 1;

bool Valid(int32_t box)
{
    return box >= 0 && box < MAX_INV;
}

// The item box pops up on a left press when the options ask for descriptions.
void ShowItemBoxOnLeftPress()
{
    if (!ItemInfoShown() && frmOptions()->chkItemDescriptions->isChecked()) {
        ShowItemInfo();
        frmOV()->activateWindow();
    }
}

} // namespace

// Box 20 is row 3, column 2, so it lies at 1080, 1610. Box 98 is the third of the last row (inRow
// 2), which skips to column 4: 2130, 8430. A box outside the grid gets 0, 0.
TwipsPlace InventoryBoxPlace(int32_t box)
{
    if (!Valid(box))
        return {0, 0};
    const int32_t row = box / 6;
    if (row < kFullRows)
        return {kColumns[static_cast<size_t>(box % 6)], kRows[static_cast<size_t>(row)]};
    // 96 and 97 in the first two columns, 98 and 99 in the last two.
    const int32_t inRow = box - kFullRows * 6;
    return {kColumns[static_cast<size_t>(inRow < 2 ? inRow : inRow + 2)], kRows[kFullRows]};
}

void InventoryBoxPress(int32_t box, int button)
{
    if (!Valid(box))
        return;
    const int32_t slot = box + 1;
    FrmOV *ov = frmOV();
    // Selection and marker move for every button and for an empty slot too, before the item is
    // looked at.
    SelectedInvSlot = slot;
    const TwipsPlace at = InventoryBoxPlace(box);
    SetLeft(ov->SelectedItem, at.left, Scale::Twips);
    SetTop(ov->SelectedItem, at.top, Scale::Twips);
    ov->SelectedItem->show();

    const int32_t num = GetPlayerInvItemNum(MyIndex, slot);
    if (num <= 0) {
        HideItemInfo();
        return;
    }
    if (button == vbLeftButton)
        ShowItemBoxOnLeftPress();
    // The text is filled in for every button, though only a left press can open the box.
    FillItemInfo(ItemInfoOf(num, GetPlayerInvItemValue(MyIndex, slot), GetPlayerInvItemDur(MyIndex, slot)));
    if (button == vbLeftButton) {
        InventoryDrag.Press(box, button);
        QuoteShopPrice(slot);
    } else if (button == vbRightButton) {
        // By the grid's rule potions that add HP, MP or SP are stacks as well as currency.
        DropOrSellItem(slot, IsGridStack);
    }
}

void InventoryBoxRelease(int32_t under)
{
    // A drag from box 0 to box 5 asks for a move from slot 1 to slot 6.
    if (const auto move = InventoryDrag.Release(under))
        SendMoveItem(move->first + 1, move->second + 1, kInventoryContainer);
}

void InventoryBoxDblClick(int32_t box)
{
    if (!Valid(box) || SelectedInvSlot < 1)
        return;
    if (CurrentTradeMode() == TradeMode::Closed)
        HideItemInfo();
    // Acts on the slot stored by the last press; `box` is only checked for range.
    UseOrDepositItem(SelectedInvSlot);
}

void EquipmentBoxDblClick(int32_t box)
{
    using Getter = int32_t (*)(int32_t);
    // The order is the box number that goes to the server, so entry 2 must stay the weapon.
    static constexpr std::array<Getter, 6> kWorn = {GetPlayerHelmet, GetPlayerArmor,  GetPlayerWeapon,
                                                    GetPlayerShield, GetPlayerEquip4, GetPlayerEquip5};
    if (box < 0 || box >= static_cast<int32_t>(kWorn.size()))
        return;
    SendEquipSlotAction(box, kWorn[static_cast<size_t>(box)](MyIndex));
}

} // namespace ov
