// The skin's kept values and the rules by which every skin key is read: the
// path, the step counter the error messages show, and the conversions of
// places, whole numbers, colours and pictures. Reading never writes the skin.
#pragma once

#include "platform/ui/picture_file.h"

#include <QColor>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

// ---- Kept by the skin loader from start-up until the program ends -----------
extern std::string GUIFolder;    // the skin folder's name under GUI
extern std::string SkinDebug;    // [GENERAL] Debug as decimal text; "1" is GUI-edit mode
extern std::string ButtonFormat; // extension of button pictures, with its dot
extern std::string SkinFormat;   // extension of backgrounds, with its dot
extern std::string FontColor;    // colour text of the main window's labels
extern int32_t CharSelectTop;    // [Menu] CharSelectionTop, twips
// The parts of the colour text split last; the menu skin reads its font colour
// from here after the main window's stretch.
extern std::vector<std::string> ColourParts;

// Whether GUI-edit mode is on (SkinDebug reads as 1).
bool GuiEditMode();

// A skin load stopped at the current step.
struct SkinFailure : std::runtime_error {
    explicit SkinFailure(const std::string &what) : std::runtime_error(what) {}
};

// The number of the statement being run; the error messages show it.
extern int SkinStep;
inline void Step(int n)
{
    SkinStep = n;
}

// A folder name that stays inside the GUI folder (no separators, not "." or "..").
bool IsPlainFolderName(std::string_view name);

std::string SkinFolder(); // AppPath/GUI/<GUIFolder>
std::string SkinIni();    // the skin folder's skin.ini

// One key of the current skin.ini, read afresh; empty when missing.
std::string SkinGet(std::string_view section, std::string_view key);
bool SkinHas(std::string_view section, std::string_view key);

// A place or size: the whole text as a number, kept at single precision.
double SkinPlace(std::string_view section, std::string_view key);
// A number compared by a switch (double precision); fails on empty or non-numeric.
double SkinNumber(std::string_view section, std::string_view key);
// A whole 32-bit number; empty gives emptyValue.
int32_t SkinWhole(std::string_view section, std::string_view key, int32_t emptyValue);

// Splits a colour text at its commas into ColourParts.
void SplitColour(const std::string &text);
// The colour of ColourParts: three numbers, each clipped to 255.
QColor ColourOfParts();
// Split and convert in one go.
QColor SkinColour(const std::string &text);

// Background picture: SkinFolder + name (which begins with '\') + SkinFormat.
// Pictures are checked and measured now and decoded when first shown.
PictureFile SkinPicture(std::string_view name);
// Button picture: the same with ButtonFormat.
PictureFile SkinButtonPicture(std::string_view name);
// A picture file given as the rest of a path after the skin folder; found,
// checked and decoded once until the next skin load.
PictureFile SkinFilePicture(std::string_view rest);
// The skin loader starts afresh: SkinFilePicture reads its files again.
void ForgetSkinPictures();

} // namespace ov
