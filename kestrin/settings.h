// Kestrin's settings: the client's data.ini beside the program, section [SETTINGS],
// so that Kestrin and the client's component repair use one tool and one folder.
#pragma once

#include <string>
#include <string_view>

namespace kestrin {

// The value of a key of [SETTINGS] in the folder's data.ini; empty when the file,
// the section or the key is missing. Sections and keys match without regard to case.
std::string ReadSetting(const std::string &programFolder, std::string_view key);

// The keys of the registration tool and of the system folder.
inline constexpr const char *kToolKey = "RegisterTool";
inline constexpr const char *kFolderKey = "ComponentFolder";

// The program that registers a component (kToolKey); empty: nothing to register.
std::string RegisterTool(const std::string &programFolder);

// The system folder, without a closing slash: the folder named by kFolderKey
// inside the program folder, "System32" when the setting is empty or tries to
// leave the program folder. It may not exist.
std::string GetSystemDir(const std::string &programFolder);

} // namespace kestrin
