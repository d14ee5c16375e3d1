// Room for a text the program writes into a control drawn narrower than the
// text can be.
#pragma once

class QLabel;

namespace ov {

// Grows a one-line label whose text is wider than it to the text's width,
// around its centre and kept inside its container; a label that fits is left
// as it is.
void WidenToText(QLabel *label);

} // namespace ov
