// The real client edits the local world's main script: "/editscript" opens
// the editor on the world's text, a line is typed, Save sends it, and the
// world keeps the edited script. A working folder removed behind its back
// costs no edit, and no working folder outlives the program.
#include "support/client_run.h"
#include "support/local_world.h"
#include "testpeer/world.h"
#include "testpeer/world_map.h"
#include "testpeer/world_script.h"
#include "testpeer/world_staff.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <string>

namespace {

using ovtest::Say;

// The local world with its map, its staff and its scripts, and a program folder.
class ScriptEditorE2E : public ovtest::LocalWorldTest {
protected:
    void SetUp() override
    {
        Open({ovpeer::AttachWorldMap,
              [](ovpeer::World &w, ovpeer::WorldState &) { ovpeer::AttachWorldStaff(w); },
              [](ovpeer::World &w, ovpeer::WorldState &) { ovpeer::AttachWorldScript(w); }});
    }
};

TEST_F(ScriptEditorE2E, EditScriptOpensTheWorldsScriptAndSaveReachesTheWorld)
{
    // Once the world has taken the save, the client may go.
    QTimer saved;
    QObject::connect(&saved, &QTimer::timeout, [&] {
        if (world.Shared<ovpeer::WorldScripts>().saves > 0)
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

    const ovpeer::WorldScripts &kept = world.Shared<ovpeer::WorldScripts>();
    EXPECT_EQ(kept.saves, 1);
    EXPECT_EQ(kept.main, "' Edited by the demo\r\n" + ovpeer::WorldMainScript());
    EXPECT_EQ(kept.settings, ovpeer::WorldSettingsScript());
}

// The working folders the client made in a temporary folder.
QStringList WorkingFolders(const QTemporaryDir &temp)
{
    return QDir(temp.path()).entryList({"ovclient-scripts-*"}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

TEST_F(ScriptEditorE2E, ARemovedWorkingFolderCostsNoEditAndNoFolderOutlivesTheProgram)
{
    QTemporaryDir temp; // the client's temporary folder

    // Once the edit is typed (the editor's picture is the signal), the working
    // folder goes, as a cleaner of the temporary folder would take it; a later
    // one is only watched for.
    bool removed = false, madeAgain = false;
    QTimer cleaner;
    QObject::connect(&cleaner, &QTimer::timeout, [&] {
        const QStringList made = WorkingFolders(temp);
        if (removed) {
            madeAgain = madeAgain || !made.isEmpty();
        } else if (folder.Exists("typed.png") && !made.isEmpty()) {
            for (const QString &name : made)
                QDir(temp.filePath(name)).removeRecursively();
            removed = true;
            folder.Write("removed", "");
        }
        if (world.Shared<ovpeer::WorldScripts>().saves > 0)
            folder.Write("saved-done", "");
    });
    cleaner.start(20);
    const std::string edit = "' Kept through a failed save";
    const std::string script = ovtest::EnterGameScript(peer.Port()) +
                               "until player me map=1 120000\n"
                               "type frmOV txtMSG /editscript\nkey frmOV txtMSG Return\n"
                               "wait frmEditor RT\n"
                               "until contains frmEditor RT Welcome to Green Hollow!\n"
                               "type frmEditor RT " + edit + "\n"
                               "key frmEditor RT Return\n"
                               "shot frmEditor " + folder.File("typed.png") + "\n"
                               "until file " + folder.File("removed") + " 60000\n"
                               // Refused: a message, and the editor stays with the edit.
                               "menu frmEditor mnuSave\n"
                               "wait frmEditor RT\n"
                               "until contains frmEditor RT " + edit + "\n"
                               // Saved again, into a new working folder.
                               "menu frmEditor mnuSave\n"
                               "gone frmEditor RT\n"
                               "until file " + folder.File("saved-done") + " 60000\n"
                               // The program ends with a script open in the editor.
                               "type frmOV txtMSG /editscript\nkey frmOV txtMSG Return\n"
                               "wait frmEditor RT\n"
                               "until contains frmEditor RT " + edit + "\n"
                               "quit\n";
    const ovtest::ClientReport report = folder.Drive(script, {{"TMPDIR", temp.path().toStdString()}});
    cleaner.stop();
    ASSERT_TRUE(report.finished);
    ASSERT_TRUE(report.failures.empty()) << report.failures.front();

    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_NE(report.messages[0].find("The working copy of the main script could not be written"), std::string::npos)
        << report.messages[0];
    EXPECT_NE(report.messages[0].find("The working folder has been removed."), std::string::npos);
    EXPECT_NE(folder.Read("Errors.txt").find("Main.txt: The working folder has been removed."), std::string::npos);
    const ovpeer::WorldScripts &kept = world.Shared<ovpeer::WorldScripts>();
    EXPECT_EQ(kept.saves, 1);
    EXPECT_EQ(kept.main, edit + "\r\n" + ovpeer::WorldMainScript());

    EXPECT_TRUE(madeAgain) << "the last editor had no working folder to leave behind";
    EXPECT_TRUE(WorkingFolders(temp).isEmpty()) << WorkingFolders(temp).join(", ").toStdString();
}

} // namespace
