// The game window's book panel as the book editor's preview: the book shown
// with "Back to Book Editor" on its left label, which hides the panel again
// and hands back to the editor.
#pragma once

namespace ov {

// Offers the panel to the book editor and wires its left label; the game
// window's load calls it once.
void InstallBookPreviewPanel();

} // namespace ov
