// Training and repairing from the menu window.
#include "menus/menu_training.h"

#include "menus/frm_menu.h"
#include "net/requests_trade.h"
#include "platform/numbers.h"
#include "platform/ui/controls.h"
#include "platform/win1252.h"

#include <string>

namespace ov {
namespace {

void SendFix(int index)
{
    const QComboBox *codes = frmMenu()->cmbFix;
    if (index < 0 || index >= codes->count())
        return;
    if (const auto order = FixOrderOf(ToAnsi(codes->itemText(index))))
        SendFixItem(order->kind, order->number);
}

} // namespace

void TrainChosenStat()
{
    const int stat = frmMenu()->cmbStat->currentIndex();
    if (stat >= 0)
        SendTrainStat(stat);
}

void CloseTrainingPanel()
{
    FrmMenu *menu = frmMenu();
    menu->picTraining->hide();
    menu->hide();
}

void CloseRepairPanel()
{
    FrmMenu *menu = frmMenu();
    menu->picFixItem->hide();
    menu->hide();
}

std::optional<FixOrder> FixOrderOf(std::string_view code)
{
    if (code.size() < 3 || code[1] != ',')
        return std::nullopt;
    const char kind = code[0];
    if (kind != 'w' && kind != 'a' && kind != 'h' && kind != 's' && kind != 'i')
        return std::nullopt;
    const std::optional<int32_t> number = StrictTo<int32_t>(code.substr(2));
    if (!number)
        return std::nullopt;
    return FixOrder{kind, *number};
}

void RepairPress(int button)
{
    const QComboBox *items = frmMenu()->cmbItem;
    if (items->count() == 0)
        return;
    if (button != vbRightButton) {
        SendFix(items->currentIndex());
        return;
    }
    for (int i = 0; i < items->count(); ++i)
        SendFix(i);
}

} // namespace ov
