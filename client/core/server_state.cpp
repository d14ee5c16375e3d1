// Definitions of the server-given world state.
#include "core/server_state.h"

namespace ov {

std::string StatName1 = "Strength";
std::string StatName2 = "Defense";
std::string StatName3 = "Speed";
std::string StatName4 = "Magic";
int16_t PlayerNameMode = 0;
int16_t NpcNameMode = 0;
int16_t PlayerFormat = 0;

int32_t GameWeather = 0;
int32_t TimeOfDay = 0;

} // namespace ov
