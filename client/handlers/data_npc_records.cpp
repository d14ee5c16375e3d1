// The NPC editor's messages: the list opens the record picker, the record
// fills the NPC's entry (and opens the editor when it was asked for), the update (what every client needs to draw the NPC)
// keeps its name, sprite, name colour and speech, and clears what only the
// full record tells.
#include "handlers/handlers.h"

#include "core/tables.h"
#include "editors/editor_flow.h"
#include "editors/frm_npc_editor.h"
#include "net/record_fields.h"

namespace ov {

void Data_EditNpc(const Fields &)
{
    ShowEditorList(EditorKind::Npc);
}

void Data_EditNpcData(const Fields &Parse)
{
    if (TakeAskedRecord(EditorKind::Npc, ReadRecordMessage(Parse, Npc, NpcFields())))
        NpcEditorInit();
}

void Data_UpdateNpc(const Fields &Parse)
{
    NpcRec &r = Npc[ReadRecordMessage(Parse, Npc, NpcUpdateFields())];
    // Combat, spawn and drops wait for the full record; the critical hit
    // rate, element, spawn time, quest and the server's reserved byte stay.
    r.StartHP = r.ExpGiven = r.SpawnSecs = r.Range = r.STR = r.DEF = r.Level = r.Reserved1 = 0;
    r.Behavior = r.Script = 0;
    for (NpcDropRec &d : r.Drop)
        d = NpcDropRec{};
}

} // namespace ov
