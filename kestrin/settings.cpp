// A small reader of data.ini with the old profile-string rules for reading.
#include "settings.h"

#include "files.h"

#include <fstream>
#include <sstream>

namespace kestrin {
namespace {

// Looks up one key per call by reading the ini file from its start, so nothing is cached and the
// first match wins. The tool and folder getters both rest on that lookup, and the folder getter
// then narrows its value to a single name.
constexpr const char *kDataIni = "data.ini";
// Must stay lower case: it is compared with lowered header text.
constexpr const char *kSection = "settings";
constexpr const char *kDefaultSystemFolder = "System32";

std::string_view Trim(std::string_view s)
{
    // The file is read in binary, so a CRLF line still ends in '\r' here.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::string ReadSetting(const std::string &programFolder, std::string_view key)
{
    std::ifstream in(JoinPath(programFolder, FindEntry(programFolder, kDataIni)), std::ios::binary);
    const std::string wanted = Lower(key);
    bool inSection = false;
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view t = Trim(line);
        if (t.starts_with('[')) {
            const auto close = t.find(']');
            // "[ Settings ]" matches after trimming; a header without ']' ends the current
            // section.
            inSection = close != std::string_view::npos && Lower(Trim(t.substr(1, close - 1))) == kSection;
            continue;
        }
        // Only the first '=' splits: "RegisterTool = a=b" gives "a=b". A key with nothing after it
        // ends the search with an empty value.
        const auto eq = t.find('=');
        if (!inSection || eq == std::string_view::npos || Lower(Trim(t.substr(0, eq))) != wanted)
            continue;
        return std::string(Trim(t.substr(eq + 1)));
    }
    return {};
}

std::string RegisterTool(const std::string &programFolder)
{
    return ReadSetting(programFolder, kToolKey);
}

std::string GetSystemDir(const std::string &programFolder)
{
    // "Parts" is kept, while "../Parts" holds a slash and falls back to the default.
    std::string folder = ReadSetting(programFolder, kFolderKey);
    // The folder is always one of the program folder's own.
    if (folder.empty() || folder == "." || folder == ".." || folder.find_first_of("/\\") != std::string::npos)
        folder = kDefaultSystemFolder;
    return JoinPath(programFolder, FindEntry(programFolder, folder));
}

} // namespace kestrin
