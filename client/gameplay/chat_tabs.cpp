// ChooseChatTab, HideChatBoxes, the clear gesture and the chat line's click.
#include "gameplay/chat_tabs.h"

#include "core/guard.h"
#include "gameplay/frm_ov.h"
#include "gameplay/pending_calls.h"
#include "mapeditor/editor_state.h"
#include "platform/ui/controls.h"
#include "skin/skin_edit.h"
#include "skin/skin_values.h"

#include <array>
#include <string>

namespace ov {
namespace {

// A constant table ties each tab to its picture stem, control and box through member pointers,
// which are resolved against the window at each use. Choosing a tab hides every box, shows the
// matching one and only then loads pictures, so a failed load cannot undo the switch. The enabled
// state of txtMSG serves as the open or closed state of the chat line.
struct TabInfo {
    ChatTab tab;
    const char *stem; // the pictures are \Chat\<stem>_d, _down and _u
    ImageBox *FrmOV::*control;
    LineBox *FrmOV::*box;
};

constexpr std::array<TabInfo, 5> kTabs = {{
    {ChatTab::Default, "Default", &FrmOV::tabDefaultChat, &FrmOV::txtChat},
    {ChatTab::Map, "Map", &FrmOV::tabMapChat, &FrmOV::txtMapChat},
    {ChatTab::Global, "Global", &FrmOV::tabGlobalChat, &FrmOV::txtGlobalChat},
    {ChatTab::Guild, "Guild", &FrmOV::tabGuildChat, &FrmOV::txtGuildChat},
    {ChatTab::Admin, "Admin", &FrmOV::tabAdminChat, &FrmOV::txtAdminChat},
}};

// A picture that cannot be loaded is reported; the other tabs still get theirs.
void SetTabPicture(const TabInfo &t, const char *suffix)
{
    Guard("frmOV", "ChooseChatTab", [&] {
        (frmOV()->*t.control)->SetPicture(SkinButtonPicture(std::string("\\Chat\\") + t.stem + suffix));
    });
}

} // namespace

// txtPMChat has no row in kTabs, so a loop over that table would leave it visible.
void HideChatBoxes()
{
    FrmOV *ov = frmOV();
    for (LineBox *box : {ov->txtChat, ov->txtGlobalChat, ov->txtAdminChat, ov->txtGuildChat, ov->txtMapChat,
                           ov->txtPMChat})
        box->hide();
}

void ChooseChatTab(ChatTab tab)
{
    FrmOV *ov = frmOV();
    HideChatBoxes();
    for (const TabInfo &t : kTabs)
        if (t.tab == tab)
            (ov->*t.box)->show();
    for (const TabInfo &t : kTabs)
        SetTabPicture(t, t.tab == tab ? "_down" : "_d");
}

void ClearChatBoxes()
{
    const FrmOV *ov = frmOV();
    for (LineBox *box : {ov->txtChat, ov->txtAdminChat, ov->txtGlobalChat, ov->txtGuildChat, ov->txtMapChat,
                           ov->txtPMChat})
        box->clear();
}

void ChatBoxMouseDown(int button, int shift)
{
    if (button == vbRightButton && Editor.ShiftDown)
        ClearChatBoxes();
    // An exact match: Ctrl alone counts, with whichever button, while Ctrl plus Shift gives a
    // different mask and does nothing here.
    if (shift == vbCtrlMask && GuiEditMode())
        EditChatBoxWidth();
}

void ChatLineClick()
{
    FrmOV *ov = frmOV();
    if (ov->txtMSG->isEnabled())
        return;
    // Enabling comes first because a disabled Qt widget does not take the focus. Text already in
    // the line stays, whereas opening it with Enter clears it.
    ov->txtMSG->setEnabled(true);
    ov->txtMSG->setFocus();
}

} // namespace ov
