// INI text with the profile-string rules of the old settings functions: section
// and key names match without regard to letter case, the first of duplicated
// sections or keys is the one that counts, lines without '=' are passed over, and
// a write replaces a value in place or adds the key at the end of its section.
#pragma once

#include "platform/text.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ov {

class IniText {
public:
    explicit IniText(std::string_view bytes = {});

    // The value of section/key (blanks around it removed), or nothing.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;

    // Sets section/key, creating the section and the key when missing. Line
    // breaks in the value are left out (the rest stays on its one line).
    void Set(std::string_view section, std::string_view key, std::string_view value);

    // The whole file, lines ended by CR LF.
    std::string Bytes() const;

private:
    void Index();

    std::vector<std::string> lines_;
    // lower(section) + '\n' + lower(key) -> line number of the first such key
    std::unordered_map<std::string, size_t> keys_;
    // lower(section) -> line number of the first such header
    std::unordered_map<std::string, size_t> sections_;
};

} // namespace ov
