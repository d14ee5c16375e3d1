// The script editor's colours and display options, kept per user in the
// settings store under the program's name, section "EditOptions".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ov {

// One colour slot: A and B are colours as red + 256 * green + 65536 * blue;
// C is kept with them but drives nothing.
struct EditorColorRec {
    int32_t A = 0;
    int32_t B = 0;
    int32_t C = 0;
};

inline constexpr int kEditorColorSlots = 20;

// ---- Read from the settings store each time the editor window loads ----
extern std::array<EditorColorRec, kEditorColorSlots> EditorColors;

// The slots' values when the store has none.
extern const std::array<EditorColorRec, kEditorColorSlots> kEditorColorDefaults;

// Which of the editor's colour indices (0 to 30) a slot's B and A drive; -1: none.
struct EditorColorTarget {
    int b = -1;
    int a = -1;
};
extern const std::array<EditorColorTarget, kEditorColorSlots> kEditorColorTargets;

// Writes each colour key that the section does not hold yet with its default
// (a colour the user set stays), then "Saved" = "1".
void SaveDefaultEditorColors();

// Reads the 60 colour keys into EditorColors; a missing key reads as 0. Stops
// at the first value that is no number: the slots not yet read keep theirs.
void LoadEditorColors();

// A display option: "Highlight", "linenumber", "leftmargin", "whitespace" or
// "smoothscroll"; its default when the key is absent or holds no number.
int EditorOption(std::string_view key);

} // namespace ov
