// The server-script editor in a game session: a script message opens it on
// the text, Save sends that text back unchanged under the open script's code,
// a new script asks before it replaces unsaved edits, bytes that frame a
// message are refused, and the colours the user set survive the next opening.
// A save that can not be made (no working copy, no connection, a character
// without a byte) costs no edit, and closing asks before it throws edits away.
#include "admin/frm_editor.h"
#include "admin/script_settings.h"
#include "core/globals.h"
#include "net/connection.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "platform/ui/window_utils.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Packets = std::vector<ovpeer::Packet>;

constexpr const char *kMain = "\x29";     // 41
constexpr const char *kSettings = "\xEC"; // 236

class ScriptEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The user's settings store lies in a folder of the test's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.path());
    }
    void TearDown() override
    {
        if (ov::frmEditorLoaded())
            ov::UnloadEditor();
        ov::SetMsgBoxHandler({});
    }
    // The script message, handled.
    void Receive(const char *code, const std::string &text) { ASSERT_TRUE(game.Feed(code, {text})); }
    ov::FrmEditor *Editor() { return ov::frmEditorLoaded() ? ov::frmEditor() : nullptr; }
    void Save() { Editor()->mnuSave->trigger(); }
    // The requests of a code sent so far.
    Packets Sent(const std::string &code) const
    {
        Packets out;
        for (const ovpeer::Packet &p : game.Requests())
            if (p.code == code)
                out.push_back(p);
        return out;
    }
    // The editor's section of the store, as the editor opens it.
    static std::unique_ptr<QSettings> Store()
    {
        auto s = std::make_unique<QSettings>(QSettings::UserScope,
                                             QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        s->beginGroup("EditOptions");
        return s;
    }

    QTemporaryDir config_;
    ovtest::GameSession game;
};

TEST_F(ScriptEditorTest, SaveSendsTheScriptByteForByteUnderTheCodeOfTheScriptThatIsOpen)
{
    std::string everyByte;
    for (int b = 1; b < 256; ++b)
        if (b != 237 && b != 255)
            everyByte += static_cast<char>(b);
    std::string big;
    while (big.size() < (1u << 20) - 64)
        big += "    Call PlayerMsg(index, \"A line of a big script\", 15)\r\n";
    struct Case {
        const char *name;
        const char *code;
        std::string text;
        std::string saveCode;
        std::string saved; // what Save sends, when it is not the text
    };
    const std::vector<Case> cases = {
        {"three lines, no final break", kMain, "Sub A\r\n  x = 1\r\nEnd Sub", "\x2D", ""},
        {"leading and trailing blanks", kSettings, "   Const A = 1\r\n\t\r\n  ", "\xEE", ""},
        {"final line break", kMain, "Sub B\r\nEnd Sub\r\n", "\x2D", ""},
        {"bare line feeds and a bare return", kSettings, "a\nb\rc\n", "\xEE", ""},
        {"empty", kMain, "", "\x2D", ""},
        {"every byte a field can hold", kSettings, everyByte, "\xEE", ""},
        {"almost 1 MiB", kMain, big, "\x2D", ""},
        // A NUL is kept while editing; like every edited text, the save drops it.
        {"a NUL byte", kSettings, std::string("a\0b\r\n", 5), "\xEE", "ab\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        game.ClearSent();
        Receive(c.code, c.text);
        ov::FrmEditor *editor = Editor();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(editor->EditorText() == c.text) << "the editor's text differs from the script received";
        EXPECT_FALSE(editor->Unsaved());
        // The working copy holds the text as it came, in the user's own folder.
        const std::string copy = ov::ScriptFilePath(std::string(c.code) == kMain ? ov::ScriptKind::Main
                                                                                    : ov::ScriptKind::Settings);
        std::ifstream in(copy, std::ios::binary);
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == c.text) << "the working copy differs";

        Save();
        const Packets saves = Sent(c.saveCode);
        ASSERT_EQ(saves.size(), 1u);
        ASSERT_EQ(saves[0].fields.size(), 1u);
        EXPECT_TRUE(saves[0].fields[0] == (c.saved.empty() ? c.text : c.saved)) << "the save differs";
        EXPECT_FALSE(ov::frmEditorLoaded());
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(copy)));
    }
}

