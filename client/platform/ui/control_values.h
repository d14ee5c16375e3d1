// Reading and setting the values of check boxes and scroll bars as the old
// controls did (a refused value is an error, setting a value fires the change
// event), and buttons that act when a press is let go over them.
#pragma once

#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QScrollBar>

#include <functional>

namespace ov {

// A check box takes 0 (unticked), 1 (ticked) or 2 (grey); any other value is refused.
void SetCheckValue(QCheckBox *box, double value);
int CheckValue(const QCheckBox *box);

// Whether the box is ticked (value 1; grey does not count).
bool IsTicked(const QCheckBox *box);

// A scroll bar refuses a value outside its range.
void SetScrollValue(QScrollBar *bar, double value);

// What a window does with a button's presses and releases besides acting on
// them: the skins' GUI-edit drag sees every press and may take a release.
struct ButtonGesture {
    std::function<void(int button)> press;             // empty: nothing
    std::function<bool(int button, int shift)> release; // true: the release is taken
};

// The button acts when a press of any mouse button is let go over it (a press
// dragged off it does nothing); the gesture comes first. `run` carries the
// release out (a window passes its guard there); by default it just runs.
void OnReleaseOver(ImageBox *button, QObject *context, std::function<void()> action, ButtonGesture gesture = {},
                   std::function<void(const std::function<void()> &)> run = {});

// The button acts on a left-button release over it and takes no gesture.
void OnLeftClickOver(ImageBox *button, QObject *context, std::function<void()> action,
                     std::function<void(const std::function<void()> &)> run = {});

} // namespace ov
