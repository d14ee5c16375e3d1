// The window-system services that several subsystems share.
#include "platform/ui/window_utils.h"

#include "platform/events.h"
#include "platform/key_state.h"
#include "platform/msgbox.h"
#include "platform/ui/keys.h"
#include "platform/process.h"
#include "platform/win1252.h"

#include <QApplication>

#include <algorithm>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QKeyEvent>
#include <QSet>
#include <QFileInfo>
#include <QIconEngine>
#include <QLibrary>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace ov {
namespace {

// Hands every request to the icon of the drawn picture, made on the first one.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(QImage (*draw)()) : draw_(draw) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    // The copy takes icon_ along: made after the first request it shares the finished picture,
    // made before it draws its own.
    QIconEngine *clone() const override { return new DrawnIconEngine(*this); }

private:
    // A null icon_ marks a picture not drawn yet, so each request must come through here instead
    // of using the field. Should draw_ give a null image, icon_ stays null and the next request
    // draws again.
    const QIcon &Icon()
    {
        if (icon_.isNull())
            icon_ = QIcon(QPixmap::fromImage(draw_()));
        return icon_;
    }

    QImage (*draw_)();
    QIcon icon_;
};

// The program's icon: a small shield, drawn so that no file is needed.
QImage ProgramIconPicture()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; the fill also keeps the corners outside the rounded
    // shield see-through.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(46, 94, 140));
    p.setPen(QPen(QColor(230, 196, 110), 2));
    p.drawRoundedRect(4, 3, 24, 26, 6, 6);
    p.setPen(QColor(240, 230, 200));
    p.setFont(QFont("DejaVu Sans", 13, QFont::Bold));
    p.drawText(QRect(4, 3, 24, 26), Qt::AlignCenter, "O");
    return img;
}

} // namespace

QIcon DrawnIcon(QImage (*draw)())
{
    // The QIcon takes ownership of the engine. Nothing is drawn here, only the function pointer is
    // stored.
    return QIcon(new DrawnIconEngine(draw));
}

QIcon ProgramIcon()
{
    // Never freed: an icon must not outlive the application object.
    static const QIcon *icon = new QIcon(DrawnIcon(ProgramIconPicture));
    // The copy shares the engine of the static icon, and with it the picture once it is drawn.
    return *icon;
}


