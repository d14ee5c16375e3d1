// Which content editor the record picker serves: one flag per editor, at most
// one set at a time (every list message clears them all before setting its
// own), and the number of the record being edited. All false at start.
#pragma once

#include <cstdint>

namespace ov {

// ---- Set by the editors' list messages; cleared by ClearEditorFlags ----
extern bool ItemEditorOpen;
extern bool NpcEditorOpen;
extern bool ShopEditorOpen;
extern bool SignEditorOpen;
extern bool SpellEditorOpen;
extern bool MoralEditorOpen;
extern bool QuestEditorOpen;
extern bool BookEditorOpen;
extern bool ArrowEditorOpen;
extern bool ScriptEditorOpen;
extern bool BanEditorOpen;
extern bool MuteEditorOpen;
extern bool GuildPermissionsEditorOpen;
extern bool ClassEditorOpen;
extern bool UserGroupEditorOpen;

// The record being edited; never reset, it keeps its last value.
extern int32_t EditorIndex;

// Sets all fifteen flags false; EditorIndex stays.
void ClearEditorFlags();

} // namespace ov
