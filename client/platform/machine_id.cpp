// Machine identity from /etc/machine-id.
#include "platform/machine_id.h"

#include "platform/files.h"

#include <optional>

namespace ov {

namespace {

// The number of a machine-id text; nothing when it does not start with 8 hex digits.
std::optional<int32_t> SerialOf(const std::string &machineId)
{
    uint32_t v = 0;
    int digits = 0;
    for (char c : machineId) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            break;
        v = (v << 4) | static_cast<uint32_t>(d);
        if (++digits == 8)
            break;
    }
    if (digits < 8)
        return std::nullopt;
    return static_cast<int32_t>(v);
}

} // namespace

int32_t MachineSerialFrom(const std::string &machineId)
{
    return SerialOf(machineId).value_or(0);
}

int32_t MachineSerialOf(const std::vector<std::string> &files)
{
    // An empty or unfinished first file (a system still setting itself up)
    // hands over to the next.
    for (const std::string &path : files)
        if (auto text = ReadWholeFile(path))
            if (auto serial = SerialOf(*text))
                return *serial;
    return 0;
}

int32_t MachineSerial()
{
    return MachineSerialOf({"/etc/machine-id", "/var/lib/dbus/machine-id"});
}

} // namespace ov
