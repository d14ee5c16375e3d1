// A server that floods the client with warnings while it plays: the boxes
// never nest, the server's prompts are answered and its chat shown meanwhile,
// and once the boxes are closed the game goes on.
#include "gameplay/frm_ov.h"
#include "platform/events.h"
#include "core/server_boxes.h"
#include "platform/msgbox.h"
#include "platform/ui/line_box.h"
#include "support/game_session.h"
#include "support/held_boxes.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

namespace {

int Answered(const ovtest::GameSession &game)
{
    const auto requests = game.Requests();
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [](const ovpeer::Packet &p) { return p.code == "\x6F"; }));
}

bool ChatHolds(const std::string &text)
{
    return ov::frmOV()->txtChat->toPlainText().contains(QString::fromStdString(text));
}

TEST(ServerFlood, ThousandsOfWarningsNeverNestAndTheGameGoesOn)
{
    ovtest::GameSession game;
    ovtest::HeldBoxes held;
    // The first box stays up until the whole flood has been handled inside it.
    int answeredUnderTheFirstBox = -1;
    held.closeWhen = [&] {
        if (!ChatHolds("after the flood"))
            return false;
        if (answeredUnderTheFirstBox < 0)
            answeredUnderTheFirstBox = Answered(game);
        return true;
    };

    std::string flood;
    int packets = 0;
    for (int i = 1; i <= 3000; ++i) {
        // Some texts again and again, most of them new.
        flood += ovpeer::Frame("\x24", {i % 3 == 0 ? "Stop that." : "Warning " + std::to_string(i)});
        ++packets;
        if (i % 100 == 0) {
            flood += ovpeer::Frame("\xA9") + ovpeer::Frame("\x06", {"chat " + std::to_string(i), "15"});
            packets += 2;
        }
        if (i % 500 == 0) {
            flood += ovpeer::Frame("\x92", {"Server news " + std::to_string(i)});
            ++packets;
        }
    }
    flood += ovpeer::Frame("\x06", {"after the flood", "15"});
    ++packets;
    game.peer.SendRaw(flood);

    ASSERT_TRUE(ov::WaitUntil([&] {
        return static_cast<int>(game.handled.size()) >= packets && held.up == 0 && ov::WaitingServerBoxes() == 0;
    }, 120000));

    EXPECT_EQ(held.mostUp, 1);
    EXPECT_EQ(held.timedOut, 0);
    // The first box, then at most the queue's worth: the rest merged or dropped.
    EXPECT_GE(held.shown.size(), 2u);
    EXPECT_LE(held.shown.size(), 17u);
    EXPECT_EQ(held.shown.front(), "Warning|Warning 1");
    // Every prompt of the server was answered while the first box was up.
    EXPECT_EQ(answeredUnderTheFirstBox, 30);
    EXPECT_TRUE(ChatHolds("chat 3000"));

    // The game goes on: the next line is shown at once, with no box.
    const size_t boxes = held.shown.size();
    ASSERT_TRUE(game.Feed("\x06", {"still here", "15"}));
    EXPECT_TRUE(ChatHolds("still here"));
    EXPECT_EQ(held.shown.size(), boxes);
}

TEST(ServerFlood, AConnectionLostTakesItsWaitingQuestionsAlong)
{
    ovtest::GameSession game;
    ovtest::HeldBoxes held;
    bool done = false, dropped = false;
    held.closeWhen = [&] { return done; };
    std::vector<std::string> answered;
    QTimer::singleShot(0, [&] {
        ov::ServerMsgBox("Trade with Bob?", ov::vbYesNo, "Trade", [&](int) { answered.push_back("trade"); });
        ov::ServerMsgBox("Bob is away.", ov::vbOKOnly, "Warning");
        EXPECT_EQ(ov::WaitingServerBoxes(), 2u);
        game.peer.DisconnectClient(); // the server ends the session
        dropped = ov::WaitUntil([] { return ov::WaitingServerBoxes() == 1; }, 60000);
        done = true;
    });
    ov::ServerMsgBox("Bob is here.", ov::vbOKOnly, "Warning");
    ASSERT_TRUE(ov::WaitUntil([&] { return held.up == 0 && ov::WaitingServerBoxes() == 0; }, 60000));
    EXPECT_TRUE(dropped);
    EXPECT_EQ(held.shown, (std::vector<std::string>{"Warning|Bob is here.", "Warning|Bob is away."}));
    EXPECT_TRUE(answered.empty());
}

} // namespace
