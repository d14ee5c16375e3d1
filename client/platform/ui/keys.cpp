// The Qt key table and the held-key watcher.
#include "platform/ui/keys.h"

#include "platform/key_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace ov {
namespace {

// Keys whose number is not a plain run of letters, digits or function keys.
// The shifted symbols of the top row count as their digit key, as the key
// under the finger is the same.
constexpr std::pair<int, int> kNamedKeys[] = {
    {Qt::Key_Backspace, vbKeyBack},   {Qt::Key_Tab, vbKeyTab},           {Qt::Key_Backtab, vbKeyTab},
    {Qt::Key_Return, vbKeyReturn},    {Qt::Key_Enter, vbKeyReturn},      {Qt::Key_Shift, vbKeyShift},
    {Qt::Key_Control, vbKeyControl},  {Qt::Key_Alt, vbKeyMenu},          {Qt::Key_AltGr, vbKeyMenu},
    {Qt::Key_Pause, vbKeyPause},      {Qt::Key_CapsLock, vbKeyCapital},  {Qt::Key_Escape, vbKeyEscape},
    {Qt::Key_Space, vbKeySpace},      {Qt::Key_PageUp, vbKeyPageUp},     {Qt::Key_PageDown, vbKeyPageDown},
    {Qt::Key_End, vbKeyEnd},          {Qt::Key_Home, vbKeyHome},         {Qt::Key_Left, vbKeyLeft},
    {Qt::Key_Up, vbKeyUp},            {Qt::Key_Right, vbKeyRight},       {Qt::Key_Down, vbKeyDown},
    {Qt::Key_Print, vbKeySnapshot},   {Qt::Key_Insert, vbKeyInsert},     {Qt::Key_Delete, vbKeyDelete},
    {Qt::Key_NumLock, vbKeyNumlock},  {Qt::Key_ScrollLock, vbKeyScroll}, {Qt::Key_Exclam, vbKey0 + 1},
    {Qt::Key_At, vbKey0 + 2},         {Qt::Key_NumberSign, vbKey0 + 3},  {Qt::Key_Dollar, vbKey0 + 4},
    {Qt::Key_Percent, vbKey0 + 5},    {Qt::Key_AsciiCircum, vbKey0 + 6}, {Qt::Key_Ampersand, vbKey0 + 7},
    {Qt::Key_Asterisk, vbKey0 + 8},   {Qt::Key_ParenLeft, vbKey0 + 9},   {Qt::Key_ParenRight, vbKey0},
    {Qt::Key_Semicolon, 186},         {Qt::Key_Colon, 186},              {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},              {Qt::Key_Comma, 188},              {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},             {Qt::Key_Underscore, 189},         {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},           {Qt::Key_Slash, 191},              {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},         {Qt::Key_AsciiTilde, 192},         {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},         {Qt::Key_Backslash, 220},          {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},      {Qt::Key_BraceRight, 221},         {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
};

// The keypad's own keys, by what they type.
constexpr std::pair<int, int> kKeypadKeys[] = {
    {Qt::Key_Asterisk, vbKeyMultiply}, {Qt::Key_Plus, vbKeyAdd},     {Qt::Key_Minus, vbKeySubtract},
    {Qt::Key_Period, vbKeyDecimal},    {Qt::Key_Comma, vbKeyDecimal}, {Qt::Key_Slash, vbKeyDivide},
};

// Installed on the application object, its filter runs ahead of the receiving object's own
// handling, whichever window has the focus. It only watches: the events go on to their receivers.
// A press that a control passes up to its parents comes through here again, which just sets the
// same key to the same state.
class KeyStateWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            SetKeyDown(VirtualKeyOf(*key), true);
            break;
        }
        case QEvent::KeyRelease: {
            const auto *key = static_cast<QKeyEvent *>(event);
            // A held key can repeat as pairs of release and press. Taking those releases at their
            // word would make the key look let go in between while the finger is still on it.
            if (!key->isAutoRepeat())
                SetKeyDown(VirtualKeyOf(*key), false);
            break;
        }
        case QEvent::ApplicationDeactivate:
            ClearKeyStates();
            break;
        default:
            break;
        }
        // The base filter returns false, so the event still reaches the object it was meant for;
        // returning true here would swallow it.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Qt gives a keypad digit the same code as the top row's and tells them apart by this modifier
    // alone, so the keypad is tried first: Key_7 with it gives vbKeyNumpad0 + 7, without it vbKey0
    // + 7.
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return vbKeyNumpad0 + (qtKey - Qt::Key_0);
        // A keypad key missing from this table, such as Enter, falls through to the general rules
        // below and counts as its twin on the main keyboard.
        for (auto [qt, vk] : kKeypadKeys)
            if (qt == qtKey)
                return vk;
    }
    // Letters, digits and function keys run in step in both numberings, so the offset carries
    // over: Key_D is Key_A + 3 and gives vbKeyA + 3.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return vbKeyA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return vbKey0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vbKeyF1 + (qtKey - Qt::Key_F1);
    // Several Qt keys may share a number here: Key_Semicolon and Key_Colon both give 186, so a
    // press with Shift and a release without it name the same key.
    for (auto [qt, vk] : kNamedKeys)
        if (qt == qtKey)
            return vk;
    return 0;
}

int VirtualKeyOf(const QKeyEvent &event)
{
    return VirtualKeyOf(event.key(), event.modifiers());
}

void InstallKeyStateWatcher()
{
    // Kept across calls, so a second call changes nothing. Before the application object exists
    // the pointer stays null, and a later call can still install the watcher.
    static KeyStateWatcher *watcher = nullptr;
    if (watcher || !qApp)
        return;
    // The application is the parent and deletes the watcher with itself.
    watcher = new KeyStateWatcher(qApp);
    qApp->installEventFilter(watcher);
}

void CloseOnEscape(QWidget *window)
{
    // The bare pointer in the function stays good because the filter holding it is a child of that
    // same window.
    CloseOnEscape(window, [window] { window->close(); });
}

void CloseOnEscape(QWidget *window, std::function<void()> cancel)
{
    // Sees the keys that the window's controls leave to the window.
    class EscapeCloses : public QObject {
    public:
        EscapeCloses(QWidget *w, std::function<void()> cancel) : QObject(w), window_(w), cancel_(std::move(cancel))
        {
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // A press gets this far only if the focused control left it unhandled; a control that
            // uses Esc itself keeps it. False lets the window handle other events as usual.
            if (watched != window_ || event->type() != QEvent::KeyPress ||
                static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
                return false;
            cancel_();
            // True ends the event here, so the window's own handling of Esc does not run as well.
            return true;
        }

    private:
        QWidget *window_;
        std::function<void()> cancel_;
    };
    // The filter belongs to the window and goes with it. Each call adds another filter; Qt runs
    // the newest first, and that one takes the Esc.
    window->installEventFilter(new EscapeCloses(window, std::move(cancel)));
}

} // namespace ov
