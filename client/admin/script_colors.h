// The script editor's Basic colouring: the lexer with its keywords, and what
// each of the colour indices 0 to 30 that the colour slots drive paints.
#pragma once

namespace ov {

class CodeBox;

// Colours the box's text as Basic.
void SetBasicLexer(CodeBox &box);

// Paints the colour slots (EditorColors) onto the box, index by index in the
// order the indices are always set in; an index no slot drives keeps its colour.
void PaintEditorColors(CodeBox &box);

} // namespace ov
