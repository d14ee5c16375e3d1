// Machine identity from /etc/machine-id.
#include "platform/machine_id.h"

#include "platform/files.h"

namespace ov {

int32_t MachineSerialFrom(const std::string &machineId)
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
        return 0;
    return static_cast<int32_t>(v);
}

int32_t MachineSerial()
{
    for (const char *path : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
        if (auto text = ReadWholeFile(path))
            return MachineSerialFrom(*text);
    return 0;
}

} // namespace ov
