// The character list and character creation panels of the account menu: the
// selected slot, play, new, delete, back, and the class shown for creation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ov {

// The name caption of an empty slot; the list tells free slots by it.
inline constexpr const char *kFreeSlot = "Free Character Slot";

// The highlight's offsets (twips, below CharSelectTop) of rows 1, 2 and 3.
inline constexpr int32_t kCharRowOffset[3] = {630, 1200, 1770};

// One slot as the character list shows it.
struct CharRow {
    bool taken = false;
    std::string name; // with its prefix
    std::string className;
    std::string level, sprite, str, def, speed, magi; // number texts
};

// Writes a slot's captions (index 0 to 2) into the row's labels and their shadows.
void ShowCharRow(int index, const CharRow &row);

// The creation panel's class list from the class table (names with letters),
// the first chosen, and the values of the chosen class (of class 0 when the
// list is empty).
void RefreshClassList();

// The creation panel's statistic captions ("Might:") from the server's names.
void RefreshStatNames();

// Selects row 1 to 3: the highlight moves there and CharSlot becomes the row.
// Row 0 selects nothing and hides the highlight.
void SelectCharRow(int32_t row);

// The row that the highlight's place marks (0 when it marks none).
int32_t HighlightRow();

// Double click on a row: selects it and makes it data.ini DefaultCharacter.
void MakeDefaultCharacter(int32_t row);

// The character list's buttons. Each refuses with a message while no slot is selected.
void UseCharacter();
void NewCharacter();
void DeleteCharacter();
// Back to the login panel; the connection closes.
void LeaveCharacterList();

// The first class from 0 to MAX_CLASSES whose trimmed name equals the trimmed
// entry; 0 when none does.
int32_t FindClassIndex(std::string_view entry);

// Fills the creation panel's value labels from the class.
void ShowClassValues(int32_t classIndex);
// The class list's selection changed: shows the selected class.
void cmbClass_Click();

// The creation panel's buttons.
void CreateCharacter();
void LeaveCharacterCreation();

// A number as the value labels show it: a blank before it when not negative.
std::string SignedText(int64_t value);

} // namespace ov
