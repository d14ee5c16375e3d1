// Definitions of the editor flags.
#include "core/editor_flags.h"

#include <initializer_list>

namespace ov {

// Plain global storage for the record picker's state. The one function here turns all the flags
// off together, so that a caller can then set its own and leave no other standing.
bool ItemEditorOpen = false;
bool NpcEditorOpen = false;
bool ShopEditorOpen = false;
bool SignEditorOpen = false;
bool SpellEditorOpen = false;
bool MoralEditorOpen = false;
bool QuestEditorOpen = false;
bool BookEditorOpen = false;
bool ArrowEditorOpen = false;
bool ScriptEditorOpen = false;
bool BanEditorOpen = false;
bool MuteEditorOpen = false;
bool GuildPermissionsEditorOpen = false;
bool ClassEditorOpen = false;
bool UserGroupEditorOpen = false;

int32_t EditorIndex = 0;

void ClearEditorFlags()
{
    // Goes through pointers to the flags, so a new flag has to be added to this list by hand; one
    // left out would stay true after a clear.
    for (bool *flag : {&ItemEditorOpen, &NpcEditorOpen, &ShopEditorOpen, &SignEditorOpen, &SpellEditorOpen,
                       &MoralEditorOpen, &QuestEditorOpen, &BookEditorOpen, &ArrowEditorOpen, &ScriptEditorOpen,
                       &BanEditorOpen, &MuteEditorOpen, &GuildPermissionsEditorOpen, &ClassEditorOpen,
                       &UserGroupEditorOpen})
        *flag = false;
}

} // namespace ov
