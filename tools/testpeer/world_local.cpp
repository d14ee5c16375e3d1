// Everything `testpeer --world` plays, joined in one place.
#include "testpeer/world_local.h"

#include "testpeer/world_chat.h"
#include "testpeer/world_economy.h"
#include "testpeer/world_editors.h"
#include "testpeer/world_effects.h"
#include "testpeer/world_guild.h"
#include "testpeer/world_items.h"
#include "testpeer/world_map.h"
#include "testpeer/world_mapedit.h"
#include "testpeer/world_news.h"
#include "testpeer/world_play.h"
#include "testpeer/world_script.h"
#include "testpeer/world_search.h"
#include "testpeer/world_staff.h"
#include "testpeer/world_staff_desk.h"
#include "testpeer/world_store.h"
#include "testpeer/world_talk.h"

namespace ovpeer {

void AttachLocalWorld(World &w)
{
    // The map's handlers and the walk timer capture this state by reference, so it has to outlive
    // this function; a local WorldState would dangle as soon as it returned.
    WorldState &map = w.Shared<WorldState>();
    // Goes before the other parts that take map: it assigns a fresh MakeWorld() over the whole
    // state, which would wipe anything put there earlier.
    AttachWorldMap(w, map);
    AttachWorldPlay(w, map);
    AttachWorldChat(w, map);
    AttachWorldItems(w, map);
    AttachWorldEconomy(w, map);
    AttachWorldPlayerTrade(w);
    // Runs at the default 700 ms with one walker's turn per tick, so the five that MakeWorld
    // creates would each get a turn every 3.5 seconds.
    StartWorldWalks(w, map);
    StartPlaySteps(w, map);
    AttachWorldEffects(w, map);
    AttachWorldStaff(w);
    AttachWorldMapEdit(w, map);
    AttachWorldEditors(w);
    AttachWorldSearch(w, map);
    AttachWorldScript(w);
    AttachWorldStaffDesk(w);
    AttachWorldTalk(w, map);
    AttachWorldGuild(w, map);
    AttachWorldStaffActs(w);
    AttachWorldNews(w, map);
    AttachWorldStore(w, map); // last: its enter step gives back what the others' steps started afresh
}

} // namespace ovpeer
