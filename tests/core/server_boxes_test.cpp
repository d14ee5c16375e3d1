// The boxes packet handlers open: never one inside another; the rest wait
// their turn, merged and bounded, and a question's action runs when it is
// answered, under one guard, and never for a connection that has ended.
#include "core/server_boxes.h"
#include "net/connection.h"
#include "platform/events.h"
#include "support/app_folder.h"
#include "support/held_boxes.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <stdexcept>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class ServerBoxes : public ::testing::Test {
protected:
    void SetUp() override { held.closeWhen = [this] { return release; }; }
    // Until every box has been shown and closed.
    bool AllClosed()
    {
        return ov::WaitUntil([this] { return held.up == 0 && ov::WaitingServerBoxes() == 0; }, 60000);
    }
    // Runs `inside` while a first server box ("first") is up, then lets the
    // boxes close as they come.
    void WhileFirstIsUp(const std::function<void()> &inside)
    {
        QTimer::singleShot(0, [this, inside] {
            inside();
            release = true;
        });
        ov::ServerMsgBox("first", ov::vbOKOnly, "Warning");
        ASSERT_TRUE(AllClosed());
        EXPECT_EQ(held.mostUp, 1);
        EXPECT_EQ(held.timedOut, 0);
    }

    ovtest::HeldBoxes held;
    bool release = false;
    Strings log; // what ran, in order
};

TEST_F(ServerBoxes, WithNoBoxUpOneShowsAtOnceAndItsAnswerActsBeforeTheHandlerGoesOn)
{
    release = true;
    held.answer = [](const std::string &, int) { return static_cast<int>(ov::vbNo); };
    ov::ServerMsgBox("Update now?", ov::vbYesNo, "OV", [this](int a) { log.push_back("answered " + std::to_string(a)); });
    log.push_back("handler goes on");
    EXPECT_EQ(log, (Strings{"answered 7", "handler goes on"}));
    EXPECT_EQ(held.shown, Strings{"OV|Update now?"});
}

TEST_F(ServerBoxes, LaterOnesWaitTheirTurnMergedAndShowOneAfterAnother)
{
    WhileFirstIsUp([this] {
        ov::ServerMsgBox("first", ov::vbOKOnly, "Warning"); // as the one up: merged
        ov::ServerMsgBox("a", ov::vbOKOnly, "Warning");
        ov::ServerMsgBox("Trade with Bob?", ov::vbYesNo, "Trade", [this](int a) {
            log.push_back("trade " + std::to_string(a));
        });
        ov::ServerMsgBox("a", ov::vbOKOnly, "Warning");  // as a waiting one: merged
        ov::ServerMsgBox("a", ov::vbOKOnly, "Notice");   // another title: its own box
        ov::ServerMsgBox("Trade with Bob?", ov::vbYesNo, "Trade", [this](int a) {
            log.push_back("trade again " + std::to_string(a));
        }); // a question is never merged: each has its own action
        log.push_back("handlers done");
        EXPECT_EQ(ov::WaitingServerBoxes(), 4u);
    });
    EXPECT_EQ(held.shown, (Strings{"Warning|first", "Warning|a", "Trade|Trade with Bob?", "Notice|a",
                                   "Trade|Trade with Bob?"}));
    EXPECT_EQ(log, (Strings{"handlers done", "trade 6", "trade again 6"}));
}

TEST_F(ServerBoxes, TheQueueIsBoundedAndAQuestionTakesTheOldestAlertsPlace)
{
    WhileFirstIsUp([this] {
        for (int i = 1; i <= 3000; ++i)
            ov::ServerMsgBox("alert " + std::to_string(i), ov::vbOKOnly, "Warning");
        EXPECT_EQ(ov::WaitingServerBoxes(), 16u);
        ov::ServerMsgBox("Join the party?", ov::vbYesNo, "Party", [this](int a) {
            log.push_back("party " + std::to_string(a));
        });
        EXPECT_EQ(ov::WaitingServerBoxes(), 16u);
        // Each question takes an alert's place; with questions only, one more
        // is refused at once.
        for (int i = 0; i < 15; ++i)
            ov::ServerMsgBox("Q" + std::to_string(i), ov::vbOKCancel, "Q", [](int) {});
        ov::ServerMsgBox("Last?", ov::vbYesNo, "Q", [this](int a) { log.push_back("refused " + std::to_string(a)); });
        ov::ServerMsgBox("Last?", ov::vbYesNoCancel, "Q",
                         [this](int a) { log.push_back("cancelled " + std::to_string(a)); });
        EXPECT_EQ(log, (Strings{"refused 7", "cancelled 2"}));
    });
    ASSERT_EQ(held.shown.size(), 17u);
    EXPECT_EQ(held.shown[1], "Party|Join the party?");
    EXPECT_EQ(held.shown[2], "Q|Q0");
    EXPECT_EQ(held.shown[16], "Q|Q14");
    EXPECT_EQ(log, (Strings{"refused 7", "cancelled 2", "party 6"}));
}

