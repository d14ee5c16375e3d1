// Qt's key codes as Windows virtual-key numbers, and the application-wide
// watcher that keeps the held-key table (platform/key_state.h) from every
// window's key events.
#pragma once

#include <Qt>

#include <functional>

class QKeyEvent;
class QWidget;

namespace ov {

// The virtual-key number of a Qt key (0 when the game knows no such key).
// Keypad digits and operators count as the keypad's keys.
int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
int VirtualKeyOf(const QKeyEvent &event);

// Installs, once, the watcher of key presses and releases on the application:
// a press marks its key held, a release (not an automatic repeat) lets it go,
// and the application losing the focus lets every key go.
void InstallKeyStateWatcher();

// Esc in the window, whichever of its controls has the focus, closes it as
// its close box does (the window's own close handling runs).
void CloseOnEscape(QWidget *window);
// The same for a window whose caption has no close box: Esc does what its
// Cancel (or Close) control does.
void CloseOnEscape(QWidget *window, std::function<void()> cancel);

} // namespace ov
