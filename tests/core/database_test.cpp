// Settings files: FileExist, GetVar and PutVar.
#include "core/database.h"
#include "platform/files.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using ovtest::AppFolder;

// Runs the settings functions on real files in a program folder that AppFolder provides for each
// test. GetVar, PutVar and PutVars take a path and a section, while GetSetting and PutSetting work
// on the SETTINGS section of data.ini. What is not found reads as empty, and names match without
// letter case. Parsed files are kept between reads, so several tests change a file from outside
// between two calls to prove that the change is noticed.
TEST(GetVar, MissingFileSectionOrKeyReadsEmpty)
{
    AppFolder app;
    const std::string ini = app.File("data.ini");
    EXPECT_EQ(ov::GetVar(ini, "SETTINGS", "IP"), "");
    app.Write("data.ini", "[SETTINGS]\r\nIP=10.0.0.1\r\n");
    EXPECT_EQ(ov::GetVar(ini, "SETTINGS", "Port"), "");
    EXPECT_EQ(ov::GetVar(ini, "OTHER", "IP"), "");
    EXPECT_EQ(ov::GetVar(ini, "settings", "ip"), "10.0.0.1");
}

TEST(PutVar, NamesMatchWithoutLetterCase)
{
    AppFolder app;
    const std::string ini = app.File("data.ini");
    ov::PutVar(ini, "SETTINGS", "HpBar", "0");
    ov::PutVar(ini, "SETTINGS", "BlockPMS", "1");
    EXPECT_EQ(ov::GetVar(ini, "SETTINGS", "HPBar"), "0");
    EXPECT_EQ(ov::GetVar(ini, "SETTINGS", "BlockPMs"), "1");
    // A second write replaces in place instead of adding a key.
    ov::PutVar(ini, "Settings", "HPBAR", "1");
    // The key keeps its first spelling and its place before BlockPMS; only the value changes.
    EXPECT_EQ(app.Read("data.ini"), "[SETTINGS]\r\nHpBar=1\r\nBlockPMS=1\r\n");
}

TEST(PutVar, CreatesTheFileOnFirstWrite)
{
    AppFolder app;
    ov::PutSetting("IP", "127.0.0.1");
    EXPECT_EQ(app.Read("data.ini"), "[SETTINGS]\r\nIP=127.0.0.1\r\n");
}

TEST(GetVar, LongValuesAreCutTo4999Characters)
{
    AppFolder app;
    const std::string longValue(6000, 'x');
    ov::PutSetting("Long", longValue);
    EXPECT_EQ(ov::GetSetting("Long"), std::string(4999, 'x'));
    // 4999 characters is the longest value that comes back whole; the 6000 above lost 1001.
    ov::PutSetting("Exact", std::string(4999, 'y'));
    EXPECT_EQ(ov::GetSetting("Exact").size(), 4999u);
}

TEST(GetVar, EveryReadSeesTheFileAsItIsNow)
{
    AppFolder app;
    ov::PutSetting("Music", "1");
    EXPECT_EQ(ov::GetSetting("Music"), "1");
    app.Write("data.ini", "[SETTINGS]\nMusic=0\n");  // changed behind the program's back
    EXPECT_EQ(ov::GetSetting("Music"), "0");
}

// Files are kept parsed between reads: changes in place, of the same size,
// and a file removed must still be seen.
TEST(GetVar, ChangesInPlaceAndRemovalsAreSeen)
{
    AppFolder app;
    ov::PutSetting("Music", "1");
    EXPECT_EQ(ov::GetSetting("Music"), "1");
    {
        // Opening with r+ writes over the old bytes without emptying or replacing the file, so
        // neither its size nor its identity gives the change away.
        std::FILE *f = std::fopen(app.File("data.ini").c_str(), "r+");
        ASSERT_NE(f, nullptr);
        std::fputs("[SETTINGS]\r\nMusic=7\r\n", f); // same length, same file
        std::fclose(f);
    }
    EXPECT_EQ(ov::GetSetting("Music"), "7");
    std::remove(app.File("data.ini").c_str());
    EXPECT_EQ(ov::GetSetting("Music"), "");
    // The write has to start from the file as it is now, which is gone. Starting from the kept
    // copy would bring Music back.
    ov::PutSetting("SFX", "0");
    EXPECT_EQ(app.Read("data.ini"), "[SETTINGS]\r\nSFX=0\r\n") << "nothing of the removed file comes back";
}