// Decides by the form of the text: an address goes to the desktop's handler, an executable file is
// started, and anything else that exists is opened as a document. Parameters and folder count only
// for an executable; the show mode, operation and handle are ignored.
bool ShellEx(const std::string &file, int showMode, const std::string &parameters, const std::string &folder,
             const std::string &operation, long long hwnd)
{
    (void)showMode;
    (void)operation;
    (void)hwnd;
    const QString f = QString::fromLocal8Bit(file.c_str());
    if (f.isEmpty())
        return false;
    // Tested before the file check, which an address would fail.
    if (f.contains("://")) {
        const QUrl url(f);
        if (!url.isValid() || url.scheme().isEmpty())
            return false;
        return QDesktopServices::openUrl(url);
    }
    QFileInfo info(f);
    if (!info.exists())
        return false;
    // Folders often carry the execute permission too, so isFile() keeps them out of this branch
    // and they are opened below.
    if (info.isFile() && info.isExecutable()) {
        std::vector<std::string> args;
        // Double quotes hold an argument together: -n "two words" gives the two arguments -n and
        // two words.
        for (const QString &a : QProcess::splitCommand(QString::fromLocal8Bit(parameters.c_str())))
            args.push_back(a.toLocal8Bit().toStdString());
        return StartProgram(file, args, folder);
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool IsWebAddress(const std::string &address)
{
    const QUrl url(QString::fromLatin1(address.c_str()), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

// With clientArea false the screen is tried first; when that gives nothing usable, or clientArea
// is true, the widget renders itself, without the window system's frame.
QImage CaptureWindow(QWidget *window, bool clientArea, int left, int top, int width, int height)
{
    if (!window || width <= 0 || height <= 0)
        return {};
    if (!clientArea) {
        if (QScreen *screen = window->screen()) {
            const QPixmap shot =
                screen->grabWindow(window->window()->winId(), left, top, width, height);
            // A shot of another size, as scaled displays can give, is dropped, so that the answer
            // has exactly the width and height asked for.
            if (!shot.isNull() && shot.width() == width && shot.height() == height)
                return shot.toImage();
        }
    }
    QImage out(width, height, QImage::Format_RGB32);
    out.fill(Qt::black);
    const QPixmap part = window->grab(QRect(left, top, width, height));
    QPainter painter(&out);
    painter.drawPixmap(0, 0, part);
    return out;
}

QImage CaptureFormClient(QWidget *form, int left, int top, int width, int height)
{
    return CaptureWindow(form, true, left, top, width, height);
}

QImage CaptureForm(QWidget *form)
{
    if (!form)
        return {};
    const QRect frame = form->frameGeometry();
    return CaptureWindow(form, false, 0, 0, frame.width(), frame.height());
}

// Blocks until the buttons are released, polling the cursor and moving the control by the
// difference since the last pass. The control and its container must outlive the call, as events
// run inside the loop.
void DragControlWith(QWidget *control, const std::function<QPoint()> &cursor,
                     const std::function<Qt::MouseButtons()> &buttons)
{
    if (!control)
        return;
    QWidget *container = control->parentWidget();
    QPoint last = cursor();
    // Only the buttons that were down when the drag began keep it going.
    const Qt::MouseButtons mask = buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    if (mask == Qt::NoButton)
        return;
    while (buttons() & mask) {
        const QPoint now = cursor();
        if (now != last) {
            QPoint to = control->pos() + (now - last);
            // In a container 200 wide, a control 50 wide can go from 0 to 150. The inner max keeps
            // the range valid for a control wider than its container, which is held at 0.
            if (container) {
                // Stands in for confining the cursor: the control stays inside its container.
                to.setX(std::clamp(to.x(), 0, std::max(0, container->width() - control->width())));
                to.setY(std::clamp(to.y(), 0, std::max(0, container->height() - control->height())));
                container->update();
            }
            control->move(to);
            // Taken over even when the clamp held the control back, so it follows at once when the
            // cursor turns round.
            last = now;
        }
        // Lets the release of the button arrive; without it the loop could go on for ever.
        DoEvents();
    }
}

void DragControl(QWidget *control)
{
    DragControlWith(control, [] { return QCursor::pos(); }, [] { return QGuiApplication::mouseButtons(); });
}

int RefreshPeriodMs(const QWidget *window)
{
    const QScreen *screen = window ? window->screen() : QGuiApplication::primaryScreen();
    const qreal hz = screen ? screen->refreshRate() : 0;
    // Virtual displays and some drivers answer 0 or nonsense.
    if (hz < 20 || hz > 1000)
        return 16;
    // Rounded down: 60 Hz gives 16 and 144 Hz gives 6.
    return std::max(1, static_cast<int>(1000 / hz));
}

bool FlashTaskbar(QWidget *window, int count)
{
    if (!window || !QApplication::instance())
        return false;
    (void)count;
    // A duration of 0 keeps the alert up until the window becomes active, so the count has no use.
    QApplication::alert(window, 0);
    return true;
}

bool HasApiFunction(const std::string &function, const std::string &library)
{
    QLibrary lib(QString::fromLocal8Bit(library.c_str()));
    if (!lib.load())
        return false;
    // Only the presence of the address is kept, because it may no longer be valid after the
    // unload.
    const bool found = lib.resolve(function.c_str()) != nullptr;
    lib.unload();
    return found;
}

namespace {

// A key that went down in a box and comes up (or repeats) after the box has
// closed belongs to the box: the window below must not act on it. Enter on a
// box's OK would otherwise also be the Enter of the window the box was over,
// which acts when the key comes up.
class KeysLeftByBox : public QObject {
public:
    // Filters the whole application, as the late key events go to other windows. It has no parent
    // and deletes itself once the box is closed and no key is left.
    explicit KeysLeftByBox(const QWidget *box) : box_(box) { qApp->installEventFilter(this); }

    void BoxClosed()
    {
        box_ = nullptr;
        if (keys_.isEmpty())
            deleteLater();
    }

protected:
    // While the box is open it only records keys. Afterwards, Enter pressed on OK is found in
    // keys_, its repeats are swallowed, and its release is swallowed too and ends the watch.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        const bool pressed = event->type() == QEvent::KeyPress;
        if (box_) {
            // A repeat without a first press in the box comes from a key held since before it
            // opened; that key still belongs to the window below.
            if (pressed && !key->isAutoRepeat() && watched->isWidgetType() &&
                static_cast<const QWidget *>(watched)->window() == box_)
                keys_.insert(key->key());
            return false;
        }
        if (!keys_.contains(key->key()))
            return false;
        if (key->isAutoRepeat())
            return true;
        keys_.remove(key->key());
        if (keys_.isEmpty())
            deleteLater();
        if (pressed)
            return false; // pressed anew: the window's own key
        // The swallowed release reaches no other handler, so the key is marked as up here.
        SetKeyDown(VirtualKeyOf(*key), false);
        return true;
    }

private:
    const QWidget *box_;
    QSet<int> keys_;
};

} // namespace

int ExecBox(QDialog &box)
{
    // On the heap, because it may have to outlive this call until the last key comes up; made
    // before exec() so that it sees the first press.
    auto *keys = new KeysLeftByBox(&box);
    const int result = box.exec();
    keys->BoxClosed();
    return result;
}

int ShowMessageBox(const std::string &prompt, int buttons, const std::string &title)
{
    QMessageBox box;
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setWindowTitle(FromAnsi(title));
    box.setText(FromAnsi(prompt));
    // The icon and the button set share one number: 36 is 0x24, whose 0x20 is the question icon
    // and whose 4 is Yes and No.
    switch (buttons & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    switch (buttons & 7) {
    case vbOKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case vbYesNoCancel: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case vbYesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    // A button set not listed above gets a lone OK.
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (ExecBox(box)) {
    case QMessageBox::Cancel: return vbCancel;
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    default: return vbOK;
    }
}

void InstallMessageBoxes()
{
    // The handler builds a QMessageBox, so the application object must exist by the time a message
    // is shown.
    SetMsgBoxHandler(ShowMessageBox);
}

} // namespace ov
