// The message box hook, its quiet twin, and the count of modal windows up.
// The server's boxes wait their turn behind these (core/server_boxes.cpp).
#include "platform/msgbox.h"

#include <cstdio>

namespace ov {
namespace {

MsgBoxHandler &Handler()
{
    static MsgBoxHandler handler;
    return handler;
}

int g_BoxesUp = 0;
std::function<void()> g_LastClosed;

} // namespace

ModalBoxUp::ModalBoxUp()
{
    ++g_BoxesUp;
}

ModalBoxUp::~ModalBoxUp()
{
    if (--g_BoxesUp == 0 && g_LastClosed)
        g_LastClosed();
}

int ModalBoxesUp()
{
    return g_BoxesUp;
}

void SetLastBoxClosed(std::function<void()> work)
{
    g_LastClosed = std::move(work);
}

int MsgBox(std::string_view prompt, int buttons, std::string_view title)
{
    if (Handler()) {
        const ModalBoxUp up;
        return Handler()(std::string(prompt), buttons, std::string(title));
    }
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
