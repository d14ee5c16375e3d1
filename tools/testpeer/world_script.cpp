// The local world's server scripts: requests answered with the kept text, saves kept.
#include "testpeer/world_script.h"

#include "testpeer/world_staff.h"
#include "testpeer/world_store.h"

namespace ovpeer {
namespace {

// Serves two script texts to staff, each with one packet code to fetch it and one to replace it.
// AttachWorldScript fills the shared WorldScripts, then registers both pairs of handlers from a
// small table. The handlers look the texts up anew for each packet, so a save shows in the next
// fetch.
constexpr char kMainScript = 41, kSaveMainScript = 45, kSettingsScript = '\xEC', kSaveSettingsScript = '\xEE';

} // namespace

std::string WorldMainScript()
{
    return "' The main script of Green Hollow\r\n"
           "Sub JoinGame(index)\r\n"
           "    Call PlayerMsg(index, \"Welcome to Green Hollow!\", 15)\r\n"
           "End Sub\r\n";
}

std::string WorldSettingsScript()
{
    return "' Settings of the local world\r\n"
           "Const StartMap = 1\r\n"
           "Const MaxLevel = 99\r\n";
}

void AttachWorldScript(World &w)
{
    GrantStaffRight(w, kRightEditScripting);
    WorldScripts &kept = w.Shared<WorldScripts>();
    // Attaching overwrites whatever texts the shared state held, so kept texts must be put in
    // after this call.
    kept.main = WorldMainScript();
    kept.settings = WorldSettingsScript();

    struct Kind {
        char request, save;
        std::string WorldScripts::*text;
        const char *name;
    };
    for (const Kind &k : {Kind{kMainScript, kSaveMainScript, &WorldScripts::main, "main"},
                          Kind{kSettingsScript, kSaveSettingsScript, &WorldScripts::settings, "settings"}}) {
        // The handler holds its own copy of k, because the list looped over is gone once attaching
        // ends.
        w.On(std::string(1, k.request), [k](World &w, WorldSession &s, const Packet &) {
            if (HasStaffRight(w, s, kRightEditScripting))
                s.Send(std::string(1, k.request), {w.Shared<WorldScripts>().*k.text});
        });
        w.On(std::string(1, k.save), [k](World &w, WorldSession &s, const Packet &p) {
            // A save without fields is dropped, but one whose first field is empty does empty the
            // script.
            if (!HasStaffRight(w, s, kRightEditScripting) || p.fields.empty())
                return;
            WorldScripts &scripts = w.Shared<WorldScripts>();
            scripts.*k.text = p.fields[0];
            ++scripts.saves;
            MarkWorldStoreChanged(w);
            w.Log(s.name + " saved the " + k.name + " script");
        });
    }
}

} // namespace ovpeer
