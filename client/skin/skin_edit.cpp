// Dragging and saving control places in GUI-edit mode.
#include "skin/skin_edit.h"

#include "core/database.h"
#include "core/globals.h"
#include "core/guard.h"
#include "platform/input_box.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "skin/skin_values.h"

#include <QMouseEvent>

#include <algorithm>
#include <vector>

namespace ov {
namespace {

// No control grows beyond what a screen could hold; a larger answer is a slip.
constexpr double kMaxControlPixels = 16384;

// Watches one control's mouse events for the GUI-edit gesture. The drag
// follows the mouse moves the control receives while the right button is
// held (the press grabs the mouse), kept inside the container.
class SkinEditFilter : public QObject {
public:
    SkinEditFilter(QWidget *control, EditPlace place) : control_(control), place_(std::move(place)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove &&
            type != QEvent::MouseButtonDblClick)
            return false;
        if (!GuiEditMode())
            return false;
        auto *e = static_cast<QMouseEvent *>(event);
        if (type == QEvent::MouseMove) {
            if (!dragging_ || !(e->buttons() & Qt::RightButton))
                return false;
            Follow(e->globalPosition().toPoint());
            return true;
        }
        if (e->button() != Qt::RightButton)
            return false;
        if (type == QEvent::MouseButtonRelease) {
            dragging_ = false;
            const std::string procedure = control_->objectName().toStdString() + "_MouseUp";
            Guard(control_->window()->objectName().toStdString(), procedure,
                  [&] { SaveSkinPlace(control_, place_, ShiftCode(e->modifiers())); });
            return true;
        }
        dragging_ = true;
        pressedAt_ = e->globalPosition().toPoint();
        startPlace_ = control_->pos();
        return true;
    }

private:
    void Follow(QPoint cursor)
    {
        QPoint to = startPlace_ + (cursor - pressedAt_);
        if (QWidget *container = control_->parentWidget()) {
            // The control never leaves its container.
            to.setX(std::clamp(to.x(), 0, std::max(0, container->width() - control_->width())));
            to.setY(std::clamp(to.y(), 0, std::max(0, container->height() - control_->height())));
        }
        control_->move(to);
    }

    QWidget *control_;
    EditPlace place_;
    bool dragging_ = false;
    QPoint pressedAt_, startPlace_;
};

} // namespace

void InstallSkinEdit(QWidget *control, EditPlace place, QWidget *target)
{
    // Not a child of the control: adding a child is itself an event that the
    // windows' own filters watch, and this runs while the window is built.
    auto *filter = new SkinEditFilter(control, std::move(place));
    QObject::connect(control, &QObject::destroyed, [filter] { delete filter; });
    (target ? target : control)->installEventFilter(filter);
}

void AskControlSize(QWidget *control, Scale scale, bool width, const std::string &defaultText)
{
    const auto answer = InputBox(width ? "Width?" : "Height?", kProgramTitle, defaultText);
    if (!answer)
        return;
    const auto n = StrictNumber(*answer);
    if (!n || !n->isWhole || n->whole < 0)
        return;
    const double pixels = scale == Scale::Twips ? n->whole / 15.0 : static_cast<double>(n->whole);
    if (pixels > kMaxControlPixels)
        return;
    if (width)
        SetWidth(control, static_cast<double>(n->whole), scale);
    else
        SetHeight(control, static_cast<double>(n->whole), scale);
}

void SaveSkinPlace(QWidget *control, const EditPlace &place, int shift)
{
    if (place.prompts && shift == vbShiftMask)
        AskControlSize(control, place.scale, true, SingleText(GetWidth(control, place.scale)));
    if (place.prompts && shift == vbCtrlMask)
        AskControlSize(control, place.scale, false, SingleText(GetHeight(control, place.scale)));
    // One write of the file for the control's keys, so skin.ini never holds a
    // new Top with an old Left.
    const std::string keys[4] = {place.prefix + "Top", place.prefix + "Left", place.prefix + "Height",
                                 place.prefix + "Width"};
    const std::string values[4] = {SingleText(GetTop(control, place.scale)), SingleText(GetLeft(control, place.scale)),
                                   SingleText(GetHeight(control, place.scale)),
                                   SingleText(GetWidth(control, place.scale))};
    std::vector<KeyValue> pairs;
    for (size_t i = 0; i < (place.sized ? 4u : 2u); ++i)
        pairs.emplace_back(keys[i], values[i]);
    PutVars(SkinIni(), place.section, pairs);
    if (place.afterWrite)
        place.afterWrite();
}

} // namespace ov
