// Placeholders of the handlers that later work fills in: each counts its calls.
// A handler that is written moves out of this file into its topic's file.
#include "handlers/handlers.h"

namespace ov {

std::array<uint64_t, 256> PendingCalls{};

void CountPending(const Fields &Parse)
{
    const std::string_view code = Parse.Code();
    ++PendingCalls[code.size() == 1 ? static_cast<unsigned char>(code[0]) : 0];
}

// ---- Books, signs, NPC conversations and the map search ----
void Data_Book(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_Scripting(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_SendSign(const Fields &Parse)
{
    CountPending(Parse);
}

// ---- Guild permissions and user groups ----
void Data_EditRestrictions(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_EditUserGroupData(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_EditGuildPermissionsData(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_EditGuildPermissions(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_UpdateGuildPermissions(const Fields &Parse)
{
    CountPending(Parse);
}

// ---- Ban and mute lists ----
void Data_UpdateMute(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_BanList(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_MuteList(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_EditBanData(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_EditMuteData(const Fields &Parse)
{
    CountPending(Parse);
}

void Data_UpdateBan(const Fields &Parse)
{
    CountPending(Parse);
}

} // namespace ov
