// Shell execution, window capture, control dragging and taskbar flashing.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPoint>

#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace ov {

// Opens a document or web address, or starts a program with its parameters
// (split into arguments, never given to a shell). True when it was started.
// The show mode, folder, operation and handle are kept for the callers' sake;
// a program starts in the given folder when there is one.
bool ShellEx(const std::string &file, int showMode, const std::string &parameters, const std::string &folder,
             const std::string &operation, long long hwnd = 0);

// Whether the text is an http:// or https:// address with a host, the only
// kind of address the program hands to the browser from a setting.
bool IsWebAddress(const std::string &address);

// A rectangle of the window's client area; an empty picture when it fails.
QImage CaptureFormClient(QWidget *form, int left, int top, int width, int height);
// The whole window, frame included where the window system allows it.
QImage CaptureForm(QWidget *form);
QImage CaptureWindow(QWidget *window, bool clientArea, int left, int top, int width, int height);

// Moves the control with the mouse while the button(s) that started the drag
// stay down, keeping it inside its container; events run on every pass.
void DragControl(QWidget *control);

// The same loop over a given cursor and button source (tests drive it).
void DragControlWith(QWidget *control, const std::function<QPoint()> &cursor,
                     const std::function<Qt::MouseButtons()> &buttons);

// Asks the window system to draw attention to the window; false when it cannot.
bool FlashTaskbar(QWidget *window, int count);

// Milliseconds from one refresh of the screen the window is on to the next
// (16 at 60 Hz); 16 when the screen gives no believable rate.
int RefreshPeriodMs(const QWidget *window);

// Whether a shared library offers the named function.
bool HasApiFunction(const std::string &function, const std::string &library);

// Runs a box (a message or input box) modally and answers its result. Keys
// that went down in the box and come up after it closed do not reach the
// window below.
int ExecBox(QDialog &box);

// The real message box (object name "MsgBox"), shown modally; the answer.
int ShowMessageBox(const std::string &prompt, int buttons, const std::string &title);

// Installs the real message box dialog in place of the quiet twin.
void InstallMessageBoxes();

// An icon whose picture is drawn when it is first asked for: windows that are
// never shown on a screen (or a window system that shows no icons) never draw it.
QIcon DrawnIcon(QImage (*draw)());

// The program's icon, one for every window (the same icon, drawn once, on first
// need): a window takes it without the game window having to exist.
QIcon ProgramIcon();

} // namespace ov
