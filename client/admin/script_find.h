// The script editor's searching commands: find, find next, replace all and go
// to a line, each asking for what it needs in an input box.
#pragma once

namespace ov {

class CodeBox;

// Find asks for the text; Find Next (next = true) looks for the last one
// again, asking only when there is none. Says so when the text is not found.
void FindText(CodeBox &box, bool next);
// Asks for a text and its replacement, replaces every one as one undo step
// and says how many.
void ReplaceText(CodeBox &box);
// Asks for a line number and puts the caret at the start of that line; a
// number outside the text does nothing.
void GoToLine(CodeBox &box);
// Selects the caret's line with its line break.
void SelectCurrentLine(CodeBox &box);

} // namespace ov
