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
    ovtest::AppFolder app;
    app.Write("GFX/Sprites/info.ini", "x");
    EXPECT_EQ(ov::AppFile("gfx\\sprites\\INFO.INI"), app.Path() + "/GFX/Sprites/info.ini");
    // A name that exists in no case keeps the caller's spelling.
    EXPECT_EQ(ov::AppFile("gfx/New.bmp"), app.Path() + "/GFX/New.bmp");
    EXPECT_EQ(ov::AppFile("Screenshots/1.bmp"), app.Path() + "/Screenshots/1.bmp");
}

TEST(Files, AtomicWriteReplacesWholeAndLeavesNoTemporary)
{
    ovtest::AppFolder app;
    ASSERT_TRUE(ov::WriteFileAtomic(app.File("a.txt"), "first version, long"));
    ASSERT_TRUE(ov::WriteFileAtomic(app.File("a.txt"), "second"));
    EXPECT_EQ(app.Read("a.txt"), "second");
    EXPECT_EQ(QDir(QString::fromStdString(app.Path())).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_FALSE(ov::WriteFileAtomic(app.File("no/such/folder/x"), "y"));
}

TEST(Files, PlainFilesOnly)
{
    ovtest::AppFolder app;
    app.Write("file.txt", "x");
    app.Write(".hidden", "x");
    ov::MakeFolder(app.File("folder.ini"));
    EXPECT_TRUE(ov::IsPlainFile(app.File("file.txt")));
    EXPECT_FALSE(ov::IsPlainFile(app.File(".hidden")));
    EXPECT_FALSE(ov::IsPlainFile(app.File("folder.ini")));
    EXPECT_FALSE(ov::IsPlainFile(app.File("missing")));
}

TEST(MachineId, FirstEightHexDigitsAsSignedNumber)
{
    EXPECT_EQ(ov::MachineSerialFrom("0000002a9f1e4c7d8b\n"), 42);
    EXPECT_EQ(ov::MachineSerialFrom("ffffffff00000000"), -1);
    EXPECT_EQ(ov::MachineSerialFrom("80000000"), INT32_MIN);
    EXPECT_EQ(ov::MachineSerialFrom("12z4"), 0);
    EXPECT_EQ(ov::MachineSerialFrom(""), 0);
}

TEST(IniText, KeepsOtherLinesAndAddsToTheRightSection)
{
    ov::IniText ini("; comment\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    ini.Set("a", "Z", "3");
    ini.Set("C", "k", "v");
    EXPECT_EQ(ini.Bytes(), "; comment\r\n[A]\r\nx=1\r\nZ=3\r\n\r\n[B]\r\ny=2\r\n\r\n[C]\r\nk=v\r\n");
}

} // namespace
