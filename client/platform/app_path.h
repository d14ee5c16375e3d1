// The program folder: the folder of the running executable, without a trailing '/'.
#pragma once

#include <string>

namespace ov {

const std::string &AppPath();
void SetAppPath(const std::string &path);  // start-up and tests

// The full path of the running executable.
std::string ProgramFile();

} // namespace ov
