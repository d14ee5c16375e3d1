// A game session for the editor tests: the content tables sized as a small
// server sizes them, the editors' flags clear, and a way to work a modal
// editor from inside its own loop.
#pragma once

#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/tables.h"
#include "editors/editor_flow.h"
#include "editors/frm_index.h"
#include "platform/events.h"
#include "platform/msgbox.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace edtest {

using Strings = std::vector<std::string>;

inline std::string Code(int c)
{
    return std::string(1, static_cast<char>(c));
}

// code, then SEP + field for each field, then END: a request as it goes out.
inline std::string Pk(int code, const Strings &fields)
{
    std::string p = Code(code);
    for (const std::string &f : fields)
        p += '\xFF' + f;
    return p + '\xED';
}

// The window when it is loaded, else nullptr (asking never makes it).
template <auto Loaded, auto Get>
QWidget *IfLoaded()
{
    return Loaded() ? Get() : nullptr;
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::GameName = "Ostravale";
        // A staff member's Cancel means it: the question before typed
        // changes are thrown away is answered Yes unless a test queues No.
        game.app.unqueuedYesNo = ov::vbYes;
        ov::ClearEditorFlags();
        ov::Sign.Recreate(1, 10);
        ov::Books.Recreate(1, 10);
        ov::Quest.Recreate(1, 10);
        ov::Script.Recreate(1, 10);
        ov::Arrow.Recreate(1, 5);
        ov::Class.Recreate(0, 3);
        ov::Item.Recreate(1, 20);
        ov::Spell.Recreate(1, 20);
        ov::Shop.Recreate(1, 5);
        ov::Npc.Recreate(1, 3);
    }
    void TearDown() override
    {
        if (ov::frmIndexLoaded())
            ov::PickerCancel();
        ov::ClearEditorFlags();
        for (ov::MoralRec &m : ov::Moral)
            m = ov::MoralRec{};
        ov::Sign = {};
        ov::Books = {};
        ov::Quest = {};
        ov::Script = {};
        ov::Arrow = {};
        ov::Class = {};
        ov::Item = {};
        ov::Spell = {};
        ov::Shop = {};
        ov::Npc = {};
    }

    // The server's message of that code with these fields, handled.
    bool Feed(int code, const Strings &fields) { return game.Feed(Code(code), fields); }

    // Asks for record `asked` of the kind as the picker does (the request is
    // not kept among the sent packets), then handles the server's record
    // message: it returns once the editor it opened is closed.
    void Record(ov::EditorKind kind, int32_t asked, int code, const Strings &fields)
    {
        *ov::KindInfo(kind).flag = true;
        ov::AskForRecord(kind, asked);
        game.ClearSent();
        EXPECT_TRUE(Feed(code, fields));
    }

    // Runs `open`, and `act` as soon as the window shows (inside its modal
    // loop, when it has one); returns once `act` ran and the window is closed
    // or hidden, also when the window showed only after `open` returned (an
    // answer from the world). A window left open is hidden after 20 s so that
    // no test hangs.
    static void WhileOpen(const std::function<QWidget *()> &window, const std::function<void()> &act,
                          const std::function<void()> &open)
    {
        QTimer poll;
        bool done = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *w = window();
            if (done || !w || !w->isVisible())
                return;
            done = true;
            poll.stop();
            act();
        });
        poll.start(5);
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [&] {
            if (QWidget *w = window())
                w->hide();
        });
        limit.start(20000);
        open();
        ov::WaitUntil([&] {
            QWidget *w = window();
            return done && !(w && w->isVisible());
        }, 20000);
        EXPECT_TRUE(done) << "the editor never showed";
    }

    ovtest::GameSession game;
};

} // namespace edtest
