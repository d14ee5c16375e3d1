// Check box and scroll bar values, and acting on a release over a button.
#include "platform/ui/control_values.h"

#include "platform/numbers.h"

namespace ov {

// Converts between control states and the numbers 0 to 2, checks scroll values before they are
// set, and wires button releases to actions. Both setters round first and throw PropertyError
// before touching the control, so a refused value leaves it unchanged.
void SetCheckValue(QCheckBox *box, double value)
{
    auto v = RoundToFit<int16_t>(value);
    if (!v || *v < 0 || *v > 2)
        throw PropertyError("Invalid property value");
    box->setCheckState(*v == 0 ? Qt::Unchecked : *v == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

int CheckValue(const QCheckBox *box)
{
    // Qt numbers the grey state 1 and ticked 2, the reverse of the values here, so a plain cast
    // would swap them.
    switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

bool IsTicked(const QCheckBox *box)
{
    return CheckValue(box) == 1;
}

void SetScrollValue(QScrollBar *bar, double value)
{
    auto v = RoundToFit<int16_t>(value);
    if (!v)
        throw PropertyError("Overflow", 6);
    // QScrollBar would silently clamp an outside value: with a range of 0 to 10, 11 would become
    // 10 instead of an error.
    if (*v < bar->minimum() || *v > bar->maximum())
        throw PropertyError("Invalid property value");
    bar->setValue(*v);
}

void OnReleaseOver(ImageBox *button, QObject *context, std::function<void()> action, ButtonGesture gesture,
                   std::function<void(const std::function<void()> &)> run)
{
    if (gesture.press)
        QObject::connect(button, &ImageBox::mouseDown, context,
                         [press = gesture.press](int b, int, int, int) { press(b); });
    QObject::connect(button, &ImageBox::mouseUp, context,
                     [button, action, release = gesture.release, run](int b, int shift, int x, int y) {
                         // The gesture sees releases off the button too. This captures by
                         // reference, so `run` must call it before returning, not keep it for
                         // later.
                         const std::function<void()> work = [&] {
                             if (release && release(b, shift))
                                 return;
                             // A press dragged off the button does nothing.
                             if (button->rect().contains(x, y))
                                 action();
                         };
                         run ? run(work) : work();
                     });
}

void OnLeftClickOver(ImageBox *button, QObject *context, std::function<void()> action,
                     std::function<void(const std::function<void()> &)> run)
{
    // Unlike OnReleaseOver, `run` is entered only for a release that passes the test.
    QObject::connect(button, &ImageBox::mouseUp, context, [button, action, run](int b, int, int x, int y) {
        if (b == vbLeftButton && button->rect().contains(x, y))
            run ? run(action) : action();
    });
}

} // namespace ov
