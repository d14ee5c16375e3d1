// Definitions of the input flags.
#include "core/input_flags.h"

namespace ov {

// Holds the keyboard and mouse state the client shares; ClearInputFlags resets the held keys but
// leaves tile, cursor and chat text unchanged.
bool DirUp = false;
bool DirDown = false;
bool DirLeft = false;
bool DirRight = false;
bool ShiftDown = false;
bool ControlDown = false;

int16_t MouseTileX = 0;
int16_t MouseTileY = 0;
int32_t EditorCursorX = 0;
int32_t EditorCursorY = 0;

std::string MyText;

void ClearInputFlags()
{
    DirUp = DirDown = DirLeft = DirRight = false;
    ShiftDown = ControlDown = false;
}

} // namespace ov
