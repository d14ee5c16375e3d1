// The staff's content search window: the "/search" command shows it, not
// modal. Its lists and questions come with the content editors.
#pragma once

#include "platform/ui/controls.h"

namespace ov {

class FrmSearch : public PictureForm {
    Q_OBJECT
public:
    FrmSearch();
};

FrmSearch *frmSearch();
bool frmSearchLoaded();

} // namespace ov
