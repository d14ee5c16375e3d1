// The chat tabs and boxes of the game window: five picture tabs over a stack
// of chat boxes of which one is shown; a tab shows its normal, selected or
// unread picture from the skin. The chat writers (chat_output.h) set the
// unread marks; the tabs take them away.
#pragma once

namespace ov {

// The five tabs, left to right.
enum class ChatTab { Default, Map, Global, Guild, Admin };

// Hides all six chat boxes.
void HideChatBoxes();

// A click on a tab: its box alone is shown, it gets its selected picture and
// every other tab its normal one (which also takes their unread marks away).
// A picture that cannot be loaded is reported; the switch stands.
void ChooseChatTab(ChatTab tab);

// Empties the text of all six chat boxes.
void ClearChatBoxes();

// A press on the main chat box: the right button while the tile picker's
// Shift is held empties all six boxes.
void ChatBoxMouseDown(int button, int shift);

// A click on the chat line: a closed line opens and takes the focus.
void ChatLineClick();

} // namespace ov
