// How a secondary window belongs to the window it serves: owned by it (it
// stays above it and is never lost behind it), centred on it each time it
// opens unless it has a place of its own, and, without a frame of the window
// system, moved by a left-button drag on its background.
#pragma once

class QWidget;

namespace ov {

enum class OwnedPlace {
    CentredOnOwner, // every opening puts it in the middle of its owner
    OwnPlace,       // it keeps the place its code or the player gives it
};

// Makes the window a window of the owner's: its child, kept a window (or a
// dialog) of its own so that it floats above the owner. Called again with
// another owner, it moves over to that one. Safe to call on every opening.
void OwnWindow(QWidget *window, QWidget *owner, OwnedPlace place = OwnedPlace::CentredOnOwner);

// Puts the window in the middle of its owner, kept on the owner's screen; in
// the middle of its screen when it has no owner or the owner is not shown.
void CentreWindow(QWidget *window, const QWidget *owner = nullptr);

} // namespace ov