TEST_F(ServerBoxes, AQuestionsActionRunsWhenItIsAnsweredWithTheStateThen)
{
    int gold = 0;
    WhileFirstIsUp([&] {
        ov::ServerMsgBox("Buy?", ov::vbYesNo, "Shop", [&](int a) {
            log.push_back("bought with " + std::to_string(gold) + " gold, answer " + std::to_string(a));
        });
        gold = 50; // the world moved on before the question was shown
    });
    EXPECT_EQ(log, Strings{"bought with 50 gold, answer 6"});
}

TEST_F(ServerBoxes, AServerBoxWaitsForThePlayersBoxAndItsOpenerGoesOnFirst)
{
    QTimer::singleShot(0, [this] {
        ov::ServerMsgBox("from the server", ov::vbOKOnly, "Warning", [this](int) { log.push_back("server box"); });
        log.push_back("server handler done");
        release = true;
    });
    if (ov::MsgBox("Delete this character?", ov::vbYesNo, "OV") == ov::vbYes)
        log.push_back("deleted");
    ASSERT_TRUE(AllClosed());
    EXPECT_EQ(held.mostUp, 1);
    EXPECT_EQ(log, (Strings{"server handler done", "deleted", "server box"}));
}

TEST_F(ServerBoxes, AConnectionThatEndsTakesItsQuestionsAlongButNotItsAlerts)
{
    struct Case {
        const char *name;
        void (*end)();
    };
    const Case cases[] = {{"dropped", ov::DropServerQuestions}, {"closed", ov::CloseConnection}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        held.shown.clear();
        release = false;
        QTimer::singleShot(0, [&] {
            ov::ServerMsgBox("Trade with Bob?", ov::vbYesNo, "Trade", [this](int a) {
                log.push_back("trade " + std::to_string(a));
            });
            ov::ServerMsgBox("Bob has left.", ov::vbOKOnly, "Warning");
            c.end();
            EXPECT_EQ(ov::WaitingServerBoxes(), 1u);
            release = true;
        });
        // Up while the connection ends: answered afterwards, it acts on nothing.
        ov::ServerMsgBox("Join the party?", ov::vbYesNo, "Party", [this](int a) {
            log.push_back("party " + std::to_string(a));
        });
        ASSERT_TRUE(AllClosed());
        EXPECT_EQ(held.shown, (Strings{"Party|Join the party?", "Warning|Bob has left."}));
        EXPECT_TRUE(log.empty());
        // The next connection's questions are answered as ever.
        ov::ServerMsgBox("Trade with Ann?", ov::vbYesNo, "Trade", [this](int a) {
            log.push_back("trade " + std::to_string(a));
        });
        EXPECT_EQ(log, Strings{"trade 6"});
    }
}

TEST_F(ServerBoxes, TheBoxThatClosesNeverOpensTheNextItself)
{
    release = true;
    {
        const ov::ModalBoxUp up; // a modal window that counts itself
        ov::ServerMsgBox("waiting", ov::vbOKOnly, "Warning");
        EXPECT_EQ(ov::WaitingServerBoxes(), 1u);
    }
    // Closed: the waiting box shows from the event loop, not from the closing.
    EXPECT_TRUE(held.shown.empty());
    ASSERT_TRUE(AllClosed());
    EXPECT_EQ(held.shown, Strings{"Warning|waiting"});
}

TEST(ServerBoxAnswers, AFailingAnswerIsReportedAndTheNextBoxesStillShow)
{
    ovtest::AppFolder app; // answers at once, and keeps the error log
    app.unqueuedYesNo = ov::vbYes;
    Strings log;
    {
        const ov::ModalBoxUp up;
        ov::ServerMsgBox("Buy?", ov::vbYesNo, "Shop", [](int) { throw std::runtime_error("shop gone"); });
        ov::ServerMsgBox("Sell?", ov::vbYesNo, "Shop", [&](int a) { log.push_back("sold " + std::to_string(a)); });
    }
    ASSERT_TRUE(ov::WaitUntil([] { return ov::WaitingServerBoxes() == 0; }, 60000));
    EXPECT_EQ(log, Strings{"sold 6"});
    const std::string errors = app.Read("Errors.txt");
    EXPECT_NE(errors.find("Procedure: ServerMsgBox\r\n"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Description: shop gone\r\n"), std::string::npos) << errors;
}

} // namespace
