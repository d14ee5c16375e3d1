// The title window's update check: asks the update site for the newest build
// number and hands over to the updater in the program folder when it differs.
#pragma once

#include <string>

namespace ov {

// The update site (a folder address ending in '/'): data.ini UpdateSite, else
// the OV_UPDATE_SITE environment variable, else empty (no check is made).
std::string UpdateSite();

// The address of the build number for this version and revision.
std::string UpdateAddress();

// Whether a reply names another build: the reply with blanks and line breaks
// around it removed is not empty, shorter than 10 characters and not "2".
bool UpdateWanted(const std::string &reply);

// With an update site set, downloads the build number once; when another build is named, starts the
// updater (update.exe in the program folder, as a program with an argument
// list, never through a shell) and ends the program. A failed download is
// reported to the error log and changes nothing.
void CheckForUpdate();

// Starts the updater, update.exe of the program folder, as a program with no
// arguments and no shell. When it cannot start, says so in a message box and
// answers false.
bool StartUpdater();

} // namespace ov