TEST_F(ScriptEditorTest, WorkingCopiesLiveInAFolderOfTheUserAloneAndGoWhenTheEditorCloses)
{
    Receive(kSettings, "Const A = 1\r\n");
    const QFileInfo folder(QString::fromStdString(ov::ScriptFolder()));
    EXPECT_TRUE(folder.isDir());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_FALSE(folder.absoluteFilePath().startsWith(QString::fromStdString(game.app.Path())));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(ov::ScriptFilePath(ov::ScriptKind::Settings))));
    // An unchanged editor is replaced without a question; the settings copy goes.
    Receive(kMain, "Sub A\r\nEnd Sub\r\n");
    EXPECT_TRUE(game.app.messages.empty());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(ov::ScriptFilePath(ov::ScriptKind::Settings))));
    EXPECT_EQ(Editor()->Script(), ov::ScriptKind::Main);
    const QString working = QString::fromStdString(ov::ScriptFolder());
    Editor()->close(); // the close box: nothing is sent, nothing stays
    EXPECT_FALSE(ov::frmEditorLoaded());
    EXPECT_FALSE(QFileInfo::exists(working)) << "the working folder goes with its copies";
    EXPECT_TRUE(Sent("\x2D").empty());
}

// The folder of a run that ended without removing it (killed) goes when a
// later run makes its own; the folder of a running process stays.
TEST_F(ScriptEditorTest, AFolderLeftByAnEndedRunGoesWhenTheNextIsMade)
{
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    QTemporaryDir left(QDir::tempPath() + "/ovclient-scripts-" + QString::number(gone) + "-XXXXXX");
    QTemporaryDir running(QDir::tempPath() + "/ovclient-scripts-" + QString::number(getppid()) + "-XXXXXX");
    ASSERT_TRUE(left.isValid() && running.isValid());
    ASSERT_TRUE(QDir().mkdir(left.filePath("held")));
    ASSERT_FALSE(ov::ProcessRunning(gone)) << "the ended process's number is in use again";

    ov::RemoveScriptFiles(); // the next copy makes a new working folder
    Receive(kMain, "Sub A\r\nEnd Sub\r\n");
    EXPECT_FALSE(QFileInfo::exists(left.path()));
    EXPECT_TRUE(QFileInfo::exists(running.path()));
}

TEST_F(ScriptEditorTest, ANewScriptAsksBeforeItReplacesUnsavedEdits)
{
    Receive(kSettings, "Const A = 1\r\n");
    Editor()->RT->insert("' mine\r\n");
    ASSERT_TRUE(Editor()->Unsaved());

    // No: the edits stay, and so does the script they belong to.
    game.app.answers = {ov::vbNo};
    Receive(kMain, "Sub Other\r\nEnd Sub\r\n");
    ASSERT_EQ(game.app.messages.size(), 1u);
    EXPECT_EQ(game.app.messages[0].prompt, ov::ReplaceEditsPrompt(ov::ScriptKind::Settings, ov::ScriptKind::Main));
    EXPECT_EQ(game.app.messages[0].buttons, ov::vbYesNo | ov::vbQuestion);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->EditorText(), "' mine\r\nConst A = 1\r\n");
    EXPECT_EQ(Editor()->Script(), ov::ScriptKind::Settings);
    // The edits are saved under the settings script's code, whatever came since.
    Save();
    ASSERT_EQ(Sent("\xEE").size(), 1u);
    EXPECT_EQ(Sent("\xEE")[0].fields[0], "' mine\r\nConst A = 1\r\n");
    EXPECT_TRUE(Sent("\x2D").empty());

    // Yes: the new script replaces them.
    Receive(kSettings, "Const A = 1\r\n");
    Editor()->RT->insert("x");
    game.app.answers = {ov::vbYes};
    Receive(kMain, "Sub Other\r\nEnd Sub\r\n");
    EXPECT_EQ(game.app.messages.size(), 2u);
    EXPECT_EQ(Editor()->EditorText(), "Sub Other\r\nEnd Sub\r\n");
    EXPECT_EQ(Editor()->Script(), ov::ScriptKind::Main);
    EXPECT_FALSE(Editor()->Unsaved());
}

