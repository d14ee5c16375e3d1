// The real client in the peer's local world, flooded with warnings while it
// plays, its message boxes real and left up: it runs on with one box up at a
// time, its memory stays bounded, it answers the server's prompts during the
// flood, and once the boxes are closed the world's chat reaches it.
#include "support/client_run.h"
#include "support/local_world.h"
#include "support/game_session.h"
#include "testpeer/world.h"
#include "testpeer/world_chat.h"
#include "testpeer/world_map.h"
#include "testpeer/world_play.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ovtest::Say;

class BoxFloodE2E : public ovtest::LocalWorldTest {
protected:
    void SetUp() override
    {
        Open({ovpeer::AttachWorldMap, ovpeer::AttachWorldPlay, ovpeer::AttachWorldChat});
    }
    int Received(const std::string &code, const std::string &firstField = {}) const
    {
        const auto &all = peer.Received();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const ovpeer::Packet &p) {
            return p.code == code && (firstField.empty() || (!p.fields.empty() && p.fields[0] == firstField));
        }));
    }
    long Kb(const ovtest::ClientReport &r, const std::string &key) const
    {
        const auto it = r.values.find(key);
        return it == r.values.end() ? -1 : std::stol(it->second);
    }

    // Once the player asks for it, `warns` warnings one every `everyMs` (one
    // prompt to trade among each hundred, which the client answers at once);
    // the file "flooded" when all are sent and every prompt is answered.
    void Flood(int warns, int everyMs)
    {
        const std::string flooded = folder.File("flooded");
        const std::string script =
            ovtest::EnterGameScript(peer.Port()) + "until player me map=1 60000\nmemory before\n" + Say("flood me") +
            "until box\nuntil file " + flooded + " 180000\nmemory after\ncloseboxes 120000\n" +
            Say("all boxes closed") + "until contains frmOV txtChat Wanderer: all boxes closed\nboxes\nquit\n";

        int sent = 0, prompts = 0;
        QElapsedTimer since;
        QTimer sender;
        QObject::connect(&sender, &QTimer::timeout, [&] {
            if (!since.isValid()) {
                if (Received("\x06", "flood me") == 0)
                    return;
                since.start();
            }
            // As many as are due by now: a late timer catches up.
            const int due = std::min<qint64>(warns, since.elapsed() / everyMs + 1);
            for (; sent < due; ++sent) {
                peer.Send("\x24", {sent % 3 == 0 ? "Stop that." : "Warning " + std::to_string(sent)});
                if (sent % 100 == 99) {
                    peer.Send("\xA9");
                    ++prompts;
                }
            }
            if (sent == warns && Received("\x6F") == prompts) {
                folder.Write("flooded", "");
                sender.stop();
            }
        });
        sender.start(std::max(1, everyMs));
        // The sanitizer keeps freed memory aside (256 MB by default), which
        // would hide what the program itself holds: a small quarantine here.
        const ovtest::ClientReport r =
            folder.Drive(script,
                         {{"OV_TEST_BOXES", "shown"},
                          {"ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0:quarantine_size_mb=8"}},
                         240000);
        sender.stop();

        ASSERT_TRUE(r.finished);
        ASSERT_TRUE(r.failures.empty()) << r.failures.front();
        EXPECT_EQ(sent, warns);
        EXPECT_EQ(prompts, warns / 100);
        EXPECT_EQ(Received("\x6F"), prompts);
        // One box up at a time; the rest merged, or dropped past the queue's bound.
        ASSERT_TRUE(r.values.count("boxes/most"));
        EXPECT_EQ(r.values.at("boxes/most"), "1");
        const auto warnings = std::count_if(r.messages.begin(), r.messages.end(),
                                            [](const std::string &m) { return m.rfind("Warning|", 0) == 0; });
        EXPECT_GE(warnings, 2);
        EXPECT_LE(warnings, 20);
        const long before = Kb(r, "memory/before"), after = Kb(r, "memory/after");
        ASSERT_GT(before, 0);
        EXPECT_LT(after - before, 16 * 1024) << before << " kB before the flood, " << after << " kB after";
    }
};

// The server's pace: thousands of warnings 20 ms apart, about a minute.
TEST_F(BoxFloodE2E, ThreeThousandWarningsTwentyMillisecondsApart)
{
    Flood(3000, 20);
}

// The same rule at ten times the pace, in seconds.
TEST_F(BoxFloodE2E, ThreeThousandWarningsTwoMillisecondsApart)
{
    Flood(3000, 2);
}

} // namespace
