// The NPC conversation panel.
#include "gameplay/npc_convo.h"

#include "core/guard.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "net/requests_player.h"
#include "platform/text.h"
#include "platform/win1252.h"
#include "render/sprites.h"

#include <QImage>

namespace ov {

// ShowConversation fills the panel from one Script entry and starts tmrBlt, whose ticks draw the
// sprite until the panel closes. Answer clicks read the entry again through ConvoNum, so that
// number must keep naming the entry on display while the panel is open.
int32_t ConvoNum = 0;
int32_t ConvoSprite = 0;

namespace {

constexpr const char *kForm = "frmOV";

void Close()
{
    FrmOV *ov = frmOV();
    ov->tmrBlt->stop();
    ov->picNpcConvo->hide();
}

} // namespace

void ShowConversation()
{
    FrmOV *ov = frmOV();
    // A number the table lacks leaves the panel as it was, shown or hidden.
    if (!Script.Has(ConvoNum))
        return;
    const ScriptRec &s = Script[ConvoNum];
    ov->lblNpcMsg->setText(FromAnsi(s.Say.Raw()));
    const std::string_view questions[] = {s.Question1.Raw(), s.Question2.Raw(), s.Question3.Raw(),
                                          s.Question4.Raw(), s.Question5.Raw()};
    // The labels set the bound, so there must be no more than the five questions.
    for (size_t i = 0; i < ov->lblYourMsg.size(); ++i)
        ov->lblYourMsg[i]->setText(FromAnsi(questions[i]));
    // Without this the previous NPC would stay in the box until a frame is drawn over it.
    ov->picNpcConvoSprite->ClearDrawing();
    ov->tmrBlt->start();
    ov->picNpcConvo->show();
    ov->picNpcConvo->raise();
}

void ConvoAnswer(int index)
{
    if (index < 0 || index > 4 || !Script.Has(ConvoNum))
        return;
    const ScriptRec &s = Script[ConvoNum];
    // The match is case-sensitive, and accepting closes the panel without showing Response1.
    if (index == 0 && s.Question1.Trimmed() == "Accept Quest") {
        SendAcceptQuest(ConvoNum);
        Close();
        return;
    }
    const std::string_view replies[] = {s.Response1.Raw(), s.Response2.Raw(), s.Response3.Raw(),
                                        s.Response4.Raw(), s.Response5.Raw()};
    // A reply without letters leaves the NPC's present words standing.
    if (HasLetters(replies[index]))
        frmOV()->lblNpcMsg->setText(FromAnsi(replies[index]));
}

void ConvoGoodbye()
{
    Close();
}

void PaintConvoSprite()
{
    FrmOV *ov = frmOV();
    // Nothing to paint while the panel is away.
    if (ov->picNpcConvo->isHidden()) {
        ov->tmrBlt->stop();
        return;
    }
    if (const QImage *frame = FrontSpriteFrame(ConvoSprite))
        ov->picNpcConvoSprite->DrawOnBox(*frame, QRect(0, 0, 32, 32), QRect(0, 0, 32, 32));
}

void InstallNpcConvo()
{
    FrmOV *ov = frmOV();
    for (ClickLabel *answer : ov->lblYourMsg) {
        // A label without the property would give 0 and act as the first answer.
        const int index = answer->property("index").toInt();
        QObject::connect(answer, &ClickLabel::clicked, ov,
                         [index] { Guard(kForm, "lblYourMsg_Click", [index] { ConvoAnswer(index); }); });
    }
    QObject::connect(ov->lblCloseNpcConvo, &ClickLabel::clicked, ov,
                     [] { Guard(kForm, "lblCloseNpcConvo_Click", ConvoGoodbye); });
    QObject::connect(ov->tmrBlt, &QTimer::timeout, ov, [] { Guard(kForm, "tmrBlt_Timer", PaintConvoSprite); });
}

} // namespace ov
