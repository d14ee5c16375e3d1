// The game window's thirteen toolbar buttons: each one's control, tooltip,
// keyboard letter and action, in one table. A button acts when a mouse button
// is let go over it (any button; in layout mode the right button belongs to
// the layout editing); its letter key acts the same way.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class QWidget;

namespace ov {

class FrmOV;
class ImageBox;

enum class ToolButton { Stats, Spells, Worn, Inventory, Guild, OnlineList, Trade, Train, Security, OpenPM, Web, Options, Quit };

struct ToolbarEntry {
    ToolButton button;
    const char *control; // the image control's name
    const char *tooltip;
    char key;            // the letter that acts as the button; 0 none
    void (*action)();
};

const std::array<ToolbarEntry, 13> &ToolbarEntries();
const ToolbarEntry &ToolbarEntryOf(ToolButton button);
ImageBox *ToolbarControl(FrmOV *ov, ToolButton button);

// Runs the button's action.
void RunToolbarButton(ToolButton button);

// The letter hotkey of a toolbar button (a Windows key code); false when the
// key is none of them.
bool RunToolbarHotkey(int keyCode);

// Gives the buttons their tooltips and connects their releases; once, when
// the window is built.
void InstallToolbar(FrmOV *ov);

// ---- The rules behind two of the buttons ----

inline constexpr int32_t kResyncWaitMs = 15000;
// The Resync button's refusal for the own player now, or empty when it may go.
std::string ResyncRefusal();

// The address the Web button opens for the setting's text: the built-in
// default when it is empty; empty (nothing opens) when it is no http:// or
// https:// address.
std::string WebAddressFor(const std::string &setting);
inline constexpr const char *kDefaultWebsite = "https://www.example.com/";

} // namespace ov
