// Movement smoothing of players and map NPCs.
#include "core/movement_smoothing.h"

#include "core/player_records.h"
#include "core/tables.h"
#include "platform/tick.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ov {
namespace {

int16_t MoveOffset(uint8_t moving, int64_t elapsed)
{
    double stepMs = 0;
    if (moving == 1)
        stepMs = WALK_STEP_MS;
    else if (moving == 2)
        stepMs = RUN_STEP_MS;
    else
        return 0;
    const double value = std::floor(32.0 - static_cast<double>(elapsed) / stepMs * 32.0);
    return static_cast<int16_t>(std::clamp(value, double{std::numeric_limits<int16_t>::min()},
                                           double{std::numeric_limits<int16_t>::max()}));
}

// One frame of a step for either kind of record: the offset toward the old
// tile is set from `o`, and the step ends when it reaches or passes 0.
template <typename Rec>
void Slide(Rec &r, int32_t o)
{
    using Offset = decltype(r.XOffset);
    auto end = [&r] {
        r.Moving = 0;
        r.XOffset = 0;
        r.YOffset = 0;
    };
    switch (r.Dir) {
    case DIR_UP:
        r.YOffset = static_cast<Offset>(o);
        if (r.YOffset <= 0)
            end();
        break;
    case DIR_DOWN:
        r.YOffset = static_cast<Offset>(-o);
        if (r.YOffset >= 0)
            end();
        break;
    case DIR_LEFT:
        r.XOffset = static_cast<Offset>(o);
        if (r.XOffset <= 0)
            end();
        break;
    case DIR_RIGHT:
        r.XOffset = static_cast<Offset>(-o);
        if (r.XOffset >= 0)
            end();
        break;
    default:
        // No direction to slide toward: a step left running would keep the
        // sprite from ever starting another one.
        end();
        break;
    }
}

} // namespace

int16_t GetPlayerMoveOffset(int32_t index, int64_t now)
{
    const PlayerRec *p = Player.Find(index);
    return p ? MoveOffset(p->Moving, TicksSince(now, p->MoveTick)) : 0;
}

int16_t GetNpcMoveOffset(int32_t slot, int64_t now)
{
    const MapNpcRec *n = MapNpc.Find(slot);
    return n ? MoveOffset(n->Moving, TicksSince(now, n->MoveTimer)) : 0;
}

void ProcessPlayerMovement(int32_t index, int64_t now)
{
    PlayerRec *p = Player.Find(index);
    if (p && (p->Moving == 1 || p->Moving == 2))
        Slide(*p, GetPlayerMoveOffset(index, now));
}

void ProcessNpcMovement(int32_t slot, int64_t now)
{
    MapNpcRec *n = MapNpc.Find(slot);
    if (n && (n->Moving == 1 || n->Moving == 2))
        Slide(*n, GetNpcMoveOffset(slot, now));
}

} // namespace ov
