// A render fixture with the frame loop started: a grass map with a path, the
// own player in slot 1 on map 1, every option off, and one pass done so that
// the map caches are built.
#pragma once

#include "core/damage_numbers.h"
#include "core/globals.h"
#include "core/input_flags.h"
#include "core/play_state.h"
#include "core/server_state.h"
#include "app/game_loop.h"
#include "menus/frm_options.h"
#include "platform/key_state.h"
#include "render/world_fixture.h"

#include <gtest/gtest.h>

namespace looptest {

using rendertest::g_now;

// Starts the loop afresh at the tests' clock.
inline void RestartLoop()
{
    ov::StartGameLoop(g_now);
}

class LoopTest : public rendertest::RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        ov::MyIndex = 1;
        ov::InGame = true;
        ov::GettingMap = false;
        ov::InEditor = false;
        ov::RedrawMap = true;
        ov::MapAnim = 0;
        ov::MapAnimTimer = g_now;
        ov::TimeOfDay = 0;
        ov::CountdownSeconds = 0;
        ov::PlayerFormat = 0;
        ov::PlayerNameMode = ov::NpcNameMode = 0;
        ov::PlayerDamage = {};
        ov::NpcDamage = {};
        ov::Moral = {};
        ov::ClearKeyStates();
        ov::ClearInputFlags();
        ov::FrmOptions *o = ov::frmOptions();
        for (QCheckBox *box : {o->chkHPBar, o->chkNpcName, o->chkShowFps, o->chkChatBubble, o->chkPlayerNames,
                               o->chkDisableNight, o->chkDisableAutorun})
            ov::SetCheckValue(box, 0);
        for (int y = 0; y <= ov::MAX_MAPY; ++y)
            for (int x = 0; x <= ov::MAX_MAPX; ++x)
                ov::Map.Tile(x, y).Ground = y == 7 ? rendertest::kPath : rendertest::kGrass;
        rendertest::PutPlayer(1, 0, 0, ov::DIR_DOWN, 0);
        RestartLoop();
        // The first pass builds the caches, which show from the next.
        Pass(g_now);
        Pass(g_now + 1);
    }

    // One pass at tick `t`, the tests' clock moved there first.
    void Pass(int64_t t)
    {
        g_now = t;
        ASSERT_EQ(ov::GameLoopPass(t), ov::PassEnd::Drawn);
    }
};

} // namespace looptest
