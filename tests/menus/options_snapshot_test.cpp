// The options window keeps the drawing's snapshot of its boxes current: a box
// counts only while ticked (grey does not), and the volume bar follows.
#include "core/render_options.h"
#include "menus/frm_options.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionsSnapshot, FollowsEveryBoxTheDrawingReads)
{
    ov::FrmOptions *o = ov::frmOptions();
    struct Case {
        QCheckBox *box;
        bool ov::RenderOptionsRec::*member;
    };
    const Case cases[] = {
        {o->chkDisableNight, &ov::RenderOptionsRec::DisableNight}, {o->chkChatBubble, &ov::RenderOptionsRec::ChatBubble},
        {o->chkNpcName, &ov::RenderOptionsRec::NpcName},           {o->chkHPBar, &ov::RenderOptionsRec::HPBar},
        {o->chkShowFps, &ov::RenderOptionsRec::ShowFps},           {o->chkPlayerNames, &ov::RenderOptionsRec::PlayerNames},
    };
    for (const Case &c : cases) {
        ov::SetCheckValue(c.box, 1);
        EXPECT_TRUE(ov::RenderOptions.*c.member) << c.box->objectName().toStdString();
        ov::SetCheckValue(c.box, 2);
        EXPECT_FALSE(ov::RenderOptions.*c.member) << c.box->objectName().toStdString();
        ov::SetCheckValue(c.box, 1);
        c.box->setCheckState(Qt::Unchecked); // as the player's click does
        EXPECT_FALSE(ov::RenderOptions.*c.member) << c.box->objectName().toStdString();
    }
    ov::SetScrollValue(o->scrlVolume, 37);
    EXPECT_EQ(ov::RenderOptions.Volume, 37);
    ov::SetScrollValue(o->scrlVolume, 100);
    EXPECT_EQ(ov::RenderOptions.Volume, 100);
}

} // namespace
