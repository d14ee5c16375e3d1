// PlayerSearch: the search and warp requests of a click on the view.
#include "core/ui/player_search.h"

#include "core/error_report.h"
#include "core/globals.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "net/map_packet.h"
#include "net/requests_staff.h"
#include "platform/numbers.h"
#include "platform/ui/controls.h"

#include <cmath>
#include <exception>

namespace ov {
namespace {

constexpr const char *kModule = "modGameLogic";
constexpr int32_t kRightWarpTo = 4; // "Warpto"
constexpr int32_t errOverflow = 6;
constexpr int32_t kInternalError = 51;

bool MayWarpTo()
{
    // An access level outside the user groups has no rights.
    const int32_t access = GetPlayerAccess(MyIndex);
    return UserGroup.Has(access) && UserGroup[access].Right[kRightWarpTo] != 0;
}

} // namespace

void PlayerSearch(int button, int, float x, float y)
{
    try {
        const double tx = std::floor(x / 32.0);
        const double ty = std::floor(y / 32.0);
        if (tx >= 0 && tx <= MAX_MAPX && ty >= 0 && ty <= MAX_MAPY)
            SendSearchTile(static_cast<int32_t>(tx), static_cast<int32_t>(ty));
        // The warp is not limited to the map: the server answers for the tile.
        if (button == vbRightButton && MayWarpTo() && !InEditor) {
            const auto wx = RoundToFit<int16_t>(tx);
            const auto wy = RoundToFit<int16_t>(ty);
            if (!wx || !wy) {
                ReportError(kModule, "PlayerSearch", errOverflow, "Overflow: the tile is beyond any map");
                return;
            }
            SendWarpToTile(GetPlayerMap(MyIndex), *wx, *wy);
        }
    } catch (const std::exception &e) {
        ReportError(kModule, "PlayerSearch", kInternalError, e.what());
    }
}

} // namespace ov
