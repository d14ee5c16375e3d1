// Typed counts and the drop dialog's amount.
#include "panels/amounts.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace ov {

std::optional<int32_t> WholeAmount(std::string_view text, int32_t most)
{
    if (text.empty())
        return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Past the bound no further digit can bring it back.
        value = value * 10 + (c - '0');
        if (value > most)
            return std::nullopt;
    }
    if (value < 1)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<int32_t> CountFromText(std::string_view text) { return WholeAmount(text, kMaxTypedCount); }

void DropRefreshAmount(DropChoice &choice, int32_t held)
{
    if (choice.amount > held)
        choice.amount = held;
    if (choice.amount <= 0)
        choice.amount = 1;
}

void DropStep(DropChoice &choice, int32_t delta, int32_t held)
{
    // Widened so that a step can not overflow; the bounds bring it back.
    const int64_t stepped = static_cast<int64_t>(choice.amount) + delta;
    choice.amount = static_cast<int32_t>(std::clamp<int64_t>(stepped, INT32_MIN, INT32_MAX));
    DropRefreshAmount(choice, held);
}

DropOutcome DropConfirm(DropChoice &choice, int32_t held, std::string_view name)
{
    if (!choice.typedMode)
        return {DropVerdict::Send, choice.amount};

    const std::optional<double> v = StrictValue(choice.text);
    const bool outside = !v || *v > 2147483647.0 || *v < 1;
    if (outside) {
        // A 0 with nothing held is told on the status line; every other bad
        // text by the message box, so nothing malformed is ever sent.
        if (v && *v == 0 && held <= 0) {
            choice.status = kDropInvalidAmount;
            return {DropVerdict::Stay};
        }
        return {DropVerdict::RefuseBox};
    }
    const std::optional<int32_t> rounded = RoundToFit<int32_t>(*v);
    if (!rounded)
        return {DropVerdict::RefuseBox};
    choice.status.clear();
    choice.text = "0";
    // A refused typed amount leaves the buttons' amount as it was.
    if (*rounded > held) {
        choice.status = "Nice Try! You Dont Have That Much " + std::string(name) + ".";
        return {DropVerdict::Stay};
    }
    choice.amount = *rounded;
    return {DropVerdict::Send, choice.amount};
}

} // namespace ov
