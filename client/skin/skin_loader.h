// Applying the chosen skin at start-up, and the recovery from a missing or
// broken one.
#pragma once

namespace ov {

// Reads data.ini GUIFolder, checks the skin folder, and lays out the
// connecting, title, account menu, main and private-message windows from the
// skin's skin.ini and pictures (creating them unshown), ending with the menu
// skin. A broken skin falls back to "Awake" with one restart, or ends with a
// message; a failure past the critical steps shows its step and returns.
// The main window is laid out only when it exists; otherwise its stage waits
// for LoadGameWindowSkin, when the window is first made.
void LoadSkin();

// The main window's stage of the last LoadSkin that reached it while the
// window did not exist, with the same error handling; nothing otherwise.
void LoadGameWindowSkin();

// The account menu window's stretch, called as LoadSkin's last step.
void LoadMenuSkin();

// The stages of LoadSkin, each run inside its error trap.
void LoadWindowPictures();     // connecting window, window pictures
void LoadGuiEditMarks();       // borders and tool tips in GUI-edit mode
void LoadTitleButtons();       // [MainMenu]
void LoadMainWindowSkin();     // the main window
void LoadMenuPanelPictures();  // the account menu window's panels and size

// The highest step whose failure is critical: the skin is not usable at all.
inline constexpr int kLastCriticalStep = 700;

} // namespace ov
