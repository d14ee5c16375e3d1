// The game window's events. Each traps its failures and hands its work to the
// gameplay modules; the window only routes.
#include "gameplay/frm_ov.h"

#include "core/game_life.h"
#include "core/guard.h"
#include "gameplay/chat_line.h"
#include "gameplay/input_keys.h"
#include "gameplay/pending_calls.h"
#include "skin/skin_edit.h"
#include "gameplay/screen_clicks.h"
#include "gameplay/window_shell.h"
#include "panels/panel_events.h"
#include "panels/shop_events.h"
#include "panels/toolbar.h"
#include "platform/ui/keys.h"
#include "platform/win1252.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace ov {
namespace {

constexpr const char *kModule = "frmOV";

} // namespace

void FrmOV::ConnectEvents()
{
    picScreen->setFocusPolicy(Qt::ClickFocus);
    picScreen->setMouseTracking(true);
    // The view's focus and mouse moves, and key preview: the window sees every key before the control with the focus.
    if (qApp)
        qApp->installEventFilter(this);
    connect(picScreen, &PictureForm::mouseDown, this,
            [this](int button, int shift, int x, int y) { picScreen_MouseDown(button, shift, x, y); });
    connect(tmrRequest, &QTimer::timeout, this, [this] { tmrRequest_Timer(); });
    connect(Logout, &ClickLabel::clicked, this, [this] { Logout_Click(); });
    connect(NotLogout, &ClickLabel::clicked, this, [this] { NotLogout_Click(); });
    InstallToolbar(this);
    InstallPanelEvents(this);
    ConnectChatEvents();
    InstallShopEvents(this);
    // Last, so that in layout mode its filters see the mouse before the others.
    InstallMainLayoutEditing(this);
}

void FrmOV::Form_Load()
{
    Guard(kModule, "Form_Load", [] { LoadGameWindow(); });
}

void FrmOV::Form_Resize()
{
    Guard(kModule, "Form_Resize", [] { ApplyChatBoxHeight(); });
}

void FrmOV::Form_KeyDown(int keyCode, int shift)
{
    KeyDown(keyCode, shift);
}

void FrmOV::Form_KeyUp(int keyCode, int shift)
{
    KeyUp(keyCode, shift);
}

void FrmOV::Form_KeyPress(int keyAscii)
{
    Guard(kModule, "Form_KeyPress", [keyAscii] { HandleKeypresses(keyAscii); });
}

void FrmOV::picScreen_GotFocus()
{
    if (txtMSG->isEnabled())
        txtMSG->setFocus();
}

void FrmOV::picScreen_MouseDown(int button, int shift, float x, float y)
{
    Guard(kModule, "picScreen_MouseDown", [=] { ScreenMouseDown(button, shift, x, y); });
}

void FrmOV::picScreen_MouseMove(int button, int shift, float x, float y)
{
    Guard(kModule, "picScreen_MouseMove", [=] { ScreenMouseMove(button, shift, x, y); });
}

void FrmOV::Socket_DataArrival(int64_t bytesTotal)
{
    Guard(kModule, "Socket_DataArrival", [bytesTotal] { DataArrival(bytesTotal); });
}

void FrmOV::tmrRequest_Timer()
{
    Guard(kModule, "tmrRequest_Timer", [] { RequestTimerTick(); });
}

void FrmOV::Logout_Click()
{
    GameDestroy();
}

void FrmOV::NotLogout_Click()
{
    picLogout->hide();
}

bool FrmOV::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == picScreen) {
        if (type == QEvent::FocusIn) {
            picScreen_GotFocus();
        } else if (type == QEvent::MouseMove) {
            const auto *m = static_cast<QMouseEvent *>(event);
            const QPointF at = m->position();
            picScreen_MouseMove(ButtonMask(m->buttons()), ShiftCode(m->modifiers()), static_cast<float>(at.x()),
                                static_cast<float>(at.y()));
        }
    }
    FilterChatEvent(watched, event);
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return PictureForm::eventFilter(watched, event);

    // A key event travels from the control with the focus up to the window;
    // this window takes it once, at its first stop inside the window.
    QWidget *focus = QApplication::focusWidget();
    QObject *first = focus && focus->window() == this ? static_cast<QObject *>(focus) : this;
    if (watched != first)
        return PictureForm::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const int keyCode = VirtualKeyOf(*key);
    const int shift = ShiftCode(key->modifiers());
    if (type == QEvent::KeyPress) {
        Form_KeyDown(keyCode, shift);
        const std::string typed = ToAnsi(key->text());
        if (typed.size() == 1)
            Form_KeyPress(static_cast<unsigned char>(typed[0]));
    } else if (!key->isAutoRepeat()) {
        // Held keys repeat presses only; a release is the finger lifting.
        Form_KeyUp(keyCode, shift);
    }
    // The key still reaches the control.
    return false;
}

void FrmOV::resizeEvent(QResizeEvent *event)
{
    PictureForm::resizeEvent(event);
    Form_Resize();
}

void FrmOV::paintEvent(QPaintEvent *event)
{
    // A window made larger than its skin's picture carries the picture's
    // edges on outwards, so the margin (and the inventory strip's ground)
    // continues the skin instead of showing the bare window colour.
    const QPixmap &picture = Picture();
    const int pw = picture.width(), ph = picture.height();
    if (!picture.isNull() && (width() > pw || height() > ph)) {
        const int right = std::max(0, width() - pw), below = std::max(0, height() - ph);
        QPainter painter(this);
        painter.drawPixmap(QRect(pw, 0, right, ph), picture, QRect(pw - 1, 0, 1, ph));
        painter.drawPixmap(QRect(0, ph, pw, below), picture, QRect(0, ph - 1, pw, 1));
        painter.drawPixmap(QRect(pw, ph, right, below), picture, QRect(pw - 1, ph - 1, 1, 1));
    }
    PictureForm::paintEvent(event);
}

void FrmOV::closeEvent(QCloseEvent *event)
{
    // The window's close box asks as the toolbar's Quit does.
    event->ignore();
    ShowLeaveDialog();
}

} // namespace ov
