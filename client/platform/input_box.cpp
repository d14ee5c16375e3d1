// The input box hook and its quiet twin.
#include "platform/input_box.h"

#include "platform/msgbox.h"

#include <cstdio>

namespace ov {
namespace {

InputBoxHandler &Handler()
{
    static InputBoxHandler handler;
    return handler;
}

} // namespace

std::optional<std::string> InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText)
{
    if (Handler()) {
        // Up as any box is: a server box waits for it (core/server_boxes.cpp).
        const ModalBoxUp up;
        return Handler()(std::string(prompt), std::string(title), std::string(defaultText));
    }
    std::fprintf(stderr, "[%.*s] %.*s (cancelled)\n", static_cast<int>(title.size()), title.data(),
                 static_cast<int>(prompt.size()), prompt.data());
    return std::nullopt;
}

void SetInputBoxHandler(InputBoxHandler handler)
{
    Handler() = std::move(handler);
}

} // namespace ov
