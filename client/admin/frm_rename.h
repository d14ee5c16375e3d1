// The staff dialog that renames a player; "/rename" shows it. Its fields
// and request come with the staff tools.
#pragma once

#include "platform/ui/controls.h"

namespace ov {

class FrmRename : public PictureForm {
    Q_OBJECT
public:
    FrmRename();
};

FrmRename *frmRename();
bool frmRenameLoaded();

} // namespace ov
