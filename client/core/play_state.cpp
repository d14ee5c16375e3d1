// Definitions of the state of play.
#include "core/play_state.h"

namespace ov {

uint8_t MapAnim = 0;
int64_t MapAnimTimer = 0;
int32_t GameFPS = 0;

bool RedrawMap = false;

int32_t CountdownSeconds = 0;
uint8_t CountdownKind = 0;
int32_t ShopNum = 0;
std::vector<std::string> OnlinePlayers;

} // namespace ov
