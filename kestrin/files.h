// The few file operations of the registration run. Each reports failure by its
// result and never throws: the run goes on past every one of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

// Joins a folder and a bare name.
std::string JoinPath(const std::string &folder, const std::string &name);

// True for an ordinary file that is not hidden (a name starting with a dot).
bool FileExists(const std::string &path);

bool IsFolder(const std::string &path);

// The entry of the folder whose name matches without regard to letter case; the
// name as given when there is none.
std::string FindEntry(const std::string &folder, const std::string &name);

// The ordinary files of the folder whose names end in the extension (".ocx"),
// without regard to case, sorted by name the way a listing shows them.
std::vector<std::string> ListNames(const std::string &folder, std::string_view extension);

// Copies over whatever lies at the target, through a temporary file and a rename
// so that a program holding the old copy keeps it intact.
bool CopyFileOver(const std::string &source, const std::string &target);

bool RemoveFile(const std::string &path);

// ASCII lower case, for names and keys that match without regard to case.
std::string Lower(std::string_view text);

} // namespace kestrin
