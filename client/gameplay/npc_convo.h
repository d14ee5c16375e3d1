// The conversation panel of the game window: the NPC's sprite, what the NPC
// says, the player's five answers ("Accept Quest" as the first one accepts the
// quest) and "Goodbye".
#pragma once

#include <cstdint>

namespace ov {

// The conversation on the panel: its entry of the Script table and the sprite
// of the NPC who talks. Set by the conversation message.
extern int32_t ConvoNum;
extern int32_t ConvoSprite;

// How often the NPC's sprite is painted while the panel is shown.
inline constexpr int kConvoSpriteMs = 40;

// Fills the panel from Script(ConvoNum), starts the sprite's painting and
// shows it.
void ShowConversation();

// lblYourMsg_Click(index 0..4): the first answer accepts the quest when it
// reads "Accept Quest"; any other shows the NPC's reply when it holds letters.
void ConvoAnswer(int index);
// lblCloseNpcConvo_Click: closes the panel; nothing is sent.
void ConvoGoodbye();
// tmrBlt_Timer: paints the NPC, facing down, into the sprite box.
void PaintConvoSprite();

// Wires the panel's labels and timer; the game window's load calls it once.
void InstallNpcConvo();

} // namespace ov
