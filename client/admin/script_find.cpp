// Find, replace and go-to-line of the script editor.
#include "admin/script_find.h"

#include "platform/input_box.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/ui/code_box.h"
#include "platform/win1252.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ov {

// Runs the editor's search commands through the code box's own search, caret and selection, asking
// for input first where a command needs it. Cancelling an input box ends the command with the text
// unchanged. The last text searched for is shared by all code boxes for the whole run, and
// ReplaceText neither reads nor changes it.
void FindText(CodeBox &rt, bool next)
{
    static std::string lastFind;
    // When the continued search finds nothing, control falls through to a fresh FindFirst with the
    // same text, and the message appears only if that fails too.
    if (next && !lastFind.empty() && rt.FindNext())
        return;
    if (!next || lastFind.empty()) {
        const std::optional<std::string> what = InputBox("Find what:", "Find", lastFind);
        if (!what || what->empty())
            return;
        lastFind = *what;
    }
    if (!rt.FindFirst(FromAnsi(lastFind), false, false, false, true))
        MsgBox("The text was not found.", vbInformation, "Find");
}

void ReplaceText(CodeBox &rt)
{
    const std::optional<std::string> what = InputBox("Find what:", "Replace", "");
    if (!what || what->empty())
        return;
    const std::optional<std::string> with = InputBox("Replace with:", "Replace", "");
    if (!with)
        return;
    int replaced = 0;
    rt.BeginUndoAction();
    // Starts at the top with wrapping off, unlike FindText. With wrapping, replacing "a" with "aa"
    // would keep finding its own results and never end.
    bool found = rt.FindFirst(FromAnsi(*what), false, false, false, false, true, 0, 0);
    while (found) {
        rt.Replace(FromAnsi(*with));
        ++replaced;
        found = rt.FindNext();
    }
    rt.EndUndoAction();
    MsgBox(std::to_string(replaced) + " replaced.", vbInformation, "Replace");
}

void GoToLine(CodeBox &rt)
{
    const std::optional<std::string> line = InputBox("Line number:", "Go To Line", "");
    if (!line)
        return;
    const std::optional<int32_t> n = StrictTo<int32_t>(*line);
    if (!n || *n < 1 || *n > rt.Lines())
        return;
    rt.SetCursorPosition(*n - 1, 0);
    rt.EnsureLineVisible(*n - 1);
}

void SelectCurrentLine(CodeBox &rt)
{
    int line = 0, index = 0;
    rt.GetCursorPosition(&line, &index);
    // The last line has no line after it to end the selection on, so there it ends after the
    // line's text.
    if (line + 1 < rt.Lines())
        rt.SetSelection(line, 0, line + 1, 0);
    else
        rt.SetSelection(line, 0, line, rt.Text(line).size());
}

} // namespace ov
