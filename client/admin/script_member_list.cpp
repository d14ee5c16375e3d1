// The script editor's member list: "." shows the words of the script at the
// caret, and the chosen one replaces what was typed since the ".".
#include "admin/script_member_list.h"

#include "admin/frm_editor.h"
#include "platform/text.h"
#include "platform/ui/code_box.h"
#include "platform/win1252.h"

// Only QScintilla's numbers: its library is the code box module's.
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <set>
#include <utility>

namespace ov {

void FrmEditor::ShowMemberList()
{
    const long caret = code_->Send(QsciScintillaBase::SCI_GETSELECTIONEND);
    const long line = code_->Send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<uintptr_t>(caret));
    CompletionColumn =
        static_cast<int>(caret - code_->Send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<uintptr_t>(line)));
    QStringList entries;
    for (const std::string &word : MemberListEntries(EditorText()))
        entries << FromAnsi(word);
    if (entries.isEmpty())
        return;
    // The entries are sorted without regard to case, and typing finds them so.
    code_->Send(QsciScintillaBase::SCI_AUTOCSETIGNORECASE, 1);
    code_->ShowUserList(kMemberList, entries);
}

void FrmEditor::InsertCompletion()
{
    if (CompletionText.empty())
        return;
    const long end = code_->Send(QsciScintillaBase::SCI_GETSELECTIONEND);
    const long line = code_->Send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<uintptr_t>(end));
    const long lineStart = code_->Send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<uintptr_t>(line));
    // A caret moved before the remembered column replaces nothing.
    const long start = std::clamp(lineStart + CompletionColumn, lineStart, end);
    code_->Send(QsciScintillaBase::SCI_SETSEL, static_cast<uintptr_t>(start), end);
    code_->ReplaceSelectedText(FromAnsi(CompletionText));
    CompletionText.clear();
}

std::vector<std::string> MemberListEntries(const std::string &script)
{
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto wordChar = [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '_'; };
    std::set<std::string> words;
    for (size_t i = 0; i < script.size();) {
        if (!wordChar(script[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < script.size() && wordChar(script[j]))
            ++j;
        if (letter(script[i]) && j - i >= 2)
            words.insert(script.substr(i, j - i));
        i = j;
    }
    // Sorted as the list searches them: by their lower-case form, then as written.
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(words.size());
    for (const std::string &w : words)
        keyed.emplace_back(LowerAscii(w), w);
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> entries;
    entries.reserve(keyed.size());
    for (auto &k : keyed)
        entries.push_back(std::move(k.second));
    return entries;
}

} // namespace ov
