// RefreshOnlineList.
#include "panels/online_list.h"

#include "core/play_state.h"
#include "gameplay/frm_ov.h"
#include "panels/frm_pm.h"
#include "platform/win1252.h"

namespace ov {

// Rebuilds three widgets from OnlinePlayers in one pass, so a given row names the same player in
// each of them. The recipient's text is saved first, because clearing the box loses it.
void RefreshOnlineList()
{
    FrmOV *ov = frmOV();
    QComboBox *recipients = frmPM()->cmbPlayerTo;
    const int chosen = recipients->currentIndex();
    const QString before = chosen >= 0 ? recipients->itemText(chosen) : QString();
    ov->cmbPlayer->clear();
    ov->lstPlayers->clear();
    recipients->clear();
    int again = -1;
    for (const std::string &name : OnlinePlayers) {
        const QString shown = FromAnsi(name);
        ov->lstPlayers->addItem(shown);
        ov->cmbPlayer->addItem(shown);
        recipients->addItem(shown);
        // With no earlier choice nothing matches. If Ann was chosen and the names are Ann, Bob,
        // Ann, again ends at 2.
        if (!before.isEmpty() && before.trimmed() == shown)
            again = recipients->count() - 1; // the last match stays
    }
    ov->lblOnline->setText(QString::number(OnlinePlayers.size()));
    ov->cmbPlayer->setCurrentIndex(OnlinePlayers.empty() ? -1 : 0);
    recipients->setCurrentIndex(again >= 0 ? again : (OnlinePlayers.empty() ? -1 : 0));
}

} // namespace ov
