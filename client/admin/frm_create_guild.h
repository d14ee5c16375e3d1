// The staff dialog that founds a guild (founder, name, acronym); "/create"
// shows it. Its fields and request come with the staff tools.
#pragma once

#include "platform/ui/controls.h"

namespace ov {

class FrmCreateGuild : public PictureForm {
    Q_OBJECT
public:
    FrmCreateGuild();
};

FrmCreateGuild *frmCreateGuild();
bool frmCreateGuildLoaded();

} // namespace ov
