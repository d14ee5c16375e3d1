// Expected packets for the tests, written independently of the client's writer.
#pragma once

#include <string>
#include <vector>

namespace nettest {

// code byte, then 0xFF + field for each field, then 0xED.
inline std::string Pk(int code, const std::vector<std::string> &fields = {}, bool trailingSep = false)
{
    std::string p(1, static_cast<char>(code));
    for (const std::string &f : fields)
        p += '\xFF' + f;
    if (trailingSep)
        p += '\xFF';
    p += '\xED';
    return p;
}

} // namespace nettest