// Keys typed into the editor as a user types them.
void Type(QWidget *to, Qt::Key key, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}
void TypeText(QWidget *to, const std::string &text)
{
    for (char c : text)
        Type(to, static_cast<Qt::Key>(QChar::fromLatin1(c).toUpper().unicode()), QString(QChar::fromLatin1(c)));
}

TEST(MemberListTest, OffersEachWordOfTheScriptOnceInTheListsOrder)
{
    EXPECT_EQ(ov::MemberListEntries("Zeta.Player alpha _x 9z x1 player Player zeta x \xE9t\xE9 \r\nalpha"),
              (std::vector<std::string>{"alpha", "Player", "player", "x1", "Zeta", "zeta"}));
    EXPECT_TRUE(ov::MemberListEntries("").empty());
}

TEST_F(ScriptEditorTest, TheMemberListReplacesWhatWasTypedAfterTheDot)
{
    const std::string line2 = "    n = GetPlayerName(index)";
    Receive(kMain, "Sub Main\r\n" + line2 + "\r\nEnd Sub\r\n");
    ov::FrmEditor *ed = Editor();
    ASSERT_NE(ed, nullptr);
    QsciScintilla *rt = ed->RT;
    const auto line = [rt](int n) { return rt->text(n).toStdString(); };

    // "." remembers the column after it and shows the list; typing narrows it
    // and Enter takes the entry in place of what was typed.
    rt->setCursorPosition(1, static_cast<int>(line2.size()));
    TypeText(rt, ".");
    EXPECT_EQ(ed->CompletionColumn, static_cast<int>(line2.size()) + 1);
    ASSERT_TRUE(rt->isListActive());
    TypeText(rt, "getp");
    Type(rt, Qt::Key_Return, "\r");
    EXPECT_FALSE(rt->isListActive());
    EXPECT_EQ(line(1), line2 + ".GetPlayerName\r\n");
    EXPECT_TRUE(ed->CompletionText.empty());

    // Tab chooses too; Escape closes the list and inserts nothing, and a later
    // Enter is an ordinary line break.
    TypeText(rt, ".in");
    Type(rt, Qt::Key_Tab, "\t");
    EXPECT_EQ(line(1), line2 + ".GetPlayerName.index\r\n");
    TypeText(rt, ".Su");
    ASSERT_TRUE(rt->isListActive());
    Type(rt, Qt::Key_Escape);
    EXPECT_FALSE(rt->isListActive());
    Type(rt, Qt::Key_Return, "\r");
    EXPECT_EQ(line(1), line2 + ".GetPlayerName.index.Su\r\n");
    EXPECT_EQ(rt->lines(), 5);

    // Without a chosen entry the completion does nothing; a caret moved before
    // the remembered column replaces nothing but inserts at the caret.
    const std::string before = ed->EditorText();
    ed->InsertCompletion();
    EXPECT_EQ(ed->EditorText(), before);
    rt->setCursorPosition(0, 3);
    ed->CompletionColumn = 8;
    ed->CompletionText = "X";
    ed->InsertCompletion();
    EXPECT_EQ(line(0), "SubX Main\r\n");
    // Within the line: from the column to the caret.
    rt->setCursorPosition(0, 9);
    ed->CompletionColumn = 5;
    ed->CompletionText = "Start";
    ed->InsertCompletion();
    EXPECT_EQ(line(0), "SubX Start\r\n");
    EXPECT_TRUE(ed->Unsaved());
}

TEST_F(ScriptEditorTest, ATextWithTheFramingBytesIsRefusedAndStaysInTheEditor)
{
    for (const QString &typed : {QString(QChar(0xED)), QString(QChar(0xFF))}) {
        game.ClearSent();
        game.app.messages.clear();
        Receive(kMain, "Sub A\r\nEnd Sub\r\n");
        Editor()->RT->insert(typed);
        Save();
        EXPECT_TRUE(Sent("\x2D").empty());
        ASSERT_EQ(game.app.messages.size(), 1u);
        EXPECT_EQ(game.app.messages[0].prompt, ov::ScriptSaveRefusal("\xED"));
        EXPECT_NE(game.app.messages[0].prompt.find("237"), std::string::npos);
        ASSERT_TRUE(ov::frmEditorLoaded());
        EXPECT_EQ(Editor()->EditorText(), typed.toLatin1().toStdString() + "Sub A\r\nEnd Sub\r\n");
        ov::UnloadEditor();
    }
}

