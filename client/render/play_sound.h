// Sound effects: playing one file from the program folder at the options'
// volume, the effects table by number, and the rule for names that the server
// chooses. The chat's sound message and the editors' test buttons play through
// here.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ov {

// Plays the file (a path relative to the program folder; blanks around it are
// removed) once, when sound is on and the file exists there. MIDI files play as
// music (the title music), other files as effects on a free channel. Names that
// leave the program folder are refused. A file that is missing or cannot be
// played is reported once and stays silent.
void PlaySound(const std::string &file);

// The effect of a sound number (1 to 10) with its variant, as a path relative
// to the program folder: 1 "sfx/pain.wav", 2 heal, 3 blocked, 4 key, 5 sword,
// 6 critical, 7 missed, 8 drink, 10 warp. The attack (5), critical (6) and
// magic (9) sounds with a variant above 0 are "sfx/attack/attack<variant>.wav"
// and so on, the variant written as its shortest decimal text. Empty for a
// number with no sound (9 without a variant, anything outside 1 to 10).
std::string SoundEffectFile(int64_t number, double variant);

// Whether a name is a plain file name: letters, digits, "_" and "-", then one
// of the endings (compared without regard to letter case). Nothing else: no
// folders, no blanks, no dots but the ending's.
bool IsPlainFileName(std::string_view name, std::initializer_list<std::string_view> endings);

// The rule for an effect named by the server: a plain name ending ".wav".
bool IsPlainSoundName(std::string_view name);

// The file of an effect the server names ("sfx/" + the name), empty when the
// name is not plain.
std::string ServerSoundFile(std::string_view name);

// The options' volume (1 to 255), read when a song or an effect starts.
int SoundVolume();

// Module name under which the music and sound routines report.
inline constexpr const char *kSoundModule = "modSound";

// Reports a sound failure once for each routine and subject (a file name, a
// setting), so that a missing file leaves one entry and the game goes on.
void ReportSoundOnce(std::string_view procedure, std::string_view subject, int32_t number,
                     std::string_view description);

// Lets every failure be reported again (tests).
void ForgetSoundReports();

} // namespace ov
