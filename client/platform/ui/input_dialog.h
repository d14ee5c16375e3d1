// The real input box: a small dialog with the prompt, a text box holding the
// default answer, OK and Cancel.
#pragma once

namespace ov {

// Installs the dialog in place of the quiet twin (platform/input_box.h).
void InstallInputBoxes();

} // namespace ov
