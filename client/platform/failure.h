// A failure that carries the error number it is reported with: a control that
// refuses a value, a packet field that cannot be read. The one guard (core/guard.h)
// reports it with that number.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ov {

struct NumberedFailure : std::runtime_error {
    NumberedFailure(int32_t number, const std::string &description) : std::runtime_error(description), number(number)
    {
    }
    int32_t number;
};

} // namespace ov
