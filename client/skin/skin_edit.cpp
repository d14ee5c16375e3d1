// Dragging and saving control places in GUI-edit mode.
#include "skin/skin_edit.h"

#include "core/database.h"
#include "core/globals.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/window_utils.h"
#include "skin/skin_values.h"
#include "platform/events.h"

#include <QInputDialog>


namespace ov {
namespace {

// Asks for a number; a cancelled or non-numeric answer leaves the size alone.
void AskSize(QWidget *control, Scale scale, const char *prompt, bool width)
{
    const double current = width ? GetWidth(control, scale) : GetHeight(control, scale);
    bool ok = false;
    QString answer;
    RunModal([&] {
        answer = QInputDialog::getText(control->window(), QString::fromLatin1(kProgramTitle),
                                       QString::fromLatin1(prompt), QLineEdit::Normal,
                                       QString::fromStdString(SingleText(current)), &ok);
    });
    if (!ok)
        return;
    auto v = StrictValue(answer.toStdString());
    if (!v || *v < 0)
        return;
    if (width)
        SetWidth(control, *v, scale);
    else
        SetHeight(control, *v, scale);
}

} // namespace

bool SkinEditPress(QWidget *control, int button)
{
    if (button != vbRightButton || !GuiEditMode())
        return false;
    DragControl(control);
    return true;
}

bool SkinEditRelease(QWidget *control, Scale scale, const std::string &section, const std::string &prefix,
                     bool sized, int button, int shift)
{
    if (button != vbRightButton || !GuiEditMode())
        return false;
    if (sized && shift == vbShiftMask)
        AskSize(control, scale, "Width?", true);
    if (sized && shift == vbCtrlMask)
        AskSize(control, scale, "Height?", false);
    const std::string ini = SkinIni();
    PutVar(ini, section, prefix + "Top", SingleText(GetTop(control, scale)));
    PutVar(ini, section, prefix + "Left", SingleText(GetLeft(control, scale)));
    if (sized) {
        PutVar(ini, section, prefix + "Height", SingleText(GetHeight(control, scale)));
        PutVar(ini, section, prefix + "Width", SingleText(GetWidth(control, scale)));
    }
    return true;
}

ButtonGesture SkinButtonGesture(QWidget *control, const std::string &section, const std::string &prefix)
{
    return {[control](int button) { SkinEditPress(control, button); },
            [control, section, prefix](int button, int shift) {
                return SkinEditRelease(control, Scale::Twips, section, prefix, true, button, shift);
            }};
}

} // namespace ov
