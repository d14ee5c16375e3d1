// Routing the shop and bank window's events to its module.
#include "panels/shop_events.h"

#include "core/guard.h"
#include "gameplay/frm_ov.h"
#include "panels/box_under.h"
#include "panels/repair_list.h"
#include "panels/shop_window.h"
#include "skin/skin_values.h"

#include <QEvent>
#include <QMouseEvent>

#include <functional>

namespace ov {
namespace {

// Connects the shop and bank window's widgets to the functions that act on them. One event filter
// watches the window, its slots and the option popup, and turns hiding, hovering and mouse events
// into calls; timers and labels are connected by signal instead. Each handler runs through Guard
// or a RepeatGuard under the module name below. A slot press must come first, because the popup's
// actions and the bank withdrawal work on the slot that press stored in ItemSelected.
constexpr const char *kModule = "frmOV";

// One for each timer, at file scope so that they last from tick to tick and the captureless
// lambdas can reach them.
RepeatGuard g_ShopTick, g_BankTick;

class ShopEvents : public QObject {
public:
    using QObject::QObject;

protected:
    // Returns false on every path, so the watched widget still handles the event itself. The order
    // of the tests matters: the window first, then hovering, then the slots' mouse events.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        FrmOV *ov = frmOV();
        const QEvent::Type type = event->type();
        if (watched == ov->picTradeWindow) {
            // The popup belongs to the shop: it goes when the window goes, whoever
            // hides it.
            if (type == QEvent::Hide)
                Guard(kModule, "picTradeWindow_Hide", [] { HideTradeOptions(); });
            return false;
        }
        if (type == QEvent::Enter) {
            // Onto an option: that one lights up; onto the popup's ground or a slot:
            // none.
            const auto *option = qobject_cast<const ClickLabel *>(watched);
            if (!ov->picTradeOptions->isHidden())
                Guard(kModule, "MouseMove", [option, ov] {
                    // A slot is no ClickLabel, so the cast gives null and all the options turn
                    // white. The parent test keeps labels outside the popup from lighting up.
                    HighlightTradeOption(option && option->parent() == ov->picTradeOptions ? option : nullptr);
                });
            return false;
        }
        if (watched->objectName() != QLatin1String("picTradeItem"))
            return false;
        // The cast below is valid only for mouse events, so other types must leave before it.
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick)
            return false;
        const auto *m = static_cast<QMouseEvent *>(event);
        const int button = ButtonCode(m->button());
        const int32_t slot = watched->property("index").toInt();
        if (type == QEvent::MouseButtonPress) {
            const QPoint at = m->position().toPoint();
            // Copies are captured, not the event. Any button is passed on, since the press tells
            // left from right itself; release and double click are for the left button only.
            Guard(kModule, "picTradeItem_MouseDown", [=] { TradeSlotPress(slot, button, at.x(), at.y()); });
        } else if (type == QEvent::MouseButtonRelease && button == vbLeftButton) {
            // Qt sends the release to the widget that took the press, even when the pointer has
            // moved to another slot. The drag's target is therefore looked up from the global
            // position.
            const QPoint global = m->globalPosition().toPoint();
            Guard(kModule, "picTradeItem_MouseUp", [global] {
                BankSlotRelease(BoxUnder(frmOV()->picTradeWindow, frmOV()->picTradeItem, global));
            });
        } else if (type == QEvent::MouseButtonDblClick && button == vbLeftButton) {
            // In Qt the double click arrives in place of the second press, so ItemSelected is
            // still the slot stored by the first one.
            Guard(kModule, "picTradeItem_DblClick", [] { BankSlotDblClick(); });
        }
        return false;
    }
};

// An option's click, run under the guard.
void OnOption(FrmOV *ov, ClickLabel *label, const char *procedure, std::function<void()> action)
{
    // The connection keeps its own copy of the action, but only the pointer of `procedure`, which
    // must therefore be a literal or live as long. With `ov` as context, the connection ends with
    // the window.
    QObject::connect(label, &ClickLabel::clicked, ov,
                     [procedure, action = std::move(action)] { Guard(kModule, procedure, action); });
}

} // namespace

void InstallShopEvents(FrmOV *ov)
{
    // The window is the filter's parent and deletes it. A second install would add a second filter
    // and second connections, so one click on lblBuy1 would send two purchases.
    auto *events = new ShopEvents(ov);
    ov->picTradeWindow->installEventFilter(events);
    for (PictureForm *slot : ov->picTradeItem)
        slot->installEventFilter(events);
    ov->picTradeOptions->installEventFilter(events);
    for (ClickLabel *l : {ov->lblValue, ov->lblBuy1, ov->lblBuy10, ov->lblBuyX, ov->lblExamine, ov->lblCancel})
        l->installEventFilter(events);

    QObject::connect(ov->tmrTrade, &QTimer::timeout, ov,
                     [] { g_ShopTick.Run(kModule, "tmrTrade_Timer", PaintShopSlots); });
    QObject::connect(ov->tmrBank, &QTimer::timeout, ov,
                     [] { g_BankTick.Run(kModule, "tmrBank_Timer", PaintBankSlots); });

    // In layout mode the right button's release belongs to the layout editing.
    const auto layoutRelease = [](int button) { return GuiEditMode() && button == vbRightButton; };
    // The test is captured by copy because the local lambda is gone once this function returns.
    QObject::connect(ov->lblTradeCancel, &ClickLabel::mouseUp, ov, [layoutRelease](int button, int, int, int) {
        if (!layoutRelease(button))
            Guard(kModule, "lblTradeCancel_MouseUp", [] { CloseShopWindow(); });
    });
    QObject::connect(ov->imgFix, &ImageBox::mouseUp, ov, [layoutRelease](int button, int, int, int) {
        if (!layoutRelease(button))
            Guard(kModule, "imgFix_MouseUp", [] { OpenRepairPanel(); });
    });

    // The actions are not told which slot they are for; they read ItemSelected. The amounts 1 and
    // 10 are fixed here, while BuyTypedAmount asks for one.
    OnOption(ov, ov->lblValue, "lblValue_Click", [] { PrintPriceLine(); });
    OnOption(ov, ov->lblBuy1, "lblBuy1_Click", [] { BuyPressedDeal(1); });
    OnOption(ov, ov->lblBuy10, "lblBuy10_Click", [] { BuyPressedDeal(10); });
    OnOption(ov, ov->lblBuyX, "lblBuyX_Click", [] { BuyTypedAmount(); });
    OnOption(ov, ov->lblExamine, "lblExamine_Click", [] { ExaminePressedDeal(); });
    OnOption(ov, ov->lblCancel, "lblCancel_Click", [] { HideTradeOptions(); });
}

} // namespace ov
