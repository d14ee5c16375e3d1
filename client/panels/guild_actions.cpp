// The guild panel's buttons and the online list's private-message shortcuts.
#include "panels/guild_actions.h"

#include "core/guard.h"
#include "gameplay/frm_ov.h"
#include "net/packet_codes.h"
#include "net/requests_player.h"
#include "panels/frm_pm.h"
#include "panels/toolbar.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "platform/ui/control_values.h"
#include "platform/ui/controls.h"
#include "platform/win1252.h"

namespace ov {
namespace {

// Carries out the guild panel's buttons and the online list's shortcuts. InstallGuildActions
// connects the game window's controls to the functions above it, and each click runs through
// Guarded, which passes its procedure name to Guard. The functions keep no state: they read the
// name box, the labels and the chosen player from the game window at the moment of the click, then
// send a request or change what is shown.
constexpr const char *kForm = "frmOV";

void Guarded(const char *procedure, const std::function<void()> &work)
{
    Guard(kForm, procedure, work);
}

} // namespace

void GuildNameButton(GuildAction action)
{
    // Cleaned before trimming, so blanks left at the ends by CleanLine go too, and the test for an
    // empty name sees the text that would be sent.
    const std::string name = TrimText(CleanLine(ToAnsi(frmOV()->txtPlayerNameGuild->text())));
    if (name.empty())
        return;
    switch (action) {
    case GuildAction::Invite: SendGuildInvite(name); break;
    case GuildAction::Disgrace: SendGuildDisgrace(name); break;
    case GuildAction::Promote: SendGuildPromote(name); break;
    case GuildAction::Demote: SendGuildDemote(name); break;
    }
}

void QuitGuildButton()
{
    FrmOV *ov = frmOV();
    const std::string prompt = "Are you sure you wish to quit " + ToAnsi(WholeText(ov->lblGuildName)) + "?";
    if (MsgBox(prompt, vbOKCancel, ToAnsi(ov->lblGameName->text())) != vbOK)
        return;
    // The panel is emptied straight after the request goes out, without waiting for the server's
    // answer.
    SendGuildResign();
    for (ClickLabel *l : {ov->lblGuildName, ov->lblGuildStatus, ov->lblGuildLevel})
        l->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{ov->cmdQuitGuild, ov->lblPlayerName, ov->txtPlayerNameGuild,
                                                       ov->cmdInvite, ov->cmdDisgrace, ov->cmdPromote, ov->cmdDemote})
        w->hide();
}

void WhisperToChosenPlayer()
{
    FrmOV *ov = frmOV();
    const QListWidgetItem *chosen = ov->lstPlayers->currentItem();
    // With "Bob" chosen the line becomes "!Bob "; with nobody chosen it is "! ", ready for a name
    // to be typed.
    ov->txtMSG->setText(QStringLiteral("!") + (chosen ? chosen->text() : QString()) + QStringLiteral(" "));
}

void OpenPMForOnlinePlayer(int row)
{
    RunToolbarButton(ToolButton::OpenPM);
    QComboBox *to = frmPM()->cmbPlayerTo;
    // A row past the end leaves the present recipient: row 7 among 5 names changes nothing. A
    // negative row clears the choice. A changed index also makes the message window update its
    // lblPlayerName.
    if (to->count() > 0 && row < to->count())
        to->setCurrentIndex(row < 0 ? -1 : row);
}

void InstallGuildActions(FrmOV *ov)
{
    const std::pair<QPushButton *, GuildAction> names[] = {
        {ov->cmdInvite, GuildAction::Invite},
        {ov->cmdDisgrace, GuildAction::Disgrace},
        {ov->cmdPromote, GuildAction::Promote},
        {ov->cmdDemote, GuildAction::Demote},
    };
    for (const auto &entry : names) {
        QPushButton *button = entry.first;
        const GuildAction action = entry.second;
        // A string of its own, copied into the handler along with the action: `names` and the
        // loop's variables are gone by the time a button is clicked.
        const std::string procedure = button->objectName().toStdString() + "_Click";
        QObject::connect(button, &QPushButton::clicked, ov,
                         [procedure, action] { Guarded(procedure.c_str(), [action] { GuildNameButton(action); }); });
    }
    QObject::connect(ov->cmdQuitGuild, &QPushButton::clicked, ov,
                     [] { Guarded("cmdQuitGuild_Click", QuitGuildButton); });
    OnLeftClickOver(ov->imgPM, ov, WhisperToChosenPlayer,
                    [](const std::function<void()> &work) { Guarded("imgPM_Click", work); });
    QListWidget *list = ov->lstPlayers;
    // The row is read when the double click comes, because the signal hands over the item and not
    // its line number.
    QObject::connect(list, &QListWidget::itemDoubleClicked, ov, [list] {
        Guarded("lstPlayers_DblClick", [list] { OpenPMForOnlinePlayer(list->currentRow()); });
    });
}

} // namespace ov
