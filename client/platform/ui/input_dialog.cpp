// The input box as a Qt dialog.
#include "platform/ui/input_dialog.h"

#include "platform/input_box.h"
#include "platform/win1252.h"

#include <QInputDialog>

namespace ov {

void InstallInputBoxes()
{
    SetInputBoxHandler([](const std::string &prompt, const std::string &title,
                          const std::string &defaultText) -> std::optional<std::string> {
        bool ok = false;
        const QString text = QInputDialog::getText(nullptr, FromAnsi(title), FromAnsi(prompt), QLineEdit::Normal,
                                                   FromAnsi(defaultText), &ok);
        if (!ok)
            return std::nullopt;
        return ToAnsi(text);
    });
}

} // namespace ov
