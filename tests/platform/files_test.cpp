// Case-insensitive paths and atomic writes.
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/machine_id.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

TEST(Files, ResolvesEachPartWithoutLetterCase)
{
    // The path lookup works on real folders, so the test writes a file whose names mix upper and
    // lower case and then asks for it in other spellings.
    ovtest::AppFolder app;
    app.Write("GFX/Sprites/info.ini", "x");
    // Backslashes count as separators, and each part takes the spelling found on disk: gfx becomes
    // GFX, sprites becomes Sprites and INFO.INI becomes info.ini.
    EXPECT_EQ(ov::AppFile("gfx\\sprites\\INFO.INI"), app.Path() + "/GFX/Sprites/info.ini");
    // A name that exists in no case keeps the caller's spelling.
    EXPECT_EQ(ov::AppFile("gfx/New.bmp"), app.Path() + "/GFX/New.bmp");
    // A missing folder does not make the lookup fail: the path comes back under the app folder as
    // it was asked for.
    EXPECT_EQ(ov::AppFile("Screenshots/1.bmp"), app.Path() + "/Screenshots/1.bmp");
}

TEST(Files, AtomicWriteReplacesWholeAndLeavesNoTemporary)
{
    ovtest::AppFolder app;
    ASSERT_TRUE(ov::WriteFileAtomic(app.File("a.txt"), "first version, long"));
    // The second text is shorter than the first, so writing over the old bytes in place would
    // leave a tail behind "second".
    ASSERT_TRUE(ov::WriteFileAtomic(app.File("a.txt"), "second"));
    EXPECT_EQ(app.Read("a.txt"), "second");
    // Hidden files are counted too, so a leftover temporary with a leading dot would make this 2.
    EXPECT_EQ(QDir(QString::fromStdString(app.Path())).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // Missing parent folders are not created; the write reports false.
    EXPECT_FALSE(ov::WriteFileAtomic(app.File("no/such/folder/x"), "y"));
}

TEST(Files, PlainFilesOnly)
{
    ovtest::AppFolder app;
    app.Write("file.txt", "x");
    app.Write(".hidden", "x");
    // The folder has a file-like name, so the answer must come from what the entry is and not from
    // its extension.
    ov::MakeFolder(app.File("folder.ini"));
    EXPECT_TRUE(ov::IsPlainFile(app.File("file.txt")));
    EXPECT_FALSE(ov::IsPlainFile(app.File(".hidden")));
    EXPECT_FALSE(ov::IsPlainFile(app.File("folder.ini")));
    EXPECT_FALSE(ov::IsPlainFile(app.File("missing")));
}

TEST(MachineId, FirstEightHexDigitsAsSignedNumber)
{
    // Eight hex digits fill 32 bits and are read as two's complement: 0000002a is 42, ffffffff is
    // -1. Digits after the eighth are ignored.
    EXPECT_EQ(ov::MachineSerialFrom("0000002a9f1e4c7d8b\n"), 42);
    EXPECT_EQ(ov::MachineSerialFrom("ffffffff00000000"), -1);
    EXPECT_EQ(ov::MachineSerialFrom("80000000"), INT32_MIN);
    // A bad character spoils the whole id; the leading 12 is not used by itself.
    EXPECT_EQ(ov::MachineSerialFrom("12z4"), 0);
    EXPECT_EQ(ov::MachineSerialFrom(""), 0);
}

// A first file that is missing, empty or not yet written hands over to the second.
TEST(MachineId, FallsBackToTheSecondFile)
{
    ovtest::AppFolder app;
    app.Write("empty", "");
    app.Write("unfinished", "uninitialized\n");
    app.Write("good", "0000002a9f1e4c7d8b\n");
    app.Write("zero", "00000000ffff\n");
    for (const char *first : {"missing", "empty", "unfinished"}) {
        EXPECT_EQ(ov::MachineSerialOf({app.File(first), app.File("good")}), 42) << first;
        EXPECT_EQ(ov::MachineSerialOf({app.File(first), app.File("missing")}), 0) << first;
    }
    // The choice of file depends on whether the first one holds an id, not on the result being 0,
    // so the second file's 42 is not taken.
    EXPECT_EQ(ov::MachineSerialOf({app.File("zero"), app.File("good")}), 0); // a real id of zeros counts
}

// Questions the file system can not answer are failures, missing files are not.
TEST(Files, FailedQuestionsSayWhy)
{
    ovtest::AppFolder app;
    app.Write("file.txt", "x");
    ov::MakeFolder(app.File("folder.ini"));
    struct Case {
        std::string path;
        bool answer;
        int32_t failure;
    };
    // A path that runs through a plain file counts as missing. The path with a zero byte would, if
    // cut there as a C string, name the existing file.txt and wrongly answer true.
    const Case cases[] = {
        {app.File("file.txt"), true, 0},
        {app.File("missing"), false, 0},
        {app.File("file.txt/below"), false, 0},
        {app.File(std::string(300, 'a')), false, 52},
        {app.File("file.txt") + std::string(1, '\0') + "x", false, 52},
    };
    for (const Case &c : cases) {
        ov::FileFailure failure;
        EXPECT_EQ(ov::IsPlainFile(c.path, &failure), c.answer) << c.path;
        EXPECT_EQ(failure.number, c.failure) << c.path;
        // A fresh failure object keeps the number set by the first call from satisfying the check
        // on the second.
        ov::FileFailure readFailure;
        EXPECT_EQ(ov::ReadWholeFile(c.path, &readFailure).has_value(), c.answer) << c.path;
        EXPECT_EQ(readFailure.number, c.failure) << c.path;
    }
    ov::FileFailure failure;
    EXPECT_FALSE(ov::ReadWholeFile(app.File("folder.ini"), &failure));
    EXPECT_EQ(failure.number, 75);
    // The description names only the last part of the path, not the folder above it.
    EXPECT_EQ(failure.description, "Path/File access error: folder.ini");
}

TEST(IniText, KeepsOtherLinesAndAddsToTheRightSection)
{
    ov::IniText ini("; comment\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    // Section names match without letter case, so Z joins [A], after its last key and before the
    // blank line. The unknown section C is added at the end.
    ini.Set("a", "Z", "3");
    ini.Set("C", "k", "v");
    EXPECT_EQ(ini.Bytes(), "; comment\r\n[A]\r\nx=1\r\nZ=3\r\n\r\n[B]\r\ny=2\r\n\r\n[C]\r\nk=v\r\n");
}

// A server's text stored as a setting (the update address) can not add keys.
TEST(IniText, AValueWithLineBreaksStaysOnItsLine)
{
    ov::IniText ini("[SETTINGS]\r\nIP=10.0.0.1\r\n");
    ini.Set("SETTINGS", "UpdateTo", "http://a/\r\nRegTool=/bin/evil\nb");
    // Only the break characters are dropped; the text after them stays in the value, so [OTHER]
    // ends up on the IP line and opens no section.
    ini.Set("SETTINGS", "IP", "10.0.0.2\r\n[OTHER]");
    EXPECT_EQ(ini.Bytes(), "[SETTINGS]\r\nIP=10.0.0.2[OTHER]\r\nUpdateTo=http://a/RegTool=/bin/evilb\r\n");
    // The written bytes are parsed again, since a key that slipped in would show only on the next
    // read.
    EXPECT_FALSE(ov::IniText(ini.Bytes()).Get("SETTINGS", "RegTool"));
}

} // namespace
