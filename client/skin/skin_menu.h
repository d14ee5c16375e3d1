// The account menu window's part of the skin (LoadMenuSkin's steps) and the
// few helpers its two halves share: keys applied to control properties in
// order, each with its step number, and copies of one button's geometry.
#pragma once

#include "platform/ui/controls.h"

#include <string>
#include <vector>

namespace ov {

// The saved login, the colours and the account panels' places.
void LoadMenuAccountSkin();
// The character, training and credits panels, the typing colours, the
// connecting window's status line and the character list's places.
void LoadMenuCharacterSkin();

enum class Prop { Left, Top, Height, Width };

// One key of [Menu] (or another section) applied to one property.
struct KeyToProp {
    std::string key;
    QWidget *control;
    Prop prop;
};
using KeyRow = std::vector<KeyToProp>;

// The usual groups of keys: prefix+Top, Left, Height, Width in that order, or
// Left, Top, Height, Width, or Left, Top; and two groups one after the other.
KeyRow TLHW(const std::string &prefix, QWidget *control);
KeyRow LTHW(const std::string &prefix, QWidget *control);
KeyRow LT(const std::string &prefix, QWidget *control);
KeyRow operator+(KeyRow a, const KeyRow &b);

void SetProp(QWidget *control, Prop prop, double twips);
double GetProp(const QWidget *control, Prop prop);

// Applies the keys in order, numbering the statements from firstStep.
void ApplyKeys(const char *section, const KeyRow &keys, int firstStep);

// Runs the row when its guard key is present; answers whether it ran.
bool ApplyGuardedKeys(const char *section, const char *guard, const KeyRow &keys, int firstStep);

// Gives target the Top, Left, Height and Width of source (four statements).
void CopyGeometry(QWidget *target, const QWidget *source, int firstStep);

// The menu font colour, formed anew from the shared colour parts.
QColor MenuFontColour();

} // namespace ov
