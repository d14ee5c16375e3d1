// Training and repairing from the menu window.
#include "menus/menu_training.h"

#include "menus/frm_menu.h"
#include "net/requests_trade.h"
#include "platform/numbers.h"
#include "platform/ui/controls.h"
#include "platform/win1252.h"

#include <string>
#include <vector>

namespace ov {
namespace {

// Text that FixOrderOf rejects, such as "No Item", is dropped here without a request, so callers
// can pass any row of the list unchecked.
void SendFixCode(const QString &code)
{
    if (const auto order = FixOrderOf(ToAnsi(code)))
        SendFixItem(order->kind, order->number);
}

// RepairPress passes the row chosen in cmbItem, but the code is read from cmbFix, so both lists
// must keep the same order. An index of -1 or one past the end sends nothing.
void SendFix(int index)
{
    const QComboBox *codes = frmMenu()->cmbFix;
    if (index >= 0 && index < codes->count())
        SendFixCode(codes->itemText(index));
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
    // At least one character must follow the comma, so "w," fails here; the length check also
    // keeps code[1] and substr(2) in range.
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
    // An empty cmbItem stops the right button too, even though that branch reads only cmbFix.
    if (items->count() == 0)
        return;
    if (button != vbRightButton) {
        SendFix(items->currentIndex());
        return;
    }
    // Each request lets the answers in, and an answer refills the lists:
    // the pieces to mend are the ones listed at the press.
    const QComboBox *codes = frmMenu()->cmbFix;
    std::vector<QString> listed;
    for (int i = 0; i < codes->count(); ++i)
        listed.push_back(codes->itemText(i));
    for (const QString &code : listed)
        SendFixCode(code);
}

} // namespace ov