// Scripts of 4 MiB: one from the server's message, and handed to the editor
// as their message is: with a NUL (kept while editing, dropped by the save as
// by every edited text) and with a framing byte (refused, kept in the editor).
TEST_F(ScriptEditorTest, AScriptOf4MiBOpensAndSavesWhole)
{
    std::string big;
    while (big.size() < (4u << 20))
        big += "    Call PlayerMsg(index, \"A line of a big script\", 15)\r\n";
    struct Case {
        const char *name;
        std::string text;
        std::string saved; // empty: refused
    };
    const std::vector<Case> cases = {
        {"plain", big, big},
        {"a NUL byte", big + std::string("a\0b", 3), big + "ab"},
        {"byte 237", big + "\xED", ""},
        {"byte 255", "\xFF" + big, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        game.ClearSent();
        game.app.messages.clear();
        if (std::string(c.name) == "plain")
            Receive(kMain, c.text);
        else
            ov::OpenScriptEditor(ov::ScriptKind::Main, c.text);
        ASSERT_NE(Editor(), nullptr);
        EXPECT_TRUE(Editor()->EditorText() == c.text) << "the editor's text differs from the script";
        Save();
        if (c.saved.empty()) {
            EXPECT_TRUE(Sent("\x2D").empty());
            ASSERT_EQ(game.app.messages.size(), 1u);
            ASSERT_TRUE(ov::frmEditorLoaded());
            EXPECT_TRUE(Editor()->EditorText() == c.text) << "the refused text differs";
            ov::UnloadEditor();
            continue;
        }
        ASSERT_EQ(Sent("\x2D").size(), 1u);
        EXPECT_TRUE(Sent("\x2D")[0].fields[0] == c.saved) << "the save differs";
        EXPECT_FALSE(ov::frmEditorLoaded());
    }
}

// A working copy that can not be written: a message that says where and
// why, an entry in the error log, nothing sent, and the editor stays open with
// the edits. Once the cause is gone, Save sends them.
TEST_F(ScriptEditorTest, ASaveWhoseWorkingCopyCanNotBeWrittenKeepsTheEditsAndTheEditor)
{
    const auto copy = [] { return QString::fromStdString(ov::ScriptFilePath(ov::ScriptKind::Main)); };
    struct Case {
        const char *name;
        std::function<void()> spoil, mend;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"the working folder removed", [] { QDir(QString::fromStdString(ov::ScriptFolder())).removeRecursively(); },
         [] {}, "The working folder has been removed."},
        {"the copy's name taken by a folder", [&] { QFile::remove(copy()) && QDir().mkdir(copy()); },
         [&] { QDir().rmdir(copy()); }, "The working copy could not be written; the disk may be full."},
        {"a read-only folder",
         [] {
             QFile::setPermissions(QString::fromStdString(ov::ScriptFolder()), QFile::ReadOwner | QFile::ExeOwner);
         },
         [] {
             QFile::setPermissions(QString::fromStdString(ov::ScriptFolder()),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         },
         "The working folder can not be written to."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "a read-only folder" && geteuid() == 0)
            continue; // the superuser writes into any folder
        game.ClearSent();
        game.app.messages.clear();
        QFile::remove(QString::fromStdString(game.app.File("Errors.txt")));
        Receive(kMain, "Sub A\r\nEnd Sub\r\n");
        Editor()->RT->insert("' mine\r\n");
        const std::string edited = Editor()->EditorText();
        c.spoil();

        Save();
        EXPECT_TRUE(Sent("\x2D").empty());
        ASSERT_EQ(game.app.messages.size(), 1u);
        const std::string &prompt = game.app.messages[0].prompt;
        EXPECT_EQ(game.app.messages[0].title, ov::GameName);
        EXPECT_EQ(prompt.rfind("The working copy of the main script could not be written:", 0), 0u) << prompt;
        EXPECT_NE(prompt.find(c.reason), std::string::npos) << prompt;
        EXPECT_NE(prompt.find("your changes are still in the editor"), std::string::npos) << prompt;
        ASSERT_TRUE(ov::frmEditorLoaded());
        EXPECT_TRUE(Editor()->isVisible());
        EXPECT_EQ(Editor()->EditorText(), edited);
        EXPECT_TRUE(Editor()->Unsaved());
        const std::string log = game.app.Read("Errors.txt");
        EXPECT_NE(log.find("Main.txt: " + c.reason), std::string::npos) << log;
        EXPECT_EQ(log.find("CD"), std::string::npos) << log;

        c.mend();
        Save();
        ASSERT_EQ(Sent("\x2D").size(), 1u);
        EXPECT_EQ(Sent("\x2D")[0].fields[0], edited);
        EXPECT_FALSE(ov::frmEditorLoaded());
    }
}

// A script that arrives when its working copy can not be written is told; an
// editor that is open stays as it was, edits and all.
TEST_F(ScriptEditorTest, AScriptWhoseCopyCanNotBeWrittenLeavesTheOpenEditorAsItWas)
{
    Receive(kSettings, "Const A = 1\r\n");
    Editor()->RT->insert("' mine\r\n");
    const QString blocked = QString::fromStdString(ov::ScriptFilePath(ov::ScriptKind::Main));
    ASSERT_TRUE(QDir().mkdir(blocked));
    game.app.answers = {ov::vbYes};
    Receive(kMain, "Sub Other\r\nEnd Sub\r\n");
    ASSERT_EQ(game.app.messages.size(), 2u);
    EXPECT_EQ(game.app.messages[1].prompt.rfind("The working copy of the main script could not be written:", 0), 0u);
    EXPECT_NE(game.app.messages[1].prompt.find("The editor keeps the script it had open."), std::string::npos);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->Script(), ov::ScriptKind::Settings);
    EXPECT_EQ(Editor()->EditorText(), "' mine\r\nConst A = 1\r\n");
    QDir().rmdir(blocked);

    // With no editor open and no temporary folder to work in, none opens.
    ov::UnloadEditor();
    const QByteArray temp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QByteArray(game.app.Path().c_str()) + "/no-such-folder");
    game.app.messages.clear();
    Receive(kMain, "Sub Other\r\nEnd Sub\r\n");
    if (temp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", temp);
    EXPECT_FALSE(ov::frmEditorLoaded()) << ov::ScriptFolder();
    ASSERT_EQ(game.app.messages.size(), 1u);
    EXPECT_NE(game.app.messages[0].prompt.find("No working folder could be made"), std::string::npos);
    EXPECT_NE(game.app.messages[0].prompt.find("The editor was not opened."), std::string::npos);
    EXPECT_FALSE(ov::frmEditorLoaded());
    EXPECT_NE(game.app.Read("Errors.txt").find("Main.txt: No working folder could be made"), std::string::npos);
}

