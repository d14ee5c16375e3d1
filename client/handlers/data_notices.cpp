// The server's notices: a warning, an information box, the restart or
// shutdown countdown, and the order to update the client.
#include "handlers/handlers.h"

#include "core/database.h"
#include "core/game_life.h"
#include "core/globals.h"
#include "core/play_state.h"
#include "core/server_boxes.h"
#include "gameplay/frm_ov.h"
#include "menus/update_check.h"
#include "platform/msgbox.h"
#include "platform/win1252.h"

#include <string>

namespace ov {

void Data_Warn(const Fields &Parse)
{
    const std::string text(Parse.Trimmed(1));
    ServerMsgBox(text, vbOKOnly | vbCritical, "Warning");
}

void Data_InfoMsg(const Fields &Parse)
{
    const std::string text(Parse.Text(1));
    // The game window's caption is the game's name; it need not be made for it.
    ServerMsgBox(text, vbOKOnly, frmOVLoaded() ? ToAnsi(frmOV()->windowTitle()) : GameName);
}

void Data_ServerCountdown(const Fields &Parse)
{
    CountdownSeconds = Parse.Strict<int32_t>(1);
    CountdownKind = Parse.Strict<uint8_t>(2);
}

// The server names where the update comes from; the client only starts its
// own updater, and only when the player agrees. The game ends either way, when
// the player has answered.
void Data_ClientUpdate(const Fields &Parse)
{
    PutSetting("UpdateTo", std::string(Parse.Text(1)) + std::string(Parse.Text(2)));
    const std::string question = "The server asks for a newer version of " + GameName +
                                 ". Start the updater now? The game closes either way.";
    ServerMsgBox(question, vbYesNo | vbQuestion, GameName, [](int answer) {
        if (answer == vbYes)
            StartUpdater();
        GameDestroy();
    });
}

} // namespace ov
