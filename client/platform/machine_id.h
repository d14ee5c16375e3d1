// The machine's identity number (what the old client read as the volume serial
// number): the first 8 hex digits of the system's machine-id as a signed 32-bit
// number; 0 when the system has none.
#pragma once

#include <cstdint>
#include <string>

namespace ov {

int32_t MachineSerial();

// Reads the number from a machine-id text (exposed for tests).
int32_t MachineSerialFrom(const std::string &machineId);

} // namespace ov
