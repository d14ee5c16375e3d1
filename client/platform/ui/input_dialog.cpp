// The input box as a Qt dialog.
#include "platform/ui/input_dialog.h"

#include "platform/input_box.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"

#include <QInputDialog>

namespace ov {

// Registers a handler that shows a modal text dialog and returns the answer, converting text from
// ANSI on the way in and back on the way out.
void InstallInputBoxes()
{
    SetInputBoxHandler([](const std::string &prompt, const std::string &title,
                          const std::string &defaultText) -> std::optional<std::string> {
        QInputDialog dialog;
        dialog.setObjectName(QStringLiteral("InputBox"));
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setWindowTitle(FromAnsi(title));
        dialog.setLabelText(FromAnsi(prompt));
        dialog.setTextValue(FromAnsi(defaultText));
        // Cancelling gives nullopt, which stays distinct from accepting an empty text.
        if (ExecBox(dialog) != QDialog::Accepted)
            return std::nullopt;
        return ToAnsi(dialog.textValue());
    });
}

} // namespace ov
