// Definitions of the program-wide state.
#include "core/globals.h"

namespace ov {

bool DirectXReady = false;
std::string MusicExtension;
bool SoundEnabled = false;
std::string GameName;
uint8_t FPSLock = 0;
std::string GuildFormat = "0";
std::string HPFormat = "0";
std::string FadeMusic = "1";

bool InGame = false;
bool InEditor = false;
bool GettingMap = true;

} // namespace ov
