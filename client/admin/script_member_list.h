// The script editor's member list: the words it offers for a script.
#pragma once

#include <string>
#include <vector>

namespace ov {

// The id of the member list among the code box's lists.
inline constexpr int kMemberList = 1;

// The member list's entries for a script: each word of it (a letter, then
// letters, digits or "_", at least two characters) once, in the order the
// list keeps them (letter case aside).
std::vector<std::string> MemberListEntries(const std::string &script);

} // namespace ov
