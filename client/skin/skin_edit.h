// GUI-edit mode (the skin's Debug switch): a right-button press on an editable
// control drags it inside its container, and letting the button go writes the
// control's place (and for some controls its size) into the skin's skin.ini
// under the keys the skin loader reads at the next start. The control's own
// action does not run on that release; every other button acts as usual.
#pragma once

#include "platform/ui/controls.h"

#include <functional>
#include <string>

namespace ov {

// Where and how a control's place is written.
struct EditPlace {
    Scale scale = Scale::Twips; // the container's units
    std::string section;        // skin.ini section
    std::string prefix;         // keys prefix+Top, Left (, Height, Width)
    bool sized = false;         // Height and Width are written too
    bool prompts = false;       // Shift alone asks "Width?", Ctrl alone "Height?"
    std::function<void()> afterWrite; // what else the release does (may be empty)
};

// Makes the control editable: events reaching `target` (the control itself,
// or the viewport that receives its mouse events) are watched; in GUI-edit
// mode the right button's press, moves and release are taken for the drag and
// the write, and never reach the control.
void InstallSkinEdit(QWidget *control, EditPlace place, QWidget *target = nullptr);

// The write of a right-button release: the size prompts where asked for, then
// the keys. A prompt answer that is cancelled, is no whole number of at least
// 0 or is larger than a screen keeps the old size; the place is written all
// the same.
void SaveSkinPlace(QWidget *control, const EditPlace &place, int shift);

// Asks for a new width or height of the control ("Width?" / "Height?"); the
// answer applies when it is a whole number of at least 0 that a screen holds.
void AskControlSize(QWidget *control, Scale scale, bool width, const std::string &defaultText);

// ---- The game window (skin_edit_main.cpp) ----------------------------------
class FrmOV;

// Makes every editable control of the game window editable: the toolbar, the
// vitals, the side panels and their labels, the equipment slots, the online
// list and the shop window's texts and repair image.
void InstallMainLayoutEditing(FrmOV *ov);

// A slot of the shop window (a child of it): its gesture drags the shop window itself and
// writes the window's place ([MAIN] TradeTop, TradeLeft, pixels in the game
// window), where the loader places the shop and conversation windows.
void InstallShopSlotEdit(QWidget *slot);

// Ctrl on the main chat box in GUI-edit mode: asks "Width?" (default: the
// stored ChatboxWidth), applies it to the main chat box and writes the box's
// width as [MAIN] ChatboxWidth.
void EditChatBoxWidth();

} // namespace ov
