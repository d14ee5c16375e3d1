// The amounts a player gives for a stack: the count typed into an input box
// (selling, depositing) and the drop dialog's amount, chosen with its step
// buttons or typed. Nothing here touches a window: the dialogs hold their
// state in these records and ask these rules what to do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ov {

// The largest count a count box takes (one less than the largest 32-bit value).
inline constexpr int32_t kMaxTypedCount = 2147483646;
// The most a shop sells in one purchase.
inline constexpr int32_t kMaxBuyCount = 32767;

// A typed amount: the text nothing but decimal digits, for a whole number from
// 1 to `most` ("7" and "007" are 7; "2.5", " 5", "1e2", "-3", "+3", "" and
// "abc" are no amount). Nothing when it is none, so that only a checked
// number in decimal ever goes out.
std::optional<int32_t> WholeAmount(std::string_view text, int32_t most);

// A typed count of a stack (selling, depositing, withdrawing): a whole amount
// from 1 to kMaxTypedCount.
std::optional<int32_t> CountFromText(std::string_view text);

// ---- The drop dialog -----------------------------------------------------------

inline constexpr const char *kDropAmountRefusal = "Amount must be greater than 0 and cannot exceed 2147483647!";
inline constexpr const char *kDropInvalidAmount = "Invalid Amount!";

// What the dialog shows and keeps while it is open.
struct DropChoice {
    bool typedMode = false; // the text box (true) or the step buttons (false)
    int32_t amount = 1;     // DropAmount: the amount the step buttons chose
    std::string text = "1"; // the text box
    std::string status;     // the status line
};

// Keeps the chosen amount within 1 and the amount held (the held amount wins
// over 1 when it is 0 or less, then 1 wins).
void DropRefreshAmount(DropChoice &choice, int32_t held);

// A step button: adds delta (+-1, 10, 100, 1000) and keeps the amount within bounds.
void DropStep(DropChoice &choice, int32_t delta, int32_t held);

// What OK does.
enum class DropVerdict {
    Send,       // send a drop of `amount` and close the dialog
    RefuseBox,  // show the kDropAmountRefusal message box; the dialog stays
    Stay,       // the status line says why; the dialog stays
};
struct DropOutcome {
    DropVerdict verdict;
    int32_t amount = 0;
};

// OK with `held` of the item called `name`: button mode sends the chosen
// amount; typed mode checks the text (only that mode's input), rounds it half
// to even, and refuses an amount above what is held.
DropOutcome DropConfirm(DropChoice &choice, int32_t held, std::string_view name);

} // namespace ov
