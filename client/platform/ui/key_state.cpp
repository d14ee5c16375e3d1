// The key-state table and the event filter that keeps it.
#include "platform/ui/key_state.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

#include <array>
#include <utility>

namespace ov {
namespace {

// Keeps one down flag per virtual key, fed by an application-wide event filter that translates Qt
// key codes. Index 0 stands for an unmapped key and is never set.
std::array<bool, 256> g_Down{};

constexpr std::pair<int, int> kKeys[] = {
    {Qt::Key_Shift, VK_SHIFT}, {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Down, VK_DOWN},
};

class KeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto *key = static_cast<QKeyEvent *>(event);
            // Auto-repeat sends release and press pairs while the key stays down.
            if (!key->isAutoRepeat())
                SetKeyDown(VirtualKeyOf(key->key()), event->type() == QEvent::KeyPress);
            break;
        }
        // Releases made while another application is active don't arrive here, so a held key would
        // otherwise stay down.
        case QEvent::ApplicationDeactivate:
            ClearKeyState();
            break;
        default:
            break;
        }
        // The base filter returns false, so watching a key doesn't keep it from its target.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int VirtualKeyOf(int qtKey)
{
    // Letters and digits share their codes with the virtual keys.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    for (const auto &[qt, vk] : kKeys)
        if (qt == qtKey)
            return vk;
    // SetKeyDown ignores 0, so keys without a mapping leave the table alone.
    return 0;
}

void InstallKeyState()
{
    static KeyFilter *filter = nullptr;
    // A call before the application object exists leaves `filter` null, so a later call can still
    // install it; after that, repeats do nothing.
    if (filter || !qApp)
        return;
    filter = new KeyFilter(qApp);
    qApp->installEventFilter(filter);
}

bool IsKeyDown(int virtualKey)
{
    return virtualKey > 0 && virtualKey < static_cast<int>(g_Down.size()) && g_Down[static_cast<size_t>(virtualKey)];
}

void SetKeyDown(int virtualKey, bool down)
{
    if (virtualKey > 0 && virtualKey < static_cast<int>(g_Down.size()))
        g_Down[static_cast<size_t>(virtualKey)] = down;
}

void ClearKeyState()
{
    g_Down.fill(false);
}

} // namespace ov
