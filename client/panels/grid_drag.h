// A drag between two boxes of one item grid. Each grid (the inventory, the
// bank) keeps its own, so a drag never mixes their slot numbers: a left press
// on a box starts it, letting the button go over another box of the same grid
// completes it, and letting go over the box it began on or anywhere outside the
// grid cancels it. Moving the mouse changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace ov {

struct GridDrag {
    int32_t from = -1; // box (from 0) where the drag began; -1 none

    // A press on box `box` with `button` (1 left, 2 right, 4 middle).
    void Press(int32_t box, int button)
    {
        if (button == 1)
            from = box;
    }

    // The button let go over box `under` (-1: outside the grid). Answers the
    // boxes (from, to) of a completed drag; the drag ends either way.
    std::optional<std::pair<int32_t, int32_t>> Release(int32_t under)
    {
        const int32_t start = from;
        from = -1;
        if (start < 0 || under < 0 || under == start)
            return std::nullopt;
        return std::pair{start, under};
    }

    void Cancel() { from = -1; }
};

} // namespace ov