// A character the script's code page has no byte for is named, never sent as
// "?"; one it has (the euro sign is byte 128) is sent as that byte.
TEST_F(ScriptEditorTest, ACharacterWithoutAByteIsRefusedByName)
{
    struct Case {
        QString typed;
        const char *named; // empty: saved
        std::string sent;
    };
    const std::vector<Case> cases = {
        {QString(QChar(0x4E2D)), "U+4E2D", ""},
        {QString::fromUcs4(U"\U0001F600"), "U+1F600", ""},
        {QString(QChar(0x0100)), "U+0100", ""},
        {QString(QChar(0x20AC)), "", "Sub A\r\n\x80\r\nEnd Sub"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.named);
        game.ClearSent();
        game.app.messages.clear();
        Receive(kMain, "Sub A\r\n\r\nEnd Sub");
        Editor()->RT->setCursorPosition(1, 0);
        Editor()->RT->insert(c.typed);
        Save();
        if (!*c.named) {
            ASSERT_EQ(Sent("\x2D").size(), 1u);
            EXPECT_EQ(Sent("\x2D")[0].fields[0], c.sent);
            continue;
        }
        EXPECT_TRUE(Sent("\x2D").empty());
        ASSERT_EQ(game.app.messages.size(), 1u);
        EXPECT_EQ(game.app.messages[0].prompt, "The script can not be saved: the character " + std::string(c.named) +
                                                   " on line 2 has no place in the code page the server keeps its "
                                                   "scripts in (Windows-1252). Replace it and save again.");
        ASSERT_TRUE(ov::frmEditorLoaded());
        EXPECT_EQ(Editor()->RT->text(1), c.typed + "\r\n");
        ov::UnloadEditor();
    }
}

