// The machine's identity number (what the old client read as the volume serial
// number): the first 8 hex digits of the system's machine-id as a signed 32-bit
// number, from /etc/machine-id, else (missing, empty or not hexadecimal)
// /var/lib/dbus/machine-id; 0 when neither holds one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ov {

int32_t MachineSerial();

// Reads the number from a machine-id text, 0 when it holds none (exposed for tests).
int32_t MachineSerialFrom(const std::string &machineId);

// The number of the first of these files that holds one (exposed for tests).
int32_t MachineSerialOf(const std::vector<std::string> &files);

} // namespace ov
