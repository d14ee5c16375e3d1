// The guild panel's buttons (invite, disgrace, promote and demote a named
// player; quit the guild) and the online list's two shortcuts to private
// messages (the whisper picture and a double click on a name). The server
// decides whether a guild action is allowed.
#pragma once

#include <string>

namespace ov {

class FrmOV;

// The four name buttons.
enum class GuildAction { Invite, Disgrace, Promote, Demote };

// Sends the action for the name in the panel's name box, blanks at both ends
// removed; a box without a name sends nothing.
void GuildNameButton(GuildAction action);

// Asks whether to leave the guild; on OK sends the resignation and empties the
// panel (labels cleared, buttons and name box hidden).
void QuitGuildButton();

// The whisper picture: the chat line becomes "!" + the chosen online player +
// " ", in place of whatever it held.
void WhisperToChosenPlayer();

// A double click on an online player: private messages go to their own window
// from now on, and it opens with that player chosen (the online list and the
// window's recipient list hold the same names in the same order).
void OpenPMForOnlinePlayer(int row);

// Wires the guild panel's buttons and the online list's shortcuts.
void InstallGuildActions(FrmOV *ov);

} // namespace ov
