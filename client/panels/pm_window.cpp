// Sending from the private-message window.
#include "panels/pm_window.h"

#include "core/globals.h"
#include "net/requests_player.h"
#include "panels/frm_pm.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "platform/win1252.h"

namespace ov {

void SendWindowMessage()
{
    FrmPM *pm = frmPM();
    const std::string text = TrimText(ToAnsi(pm->txtSay->text()));
    const std::string to = TrimText(ToAnsi(pm->cmbPlayerTo->currentText()));
    pm->txtSay->clear();
    if (text.empty()) {
        MsgBox("You must enter a message!", vbOKOnly, GameName);
        return;
    }
    if (to.empty()) {
        MsgBox("You must choose whom to send it to!", vbOKOnly, GameName);
        return;
    }
    SendPlayerMsg(text, to);
}

void ChooseRecipient(std::string_view name)
{
    // The server finds a player by name whatever its letter case, so the
    // list does too; of several matches the last one is chosen.
    QComboBox *list = frmPM()->cmbPlayerTo;
    const std::string wanted = LowerAscii(TrimView(name));
    for (int line = list->count() - 1; line >= 0; --line)
        if (LowerAscii(ToAnsi(list->itemText(line))) == wanted) {
            list->setCurrentIndex(line);
            return;
        }
}

} // namespace ov
