// The real client edits the local world's main script: "/editscript" opens
// the editor on the world's text, a line is typed, Save sends it, and the
// world keeps the edited script.
#include "support/client_run.h"
#include "testpeer/world.h"
#include "testpeer/world_map.h"
#include "testpeer/world_script.h"
#include "testpeer/world_staff.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <string>

namespace {

TEST(ScriptEditorE2E, EditScriptOpensTheWorldsScriptAndSaveReachesTheWorld)
{
    ovpeer::Peer peer;
    ASSERT_TRUE(peer.Listen());
    ovpeer::World road;
    ovpeer::WorldState green;
    ovpeer::AttachWorldMap(road, green);
    ovpeer::AttachWorldStaff(road);
    ovpeer::AttachWorldScript(road);
    road.Attach(peer);
    ovtest::ClientFolder folder;

    // Once the world has taken the save, the client may go.
    QTimer saved;
    QObject::connect(&saved, &QTimer::timeout, [&] {
        if (road.Shared<ovpeer::WorldScripts>().saves > 0)
            folder.Write("saved-done", "");
    });
    saved.start(50);
    const std::string script = ovtest::EnterGameScript(peer.Port()) +
                               "until player me map=1 120000\n"
                               "type frmOV txtMSG /editscript\nkey frmOV txtMSG Return\n"
                               "wait frmEditor RT\n"
                               "until contains frmEditor RT Welcome to Green Hollow!\n"
                               "type frmEditor RT ' Edited by the demo\n"
                               "key frmEditor RT Return\n"
                               "menu frmEditor mnuSave\n"
                               "gone frmEditor RT\n"
                               "until file " + folder.File("saved-done") + " 60000\n"
                               "quit\n";
    const ovtest::ClientReport report = folder.Drive(script);
    saved.stop();
    ASSERT_TRUE(report.finished);
    ASSERT_TRUE(report.failures.empty()) << report.failures.front();
    EXPECT_TRUE(report.messages.empty()) << report.messages.front();

    const ovpeer::WorldScripts &kept = road.Shared<ovpeer::WorldScripts>();
    EXPECT_EQ(kept.saves, 1);
    EXPECT_EQ(kept.main, "' Edited by the demo\r\n" + ovpeer::WorldMainScript());
    EXPECT_EQ(kept.settings, ovpeer::WorldSettingsScript());
}

} // namespace
