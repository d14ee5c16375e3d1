// Ownership, centring and frameless moving of the secondary windows.
#include "platform/ui/owned_window.h"

#include "platform/ui/controls.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ov {
namespace {

// Watches one owned window: centres it as it opens, and moves a frameless one
// while the left button, pressed on its background (the window or one of its
// picture panels, not a control), is held. It only watches: the window's own
// handlers still see every event.
class OwnedWindowWatch : public QObject {
public:
    explicit OwnedWindowWatch(QWidget *window) : QObject(window), window_(window) { setObjectName(kName); }

    static constexpr const char *kName = "ownedWindowWatch";

    OwnedPlace place = OwnedPlace::CentredOnOwner;

    void WatchPanels()
    {
        for (PictureForm *panel : window_->findChildren<PictureForm *>())
            if (panel->window() == window_)
                panel->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Show:
            // Only an opening by code: a window coming back from the taskbar stays put.
            if (watched == window_ && !e->spontaneous() && place == OwnedPlace::CentredOnOwner)
                CentreWindow(window_, window_->parentWidget());
            break;
        case QEvent::MouseButtonPress: {
            const auto *m = static_cast<QMouseEvent *>(e);
            if (m->button() == Qt::LeftButton && Frameless() &&
                (watched == window_ || qobject_cast<PictureForm *>(watched))) {
                dragging_ = true;
                grab_ = m->globalPosition().toPoint() - window_->pos();
            }
            break;
        }
        case QEvent::MouseMove: {
            const auto *m = static_cast<QMouseEvent *>(e);
            if (dragging_ && (m->buttons() & Qt::LeftButton))
                window_->move(m->globalPosition().toPoint() - grab_);
            break;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
                dragging_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool Frameless() const { return window_->windowFlags() & Qt::FramelessWindowHint; }

    QWidget *window_;
    bool dragging_ = false;
    QPoint grab_;
};

} // namespace

void OwnWindow(QWidget *window, QWidget *owner, OwnedPlace place)
{
    if (!window)
        return;
    if (owner && owner != window && window->parentWidget() != owner) {
        // A child keeps its window flags only when they are given again.
        Qt::WindowFlags flags = window->windowFlags();
        if (!(flags & Qt::Window))
            flags |= Qt::Window;
        const bool visible = window->isVisible();
        const QPoint at = window->pos();
        window->setParent(owner, flags);
        window->move(at);
        if (visible)
            window->show();
    }
    auto *watch = dynamic_cast<OwnedWindowWatch *>(
        window->findChild<QObject *>(QString::fromLatin1(OwnedWindowWatch::kName), Qt::FindDirectChildrenOnly));
    if (!watch) {
        watch = new OwnedWindowWatch(window);
        window->installEventFilter(watch);
    }
    watch->place = place;
    watch->WatchPanels(); // panels made since the last call too; a filter is installed once
}

void CentreWindow(QWidget *window, const QWidget *owner)
{
    if (!window)
        return;
    const bool ownerShown = owner && owner->isVisible() && !owner->size().isEmpty();
    QScreen *screen = ownerShown ? owner->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    QRect place(QPoint(0, 0), window->frameGeometry().size());
    place.moveCenter(ownerShown ? owner->frameGeometry().center() : area.center());
    // Kept on the screen, the top-left corner last: the caption bar is what moves it.
    if (area.isValid()) {
        place.moveLeft(std::max(area.left(), std::min(place.left(), area.right() + 1 - place.width())));
        place.moveTop(std::max(area.top(), std::min(place.top(), area.bottom() + 1 - place.height())));
    }
    window->move(place.topLeft());
}

} // namespace ov
