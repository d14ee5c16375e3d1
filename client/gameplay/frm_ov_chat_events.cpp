// The game window's chat-area events: the tabs, the boxes' focus and the
// clear gesture, and the click that opens the chat line.
#include "gameplay/frm_ov.h"

#include "core/guard.h"
#include "gameplay/chat_tabs.h"
#include "platform/ui/control_values.h"

#include <QMouseEvent>

namespace ov {

// Chat events arrive by two routes: tab clicks through the connections made here, and focus
// changes and mouse presses through FilterChatEvent, which the window's eventFilter calls for
// whatever object it is watching. The click and press handlers wrap their call into the chat tab
// functions in Guard, so a failure is trapped at the event.
void FrmOV::ConnectChatEvents()
{
    const std::pair<ImageBox *, void (FrmOV::*)()> tabs[] = {
        {tabDefaultChat, &FrmOV::tabDefaultChat_Click}, {tabMapChat, &FrmOV::tabMapChat_Click},
        {tabGlobalChat, &FrmOV::tabGlobalChat_Click},   {tabGuildChat, &FrmOV::tabGuildChat_Click},
        {tabAdminChat, &FrmOV::tabAdminChat_Click}};
    // The handler pointer is copied into the lambda, since the local table is gone by the time a
    // tab is clicked.
    for (const auto &[tab, click] : tabs)
        OnLeftClickOver(tab, this, [this, click = click] { (this->*click)(); });
}

void FrmOV::tabDefaultChat_Click()
{
    Guard("frmOV", "tabDefaultChat_Click", [] { ChooseChatTab(ChatTab::Default); });
}

void FrmOV::tabMapChat_Click()
{
    Guard("frmOV", "tabMapChat_Click", [] { ChooseChatTab(ChatTab::Map); });
}

void FrmOV::tabGlobalChat_Click()
{
    Guard("frmOV", "tabGlobalChat_Click", [] { ChooseChatTab(ChatTab::Global); });
}

void FrmOV::tabGuildChat_Click()
{
    Guard("frmOV", "tabGuildChat_Click", [] { ChooseChatTab(ChatTab::Guild); });
}

void FrmOV::tabAdminChat_Click()
{
    Guard("frmOV", "tabAdminChat_Click", [] { ChooseChatTab(ChatTab::Admin); });
}

void FrmOV::ChatBox_GotFocus()
{
    // The boxes never keep the keyboard: the view passes it on to an open chat line.
    picScreen->setFocus();
}

void FrmOV::txtChat_MouseDown(int button, int shift, float, float)
{
    Guard("frmOV", "txtChat_MouseDown", [=] { ChatBoxMouseDown(button, shift); });
}

void FrmOV::txtMSG_Click()
{
    Guard("frmOV", "txtMSG_Click", [] { ChatLineClick(); });
}

// Only observes: it returns nothing, so the caller still passes the event on to its control.
void FrmOV::FilterChatEvent(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn) {
        for (LineBox *box : {txtChat, txtMapChat, txtGlobalChat, txtGuildChat, txtAdminChat})
            if (watched == box)
                ChatBox_GotFocus();
        return;
    }
    if (type != QEvent::MouseButtonPress)
        return;
    const auto *m = static_cast<QMouseEvent *>(event);
    // Mouse presses on a Qt scroll area go to its viewport, while focus goes to the box itself,
    // hence the different comparison above.
    if (watched == txtChat->viewport()) {
        const QPointF at = m->position();
        txtChat_MouseDown(ButtonCode(m->button()), ShiftCode(m->modifiers()), static_cast<float>(at.x()),
                          static_cast<float>(at.y()));
    } else if (watched == txtMSG && m->button() == Qt::LeftButton) {
        // A closed line is disabled and would discard the press; the filter installed on the
        // application still sees it, so a click can open the line.
        txtMSG_Click();
    }
}

} // namespace ov
