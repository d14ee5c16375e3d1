// The staff panel on the game window: the chooser of online players, the
// sprite and map boxes and the buttons of the "Mappers" and "Developers"
// frames, each enabled when it opens by the own access level's rights; and
// the quick buttons beside the online list, shown with the panel for the
// rights they need. F1 (or the panel's "X") opens and closes it; the packet
// handlers reopen an open panel when the rights may have changed.
#pragma once

#include "core/user_rights.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>

#include <span>
#include <string>

namespace ov {

class ClickLabel;

// When a button may be used.
using StaffGate = RightGate;

struct StaffButtonRow {
    const char *name;
    const char *caption;
    int frame; // 1 "Mappers", 2 "Developers", 0 beside the online list
    StaffGate gate;
    void (*action)();
};

// The panel's buttons, frame by frame from the top, then the quick buttons.
std::span<const StaffButtonRow> StaffButtons();

// The panel's controls that the game window itself does not make; built on
// the game window when first asked for.
struct StaffPanelControls {
    QPointer<QGroupBox> fralvl1, fralvl2;
    QPointer<ClickLabel> lblCloseACP;
    std::vector<QPointer<QPushButton>> buttons; // in the order of StaffButtons()
};
StaffPanelControls &StaffPanel();
QPushButton *StaffButton(std::string_view name);

// Whether the panel is open (its player frame shows).
bool StaffPanelOpen();

// The player chosen in the panel's list (empty when none).
std::string ChosenPlayer();

} // namespace ov
