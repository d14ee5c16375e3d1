// One blocking text download over HTTP(S). Events keep running while it waits.
#pragma once

#include <optional>
#include <string>

namespace ov {

struct DownloadFailure {
    int number = 0;          // error number for the error log
    std::string description; // the network layer's wording
};

// The body of the address as bytes, or the failure. Gives up after timeoutMs.
std::optional<std::string> DownloadText(const std::string &address, int timeoutMs, DownloadFailure *failure);

} // namespace ov
