// Which box of an item grid (the inventory, the bank) lies under a point of
// the screen: where a drag is let go.
#pragma once

#include "platform/ui/controls.h"

#include <array>
#include <cstdint>

namespace ov {

// The box under `global`, counted from 0; -1 when the grid is hidden or no box
// is there.
template <size_t N>
int32_t BoxUnder(const QWidget *grid, const std::array<PictureForm *, N> &boxes, const QPoint &global)
{
    if (grid->isHidden())
        return -1;
    const QPoint at = grid->mapFromGlobal(global);
    for (size_t i = 0; i < N; ++i)
        if (boxes[i]->geometry().contains(at))
            return static_cast<int32_t>(i);
    return -1;
}

} // namespace ov
