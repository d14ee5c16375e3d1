// Definitions of the shop, trade and notes state.
#include "core/economy_state.h"

namespace ov {

ShopWindowRec ShopWindow;
PlayerTradeRec PlayerTrade;
NotesShownRec NotesShown;

} // namespace ov
