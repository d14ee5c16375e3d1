// The stages of LoadSkin that lay out the main window, in the order they run,
// and the key groups they share.
#pragma once

#include "platform/ui/controls.h"

#include <string>
#include <string_view>

namespace ov {

void LoadMainPanelsSkin();       // backgrounds, size, view and panels
void LoadToolbarSkin();          // toolbar buttons, HP bar and texts, repair button
void LoadPanelControlsSkin();    // vital and experience labels, panel controls, chat tabs
void LoadListColoursAndChatSkin(); // list colours, game name, label colours, chat boxes

// The pictures of the four stages, read at their steps without the window:
// at start-up a missing or broken one fails the skin load as the stages would,
// while the window itself is made only when first needed.
void CheckMainWindowPictures();

// How many keys of Top, Left, Height, Width a group holds.
enum class GroupKeys { PlaceOnly = 2, PlaceAndSize = 4 };

// A group of keys prefix+Top, Left (and Height, Width), applied only when its
// guard key, the Top key, is present; then all its keys are required. The
// guard is tested at guardStep and the keys set at the following steps, or all
// at guardStep when sameStep is set.
void PlaceKeyGroup(QWidget *control, std::string_view section, const std::string &prefix, int guardStep,
                   Scale scale, GroupKeys keys, bool sameStep = false);

} // namespace ov
