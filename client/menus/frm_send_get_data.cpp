// The connecting window and its status words.
#include "menus/frm_send_get_data.h"

#include "core/game_life.h"
#include "core/globals.h"
#include "core/guard.h"
#include "menus/menu_state.h"
#include "platform/events.h"
#include "platform/font_families.h"
#include "platform/ui/form_slot.h"
#include "platform/win1252.h"
#include "skin/skin_edit.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <array>

namespace ov {
namespace {

// Shows a small frameless window that tells the player what the client is busy with and offers a
// way out. SetStatus turns a keyword into a caption, puts it on the label and lets events run
// before its caller carries on. A click on lblEsc, the Escape key and a close request all end in
// GameDestroy. The resend timer is created stopped; once started elsewhere, it calls
// tmrResend_Timer every second.
FormSlot<FrmSendGetData> g_Form;

struct StatusWord {
    const char *word;
    const char *caption; // nullptr: the game name follows "Starting "
};
// The size must match the number of entries. A missing one would leave a null word, which
// SetStatus must not compare with a string; one too many does not compile.
constexpr std::array<StatusWord, 10> kStatusWords = {{
    {"loading", "Loading"},
    {"gui", nullptr},
    {"loadchar", "Loading Character"},
    {"getclasses", "Loading Classes"},
    {"relogininfo", "Resending Login Information"},
    {"logininfo", "Sending Login Information"},
    {"newacct", "Creating New Account"},
    {"connecting", "Connecting"},
    {"createchar", "Creating Character"},
    {"deletechar", "Deleting Character"},
}};

} // namespace

FrmSendGetData::FrmSendGetData()
{
    setObjectName("frmSendGetData");
    setWindowTitle("OV (Sending Data)");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::Tool);
    SetWidth(this, 5265, Scale::Twips);
    SetHeight(this, 945, Scale::Twips);
    SetBackColor(this, QColor(0, 0, 0));

    lblStatus = MakeControl<ClickLabel>(this, "lblStatus", 15, 360, 5235, 480, QStringLiteral("Status"));
    lblStatus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetForeColor(lblStatus, Qt::white);
    lblEsc = MakeControl<ClickLabel>(this, "lblEsc", 3600, 0, 1650, 200, QStringLiteral("Press ESC to abort"));
    SetForeColor(lblEsc, Qt::white);
    imgResize = MakeControl<PictureForm>(this, "imgResize", 0, 0, 15, 15);
    imgResize->autoSize = true;
    imgResize->hide();
    tmrResend = new QTimer(this);
    tmrResend->setObjectName("tmrResend");
    tmrResend->setInterval(1000);

    connect(lblEsc, &ClickLabel::clicked, [] { GameDestroy(); });
    InstallSkinEdit(lblStatus, {Scale::Twips, "SendGetData", "Status", true, true, {}});
    // The timer runs only while a menu request waits for its answer.
    connect(tmrResend, &QTimer::timeout, this,
            [] { Guard("frmSendGetData", "tmrResend_Timer", tmrResend_Timer, errInvalidCall); });
}

void FrmSendGetData::Form_Load()
{
    lblEsc->setFont(FaceFont("Arial", 8));
    // Fits the label to the font set just before, in place of the constructor's size, so the order
    // of the two calls matters.
    lblEsc->adjustSize();
    lblStatus->setFont(FaceFont("Arial", 12));
}

void FrmSendGetData::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape)
        GameDestroy();
}

void FrmSendGetData::closeEvent(QCloseEvent *e)
{
    // Closed from outside while a request waits: the same way out as Escape,
    // never a client left running without a window.
    e->ignore();
    GameDestroy();
}

FrmSendGetData *frmSendGetData() { return g_Form.Get(); }
bool frmSendGetDataLoaded() { return g_Form.Loaded(); }

void SetStatus(const std::string &word)
{
    // The first match ends the search: "newacct" shows "Creating New Account". An unknown word
    // leaves the old caption standing and reports nothing, though events still run.
    for (const auto &s : kStatusWords) {
        if (word == s.word) {
            const std::string caption = s.caption ? s.caption : "Starting " + GameName;
            frmSendGetData()->lblStatus->setText(FromAnsi(caption));
            break;
        }
    }
    // Gives the new caption a chance to be painted while the caller keeps the thread busy. Other
    // handlers can run here too, so a waiting Escape may reach GameDestroy before SetStatus
    // returns.
    DoEvents();
}

} // namespace ov