TEST_F(ScriptEditorTest, ASaveWhileDisconnectedIsRefusedAndTheEditorStaysOpen)
{
    Receive(kMain, "Sub A\r\nEnd Sub\r\n");
    Editor()->RT->insert("' mine\r\n");
    ov::CloseConnection();
    Save();
    ASSERT_EQ(game.app.messages.size(), 1u);
    EXPECT_EQ(game.app.messages[0].prompt,
              "You are not connected to the server: the record was not saved. It is still open in the editor.");
    EXPECT_EQ(game.app.messages[0].title, ov::GameName);
    ASSERT_TRUE(ov::frmEditorLoaded());
    EXPECT_EQ(Editor()->EditorText(), "' mine\r\nSub A\r\nEnd Sub\r\n");
    EXPECT_TRUE(Sent("\x2D").empty());
}

// The editor shows under the busy cursor (its opening loads the code box's
// module), and the cursor is back once it is open.
TEST_F(ScriptEditorTest, TheEditorOpensUnderTheBusyCursor)
{
    struct ShowWatch : QObject {
        bool shown = false, busy = false;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show && o->objectName() == "frmEditor") {
                shown = true;
                const QCursor *c = QGuiApplication::overrideCursor();
                busy = c && c->shape() == Qt::WaitCursor;
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    Receive(kMain, "Sub A\r\nEnd Sub\r\n");
    qApp->removeEventFilter(&watch);
    EXPECT_TRUE(watch.shown);
    EXPECT_TRUE(watch.busy);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Exit and the close box ask before they throw edits away; the title marks a
// modified script, and an undone edit takes the mark away again.
TEST_F(ScriptEditorTest, ClosingAsksBeforeItThrowsEditsAway)
{
    struct Case {
        const char *name;
        bool viaExit;
        bool edited;
        int answer; // 0: no question
        bool closes;
    };
    const std::vector<Case> cases = {
        {"Exit, unchanged", true, false, 0, true},      {"Exit, edited, No", true, true, ov::vbNo, false},
        {"Exit, edited, Yes", true, true, ov::vbYes, true}, {"close box, unchanged", false, false, 0, true},
        {"close box, edited, No", false, true, ov::vbNo, false}, {"close box, edited, Yes", false, true, ov::vbYes, true},
    };
    ov::GameName = "Ostravale";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        game.app.messages.clear();
        Receive(kSettings, "Const A = 1\r\n");
        EXPECT_EQ(Editor()->windowTitle().toStdString(), ov::GameName + " (Script Editor)");
        if (c.edited) {
            Editor()->RT->insert("x");
            EXPECT_EQ(Editor()->windowTitle().toStdString(), ov::GameName + " (Script Editor)*");
        }
        game.app.answers = {c.answer};
        if (c.viaExit)
            Editor()->mnuExit->trigger();
        else
            Editor()->close();
        if (c.answer == 0) {
            EXPECT_TRUE(game.app.messages.empty());
        } else {
            ASSERT_EQ(game.app.messages.size(), 1u);
            EXPECT_EQ(game.app.messages[0].prompt, ov::CloseEditsPrompt(ov::ScriptKind::Settings));
            EXPECT_EQ(game.app.messages[0].buttons, ov::vbYesNo | ov::vbQuestion);
        }
        EXPECT_EQ(ov::frmEditorLoaded(), !c.closes);
        if (!c.closes) {
            EXPECT_TRUE(Editor()->isVisible());
            EXPECT_EQ(Editor()->EditorText(), "xConst A = 1\r\n");
            Editor()->RT->undo();
            EXPECT_EQ(Editor()->windowTitle().toStdString(), ov::GameName + " (Script Editor)");
            ov::UnloadEditor();
        }
        EXPECT_TRUE(Sent("\xEE").empty());
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy cursor of the opening is gone";
}

TEST_F(ScriptEditorTest, DefaultColoursAreWrittenOnlyWhereTheUserHasNone)
{
    {
        const std::unique_ptr<QSettings> user = Store();
        user->setValue("c5b", "123");
        user->setValue("c0a", "456");
    }
    Receive(kMain, "' a comment\r\nSub A\r\n");
    const std::unique_ptr<QSettings> store = Store();
    QSettings &s = *store;
    // Once every key is there, an opening reads the store and leaves it as it is.
    const std::optional<ov::FileStamp> written = ov::StampOf(s.fileName().toStdString());
    ASSERT_TRUE(written);
    ov::UnloadEditor();
    Receive(kMain, "' a comment\r\nSub A\r\n");
    EXPECT_EQ(ov::StampOf(s.fileName().toStdString()), written) << "the store was written again";
    EXPECT_EQ(s.value("c5b").toString(), "123");
    EXPECT_EQ(s.value("c0a").toString(), "456");
    EXPECT_EQ(s.value("c1b").toString(), "32768");
    EXPECT_EQ(s.value("c19c").toString(), "0");
    EXPECT_EQ(s.value("Saved").toString(), "1");
    EXPECT_EQ(s.childKeys().size(), 61);
    EXPECT_EQ(ov::EditorColors[5].B, 123);
    EXPECT_EQ(ov::EditorColors[0].A, 456);
    EXPECT_EQ(ov::EditorColors[12].B, 128);
    // The user's keyword colour (slot 5 B drives the keywords) is what the editor paints.
    QsciScintilla *rt = Editor()->RT;
    EXPECT_EQ(rt->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, 3ul), 123);
    // Basic colouring: the comment and the keyword get their styles.
    rt->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0ul, -1l);
    EXPECT_EQ(rt->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 2ul), 1);  // comment
    EXPECT_EQ(rt->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 14ul), 3); // "Sub"
    // Without option keys: line numbers, the left margin, blanks hidden, the caret's line highlighted.
    EXPECT_GT(rt->marginWidth(0), 0);
    EXPECT_GT(rt->marginWidth(1), 0);
    EXPECT_EQ(rt->whitespaceVisibility(), QsciScintilla::WsInvisible);
    EXPECT_TRUE(rt->SendScintilla(QsciScintillaBase::SCI_GETCARETLINEVISIBLE));

    // Options the user set take effect at the next opening; a word that is no number is the default.
    ov::UnloadEditor();
    s.setValue("Highlight", "0");
    s.setValue("linenumber", "0");
    s.setValue("whitespace", "1");
    s.setValue("leftmargin", "maybe");
    s.sync();
    Receive(kMain, "x");
    rt = Editor()->RT;
    EXPECT_EQ(rt->marginWidth(0), 0);
    EXPECT_GT(rt->marginWidth(1), 0);
    EXPECT_EQ(rt->whitespaceVisibility(), QsciScintilla::WsVisible);
    EXPECT_FALSE(rt->SendScintilla(QsciScintillaBase::SCI_GETCARETLINEVISIBLE));
}

TEST(ScriptHelpTest, OnlyWebAddressesAreOpened)
{
    struct Case {
        const char *address;
        bool open;
    };
    for (const Case &c : std::vector<Case>{{"https://ostravale.example.org/help/scripting", true},
                                           {"http://localhost/help", true},
                                           {"HTTPS://example.org", true},
                                           {"file:///etc/passwd", false},
                                           {"/usr/bin/xterm", false},
                                           {"javascript:alert(1)", false},
                                           {"https://", false},
                                           {"", false}})
        EXPECT_EQ(ov::IsWebAddress(c.address), c.open) << c.address;
    EXPECT_TRUE(ov::IsWebAddress(ov::kDefaultScriptHelp));
}

} // namespace