// Inside a read batch a file checked once is trusted, yet a write by the
// program is read back under any name of the file, and once the batch ends
// changes from outside are seen again.
TEST(GetVar, ABatchSeesTheProgramsWritesAndEndsWithItsScope)
{
    AppFolder app;
    app.Write("skin.ini", "[GENERAL]\r\nDebug=0\r\n");
    const std::string exact = app.File("skin.ini");
    const std::string otherCase = app.File("SKIN.INI");
    {
        const ov::IniReadBatch batch;
        EXPECT_EQ(ov::GetVar(otherCase, "GENERAL", "Debug"), "0");
        ov::PutVar(exact, "GENERAL", "Debug", "1");
        // The write went through the other spelling of the name. A copy kept separately for each
        // spelling would still answer 0 here.
        EXPECT_EQ(ov::GetVar(otherCase, "GENERAL", "Debug"), "1");
        EXPECT_EQ(ov::GetVar(exact, "GENERAL", "Debug"), "1");
    }
    // The new content has the same length as the old, so once more the size does not reveal the
    // change.
    app.Write("skin.ini", "[GENERAL]\r\nDebug=2\r\n");
    EXPECT_EQ(ov::GetVar(otherCase, "GENERAL", "Debug"), "2");
}

TEST(PutVar, AWriteThatChangesNothingLeavesTheFileAlone)
{
    AppFolder app;
    app.Write("data.ini", "[SETTINGS]\nMusic=1\n");
    // The value is already 1, but the file has bare line feeds and is rewritten with CR LF. Only
    // the second identical write finds the bytes equal and leaves the file alone.
    ov::PutSetting("Music", "1");
    EXPECT_EQ(app.Read("data.ini"), "[SETTINGS]\r\nMusic=1\r\n") << "a write that changes the bytes goes through";
    const auto before = ov::StampOf(app.File("data.ini"));
    ASSERT_TRUE(before);
    ov::PutSetting("Music", "1");
    EXPECT_EQ(ov::StampOf(app.File("data.ini")), before) << "unchanged settings are not written again";
    const ov::KeyValue keys[] = {{"IP", "1.2.3.4"}, {"Port", "99"}, {"Music", "0"}};
    // Music exists and is changed where it stands, although it comes last in the array; IP and
    // Port are new and are added behind it in the order given.
    ov::PutVars(app.File("data.ini"), "SETTINGS", keys);
    EXPECT_EQ(app.Read("data.ini"), "[SETTINGS]\r\nMusic=0\r\nIP=1.2.3.4\r\nPort=99\r\n");
}

TEST(GetVar, BadFilesGiveTheProfileAnswer)
{
    AppFolder app;
    // Lines without an equals sign or without a key are passed over, spaces around key and value
    // are dropped, and the second SETTINGS section does not override the first.
    app.Write("data.ini", "garbage without equals\n[SETTINGS]\nno equals here\n=novalue\nIP = 1.2.3.4 \n"
                          "IP=5.6.7.8\nPort=abc\n\x01\x02\xff\n[SETTINGS]\nIP=9.9.9.9\n");
    EXPECT_EQ(ov::GetSetting("IP"), "1.2.3.4");  // the first of duplicated keys counts
    EXPECT_EQ(ov::GetSetting("Port"), "abc");
    EXPECT_EQ(ov::GetSetting("no equals here"), "");
    app.Write("data.ini", "");
    EXPECT_EQ(ov::GetSetting("IP"), "");
}

TEST(FileExist, RelativeToTheProgramFolderAndPlainFilesOnly)
{
    AppFolder app;
    EXPECT_FALSE(ov::FileExist("data.ini"));
    // A folder of that name exists now, but only a plain file counts.
    ov::MakeFolder(app.File("data.ini"));
    EXPECT_FALSE(ov::FileExist("data.ini"));
    app.Write("GFX/Items.bmp", "BM");
    // Backslashes are taken as folder separators, and the next line shows that letter case does
    // not matter either.
    EXPECT_TRUE(ov::FileExist("GFX\\Items.bmp"));
    EXPECT_TRUE(ov::FileExist("gfx\\items.BMP"));
    EXPECT_TRUE(ov::FileExist(app.File("GFX/Items.bmp"), true));
    EXPECT_FALSE(ov::FileExist("GFX/Items.bmp", true));  // raw names are not taken under the program folder
}

TEST(PutVar, AFailedWriteIsReported)
{
    AppFolder app;
    // PutVar does not create the missing folder, so the write fails. The caller gets no exception;
    // the failure shows up as an entry in Errors.txt.
    ov::PutVar(app.File("missing-folder/data.ini"), "SETTINGS", "IP", "x");
    const std::string log = app.Read("Errors.txt");
    EXPECT_NE(log.find("Procedure: PutVar"), std::string::npos);
    EXPECT_NE(log.find("File: modDatabase"), std::string::npos);
}

} // namespace
