// GUI-edit mode's write-back: after a control was dragged with the right
// button, its place (and for image buttons its size) goes into skin.ini under
// the keys the loader reads.
#pragma once

#include "platform/ui/control_values.h"

#include <string>

namespace ov {

// Starts dragging when the press is the GUI-edit gesture (right button, GUI-edit
// mode on). Answers whether it was.
bool SkinEditPress(QWidget *control, int button);

// For the gesture's release: asks "Width?" (Shift alone) or "Height?" (Ctrl
// alone) for sized controls, then writes prefix+Top, Left and, when sized,
// Height and Width into the section. Answers whether it was the gesture; when
// it was not, the caller runs the control's own action.
bool SkinEditRelease(QWidget *control, Scale scale, const std::string &section, const std::string &prefix,
                     bool sized, int button, int shift);

// The gesture of a skinned button (see OnReleaseOver): the press starts the
// drag, the release writes the place (and size) under section/prefix.
ButtonGesture SkinButtonGesture(QWidget *control, const std::string &section, const std::string &prefix);

} // namespace ov
