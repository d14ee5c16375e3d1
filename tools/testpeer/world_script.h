// The server's two scripts in the local world: a staff member with the
// scripting right asks for the main script ("/editscript") or the settings
// script ("/settings") and receives its text; a save replaces it.
//
// Wiring: AttachWorldScript after AttachWorldStaff (it grants the right it checks).
#pragma once

#include "testpeer/world.h"

#include <string>

namespace ovpeer {

inline constexpr int kRightEditScripting = 36;

// The scripts as the world keeps them now, and how many saves it took.
struct WorldScripts {
    std::string main;
    std::string settings;
    int saves = 0;
};

// The scripts the world starts with.
std::string WorldMainScript();
std::string WorldSettingsScript();

void AttachWorldScript(World &w);

} // namespace ovpeer
