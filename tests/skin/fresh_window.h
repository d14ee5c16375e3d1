// The game window as it was built, before any skin: the skin tests share one
// window for the whole test program, so each test that needs the design puts
// places and visibility back first.
#pragma once

#include "gameplay/frm_ov.h"

#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace ovtest {

// Places and visibility of the game window and every control on it, taken
// before the first test runs.
inline std::map<QWidget *, std::pair<QRect, bool>> &DesignOfGameWindow()
{
    static std::map<QWidget *, std::pair<QRect, bool>> design;
    return design;
}

class GameWindowDesign : public ::testing::Environment {
public:
    void SetUp() override
    {
        ov::FrmOV *ov = ov::frmOV();
        auto &design = DesignOfGameWindow();
        design[ov] = {ov->geometry(), ov->isHidden()};
        for (QWidget *c : ov->findChildren<QWidget *>())
            design[c] = {c->geometry(), c->isHidden()};
    }
};

// Puts the game window's places and visibility back as they were built.
inline void RestoreGameWindowDesign()
{
    for (const auto &[widget, state] : DesignOfGameWindow()) {
        widget->setGeometry(state.first);
        widget->setVisible(!state.second);
    }
}

} // namespace ovtest
