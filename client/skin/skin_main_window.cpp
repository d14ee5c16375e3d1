// LoadSkin's main-window stretch. Its first picture marks the end of the
// critical steps: up to it nothing of the skin is usable.
#include "gameplay/frm_ov.h"
#include "skin/skin_loader.h"
#include "skin/skin_values.h"

namespace ov {

void LoadMainWindowSkin()
{
    Step(699);
    FrmOV *ov = frmOV();
    Step(700);
    ov->picPlayerGuild->SetPicture(SkinPicture("\\MainBg"));
    Step(701);
    ov->picPlayerGuild->autoSize = true;
    ov->picPlayerGuild->resize(ov->picPlayerGuild->Picture().size());
    // The main window's panels, toolbar, labels, colours and chat boxes
    // (steps 702 to 1218) are laid out here by the main window's skin stages.
}

} // namespace ov
