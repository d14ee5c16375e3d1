// The own vitals and experience: PlayerHP, PlayerMP, PlayerSP, ExpInfo and
// PlayerExp store the values and refresh the vitals and experience display.
#include "handlers/handlers.h"

#include "core/panel_state.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "handlers/slot_check.h"
#include "panels/status_panels.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <optional>
#include <string>

namespace ov {
namespace {

// One vital: where it is stored.
struct VitalStore {
    const char *procedure;
    Vital vital;
    int32_t PlayerRec::*max;
    void (*set)(int32_t, int32_t);
};

void StoreVital(const VitalStore &v, const Fields &Parse)
{
    const int32_t max = Parse.Number<int32_t>(1);
    const int32_t value = Parse.Number<int32_t>(2);
    if (!InRange(v.procedure, "own player slot", MyIndex, 1, MAX_PLAYERS))
        return;
    Player[MyIndex].*v.max = max;
    v.set(MyIndex, value);
    RefreshVital(v.vital);
}

// Stores "exp/next" as the caption shows it and, when both read as whole
// strict numbers, the numbers for the percentage; the display is refreshed
// either way, then a field that is no number fails the packet.
struct ExperienceNumbers {
    std::optional<double> exp, next;
};

ExperienceNumbers StoreExperience(const std::string &expText, const std::string &nextText,
                                  std::string_view expField, std::string_view nextField)
{
    ExperienceShownRec &e = ExperienceShown;
    e.CaptionReceived = true;
    e.ExpText = expText;
    e.NextText = nextText;
    ExperienceNumbers n{StrictValue(expField), StrictValue(nextField)};
    if (n.exp && n.next) {
        e.ShareReceived = true;
        e.Exp = *n.exp;
        e.Next = *n.next;
    }
    return n;
}

void FailUnlessNumbers(const ExperienceNumbers &n, size_t expField)
{
    if (!n.exp || !n.next)
        throw PacketFailure(errPacketTypeMismatch,
                            "Type mismatch (field " + std::to_string(n.exp ? expField + 1 : expField) + ")");
}

} // namespace

void Data_PlayerHP(const Fields &Parse)
{
    StoreVital({"Data_PlayerHP", Vital::HP, &PlayerRec::MaxHP, SetPlayerHP}, Parse);
}

void Data_PlayerMP(const Fields &Parse)
{
    StoreVital({"Data_PlayerMP", Vital::MP, &PlayerRec::MaxMP, SetPlayerMP}, Parse);
}

void Data_PlayerSP(const Fields &Parse)
{
    StoreVital({"Data_PlayerSP", Vital::SP, &PlayerRec::MaxSP, SetPlayerSP}, Parse);
}

void Data_SendExp(const Fields &Parse)
{
    Parse.Strict<int32_t>(1);
    Parse.Strict<int32_t>(2);
    const ExperienceNumbers n =
        StoreExperience(std::string(Parse.Text(3)), std::string(Parse.Text(4)), Parse.Text(3), Parse.Text(4));
    if (n.exp && n.next) {
        ExperienceShown.ToNextReceived = true;
        ExperienceShown.ToNext = *n.next - *n.exp;
    }
    RefreshExperience();
    FailUnlessNumbers(n, 3);
}

void Data_PlayerExp(const Fields &Parse)
{
    const ExperienceNumbers n =
        StoreExperience(NumberText(Parse.Value(1)), NumberText(Parse.Value(2)), Parse.Text(1), Parse.Text(2));
    RefreshExperience();
    FailUnlessNumbers(n, 1);
}

} // namespace ov
