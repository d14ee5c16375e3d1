// The menu window's two in-game panels: training spends a skill point on the
// statistic chosen in cmbStat; repairing sends the chosen piece of the repair
// list (or, with the right button, every listed piece). Each request goes out
// at once; the panels stay open until their close buttons.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ov {

// The Train button: sends the chosen statistic; nothing while none is chosen.
void TrainChosenStat();
// The close buttons: hide the panel, then the menu window.
void CloseTrainingPanel();
void CloseRepairPanel();

// A repair entry's code ("w,12", "i,7") as the request's two fields.
struct FixOrder {
    char kind;
    int32_t number;
};
// Nothing for "No Item" or any other text that is no code.
std::optional<FixOrder> FixOrderOf(std::string_view code);

// The Fix button's press with `button`: the right button repairs every listed
// piece, any other the chosen one.
void RepairPress(int button);

} // namespace ov
