// The error sink of the whole client, and the repair of a missing component.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ov {

// Error numbers the reporter knows.
enum : int32_t {
    errInvalidCall = 5,
    errOutOfMemory = 7,
    errTypeMismatch = 13,
    errInternal = 51, // a failure no other number describes
    errPermission = 70,
    errFileAccess = 75,
    errNoObject = 429,
    errSocketInvalidArg = 10022,
};

// Turns known failures into messages (ending the program for those it cannot
// survive), repairs missing components, then appends an entry to Errors.txt.
void ReportError(std::string_view module, std::string_view procedure, int32_t number,
                 std::string_view description);

// Copies a component from the program folder into the component folder,
// registers it and restarts the program once. Returns only on the path where
// the component folder had to be created.
void RegisterDll(const std::string &file);

// The eight-line Errors.txt entry, for the given date-and-time text.
std::string ErrorEntry(std::string_view when, std::string_view module, std::string_view procedure,
                       int32_t number, std::string_view description);

// Read once at start-up: whether this run is the restart after a repair. Such a
// run never restarts for a repair again.
void ReadRepairRestartFlag();

// Whether this run is the restart that a repair or a skin recovery asked for.
bool RestartedThisRun();

// Starts the program again from the program folder and ends this run through
// GameDestroy, marking data.ini so that the new run never restarts itself.
[[noreturn]] void RestartProgram();

// Settings of the repair (data.ini): the registration tool (empty: nothing is
// registered) and the folder the components are copied into.
std::string RegisterTool();
std::string ComponentFolder();

} // namespace ov
