// The message box hook and its quiet twin.
#include "platform/msgbox.h"

#include <cstdio>

namespace ov {
namespace {

MsgBoxHandler &Handler()
{
    static MsgBoxHandler handler;
    return handler;
}

} // namespace

int MsgBox(std::string_view prompt, int buttons, std::string_view title)
{
    if (Handler())
        return Handler()(std::string(prompt), buttons, std::string(title));
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(title.size()), title.data(),
                 static_cast<int>(prompt.size()), prompt.data());
    const int set = buttons & 7;
    return (set == vbYesNo || set == vbYesNoCancel) ? vbYes : vbOK;
}

void SetMsgBoxHandler(MsgBoxHandler handler)
{
    Handler() = std::move(handler);
}

} // namespace ov
