// Playing one sound file from the program folder at the options' volume.
#pragma once

#include <string>

namespace ov {

// Plays the file (a path relative to the program folder; blanks around it are
// removed) once, when sound is on and the file exists there. MIDI files play as
// music, other files as effects on a free channel. Names that leave the program
// folder are refused.
void PlaySound(const std::string &file);

} // namespace ov
