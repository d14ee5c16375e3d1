// The item information box frmItemInfo: a small borderless window beside the
// game window that describes the item of the inventory slot last pressed.
// Dragged by its title strip, closed by its "X".
#pragma once

#include "panels/item_info.h"
#include "platform/ui/controls.h"

namespace ov {

class FrmItemInfo : public PictureForm {
    Q_OBJECT
public:
    FrmItemInfo();

    void lblClose_Click();
    void lblMove_MouseDown(int button);

    PictureForm *picBack;
    PictureForm *lblMove; // the title strip
    ClickLabel *lblClose;
    ClickLabel *IName, *IType, *IClass, *IDurability, *IStrength, *ISTRBonus, *IDEFBonus, *IMAGIBonus,
        *ISPEEDBonus, *IREQ;
    ShapeBox *shpDurFill, *shpDurTrack; // shpDur(0) and shpDur(1)
};

FrmItemInfo *frmItemInfo();

// Shows the box (modeless, beside the game window) or hides it.
void ShowItemInfo();
void HideItemInfo();
bool ItemInfoShown();

// Writes the lines into the box, shown or not.
void FillItemInfo(const ItemInfoText &text);

} // namespace ov
