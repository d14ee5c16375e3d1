// The table of held keys.
#include "platform/key_state.h"

#include <array>
#include <cstddef>

namespace ov {
namespace {

// Indexed by virtual-key number; all false at start, so keys begin up.
std::array<bool, 256> g_Down{};

// Checked before each indexing: -1 or 256 reads as up and is dropped on a write.
bool InTable(int virtualKey)
{
    return virtualKey >= 0 && virtualKey < static_cast<int>(g_Down.size());
}

} // namespace

bool IsKeyDown(int virtualKey)
{
    return InTable(virtualKey) && g_Down[static_cast<std::size_t>(virtualKey)];
}

void SetKeyDown(int virtualKey, bool down)
{
    if (InTable(virtualKey))
        g_Down[static_cast<std::size_t>(virtualKey)] = down;
}

void ClearKeyStates()
{
    g_Down.fill(false);
}

} // namespace ov
