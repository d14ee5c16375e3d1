// The editor road: the list message, the pick, the asked-for record, and the
// picker's search.
#include "editors/editor_flow.h"

#include "core/editor_flags.h"
#include "editors/frm_index.h"
#include "editors/frm_moral_editor.h"
#include "net/connection.h"
#include "platform/text.h"
#include "platform/ui/list_entries.h"

namespace ov {
namespace {

// The kind whose record the client asked for and has not received yet.
std::optional<EditorKind> g_Asked;

// "#12": whether the line's record number starts with 12.
bool NumberMatches(std::string_view line, std::string_view typed)
{
    const std::string wanted = LowerAscii(TrimText(typed));
    const size_t digits = typed.size() - 1;
    const std::string_view tail = std::string_view(wanted).substr(wanted.size() >= digits ? wanted.size() - digits : 0);
    return TrimText(LowerAscii(line.substr(0, digits))) == tail;
}

} // namespace

void ShowEditorList(EditorKind kind)
{
    ClearEditorFlags();
    ForgetAskedRecord();
    *KindInfo(kind).flag = true;
    // The picker is filled once a pass, with the list of the last list
    // message, and only while that list is still the one asked for.
    static const char kPicker = 0;
    AtReceivePassEnd(&kPicker, [kind] {
        if (*KindInfo(kind).flag)
            ShowPicker(EditorListCount(kind), [kind](int position) { return EditorListLine(kind, position); });
    });
}

void PickRecord(int position)
{
    const std::optional<EditorKind> kind = OpenEditorKind();
    if (!kind || position < 0)
        return;
    const EditorKindInfo &k = KindInfo(*kind);
    const int64_t n = int64_t{k.first} + position;
    if (n > k.last())
        return;
    if (*kind == EditorKind::Moral) {
        EditorIndex = static_cast<int32_t>(n);
        MoralEditorShow();
        return;
    }
    AskForRecord(*kind, static_cast<int32_t>(n));
}

void AskForRecord(EditorKind kind, int32_t n)
{
    EditorIndex = n;
    g_Asked = kind;
    SendPacket(KindInfo(kind).request, {n});
}

bool TakeAskedRecord(EditorKind kind, int32_t n)
{
    if (g_Asked != kind || !*KindInfo(kind).flag)
        return false;
    g_Asked.reset();
    EditorIndex = n;
    return true;
}

void ForgetAskedRecord()
{
    g_Asked.reset();
}

int FindEntryByName(const std::vector<std::string> &entries, int selected, std::string_view typed)
{
    if (typed.empty())
        return -1;
    const std::string wanted = LowerAscii(TrimText(typed));
    for (size_t i = selected < 0 ? 0 : static_cast<size_t>(selected) + 1; i < entries.size(); ++i) {
        const std::string_view entry = entries[i];
        if (entry.find(": ") != std::string_view::npos &&
            LowerAscii(EntryNamePart(entry).substr(0, typed.size())) == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

int SearchEditorList(const std::vector<std::string> &lines, int selected, std::string_view typed)
{
    if (typed.empty() || typed.front() != '#')
        return FindEntryByName(lines, selected, typed);
    for (size_t i = selected < 0 ? 0 : static_cast<size_t>(selected) + 1; i < lines.size(); ++i)
        if (NumberMatches(lines[i], typed))
            return static_cast<int>(i);
    return -1;
}

} // namespace ov
