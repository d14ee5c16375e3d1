// The one guard around every entry point (event slots, packet handlers, timer
// ticks, the loop pass, drawing steps): it runs the work and reports a failure
// with the module and procedure names, so that no fault escapes to the event
// loop. Write `Guard("frmShop", "cmdBuy_Click", [&] { ... });` instead of a
// try/catch of your own.
#pragma once

#include "core/error_report.h"

#include <functional>
#include <string>
#include <string_view>

namespace ov {

// Runs `body`. A failure inside goes no further: it is reported under module
// and procedure, a NumberedFailure with its own number, any other failure with
// `otherNumber` (51 by default, which the error log keeps; 5 is shown nowhere).
// Returns whether the body ran to its end.
bool Guard(std::string_view module, std::string_view procedure, const std::function<void()> &body,
           int32_t otherNumber = errInternal);

// The same, for work whose procedure name depends on how far it got (asked for
// only when it failed).
bool Guard(std::string_view module, const std::function<std::string()> &procedure, const std::function<void()> &body,
           int32_t otherNumber = errInternal);

// Reports the failure being handled, as Guard does; call it only inside a
// catch block (it looks at the current exception).
void ReportCaughtFailure(std::string_view module, std::string_view procedure, int32_t otherNumber = errInternal);

// A failure that can only repeat itself (a picture still missing, a song still
// damaged) is told once: the first report for its module, procedure and
// subject goes to the error log, later ones are dropped.
void ReportOnce(std::string_view module, std::string_view procedure, std::string_view subject, int32_t number,
                std::string_view description);

// Guard whose failure is reported once for its module, procedure and subject
// (as ReportOnce): for work the program goes on without.
bool GuardOnce(std::string_view module, std::string_view procedure, std::string_view subject,
               const std::function<void()> &body, int32_t otherNumber = errInternal);

// Forgets what was reported once, so that each test starts afresh.
void ForgetOnceReports();

// Guard for work done once per packet: the body runs in place (no
// std::function is made) and the procedure's name is measured only when
// the body fails.
template <typename Body>
bool GuardInPlace(std::string_view module, const char *procedure, Body &&body)
{
    try {
        body();
        return true;
    } catch (...) {
        ReportCaughtFailure(module, procedure);
    }
    return false;
}

// The guard of work that repeats on a timer: a failure is reported the first
// time; while the work keeps failing tick after tick it is not reported
// again, until one tick runs to its end. A lasting fault is told once.
class RepeatGuard {
public:
    bool Run(std::string_view module, std::string_view procedure, const std::function<void()> &body);

private:
    bool failing_ = false;
};

} // namespace ov
