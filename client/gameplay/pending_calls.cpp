// PLACEHOLDERS of routines that later work writes; see pending_calls.h.
#include "gameplay/pending_calls.h"

namespace ov {

void EditChatBoxWidth()
{
}

void RefreshItemInfoName(int32_t)
{
}

void ToggleAdminPanel()
{
}

void ShowView(int, int, float, float)
{
}

void FindTile(int, int, float, float)
{
}

void EditorMouseDown(int, int, float, float)
{
}

void EditorChooseTile(int, int, float, float)
{
}

void ResetEditorSelection()
{
    EditorChooseTile(1, 0, 1, 1);
}

} // namespace ov
