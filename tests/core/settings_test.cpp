// data.ini defaults and the emote list.
#include "core/database.h"
#include "core/settings.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

namespace {

using ovtest::AppFolder;

TEST(Settings, FirstStartWritesTheDefaultsInOrder)
{
    AppFolder app;
    ov::WriteFirstStartDefaults();
    ov::WriteVersionKeys();
    const std::string data = app.Read("data.ini");
    // rfind with start position 0 can only match at the very beginning, so this pins the head of
    // the file and the order of its keys.
    EXPECT_EQ(data.rfind("[SETTINGS]\r\nMusic=1\r\nSFX=1\r\nNpcBar=1\r\nNpcName=0\r\nHPBar=1\r\nFPS=0\r\n"
                         "Maximize=0\r\nPMWindow=0\r\nIP=127.0.0.1\r\nPort=7234\r\nServerDown=Sorry, the server is "
                         "down.  For more information",
                         0),
              0u);
    // Version, Revision and Build must follow ChatTimestamps directly, which needs
    // WriteVersionKeys to run after the defaults.
    EXPECT_NE(data.find("\r\nVisInv=1\r\nGUIFolder=Default\r\nGuildFormat=0\r\nHPFormat=0\r\nFadeMusic=1\r\n"
                        "ChatTimestamps=0\r\nVersion=1.0.3\r\nRevision=(11/4/2009 @ 9:15PM)\r\nBuild=2\r\n"),
              std::string::npos);
}

TEST(Settings, VersionKeysLeaveChangedSettingsAlone)
{
    AppFolder app;
    ov::WriteFirstStartDefaults();
    ov::PutSetting("IP", "game.example.net");
    // An older Version is planted so that 1.0.3 below shows the key was overwritten, while IP
    // keeps its changed value.
    ov::PutSetting("Version", "0.9");
    ov::WriteVersionKeys();
    EXPECT_EQ(ov::GetSetting("IP"), "game.example.net");
    EXPECT_EQ(ov::GetSetting("Version"), "1.0.3");
}

// A name the file system refuses is reported under modDatabase and reads as
// missing; a missing file is no failure.
TEST(Settings, FileExistAndGetVarReportWhatTheFileSystemRefuses)
{
    AppFolder app;
    // Creates data.ini, so the name with a zero byte tried below begins with the name of a file
    // that does exist.
    ov::PutSetting("IP", "x");
    EXPECT_EQ(ov::GetVar(app.File("missing.ini"), "A", "b"), "");
    EXPECT_FALSE(ov::FileExist("missing.ini"));
    // Has to come before the refused names, which write Errors.txt themselves.
    EXPECT_FALSE(app.Exists("Errors.txt"));

    const std::string tooLong(300, 'n');
    EXPECT_FALSE(ov::FileExist(tooLong));
    EXPECT_EQ(ov::GetVar(app.File(tooLong), "SETTINGS", "IP"), "");
    // Length 9 keeps the zero byte in the string. A name cut there would read data.ini, which
    // exists, and the answer would be true.
    EXPECT_FALSE(ov::FileExist(std::string("data.ini\0", 9)));
    const std::string log = app.Read("Errors.txt");
    EXPECT_NE(log.find("File: modDatabase\r\nProcedure: FileExist\r\nError #52\r\n"
                       "Description: Bad file name or number: " + tooLong),
              std::string::npos);
    EXPECT_NE(log.find("Procedure: GetVar\r\nError #52\r\n"), std::string::npos);
    EXPECT_NE(log.find("Procedure: FileExist\r\nError #52\r\nDescription: Bad file name or number: data.ini\r\n"),
              std::string::npos);
}

TEST(Emotes, MissingFileMeansNoEmotes)
{
    AppFolder app;
    // A stale count, so the 0 below must come from LoadEmotes.
    ov::EmoteCount = 7;
    EXPECT_TRUE(ov::LoadEmotes());
    EXPECT_EQ(ov::EmoteCount, 0);
}

TEST(Emotes, ReadsEachDeclaredRow)
{
    AppFolder app;
    // Section and key names change case in the second row and must still be found. EMOTE3 lies
    // beyond TotalEmotes=2, so the count stays 2.
    app.Write("emotes.ini", "[GENERAL]\nTotalEmotes=2\n[EMOTE1]\nTrigger=:)\nEmote=3\n[emote2]\ntrigger=lol\nEMOTE=11\n"
                            "[EMOTE3]\nTrigger=never\nEmote=1\n");
    ASSERT_TRUE(ov::LoadEmotes());
    ASSERT_EQ(ov::EmoteCount, 2);
    EXPECT_EQ(ov::Emotes[1].Trigger, ":)");
    EXPECT_EQ(ov::Emotes[1].Emote, 3);
    EXPECT_EQ(ov::Emotes[2].Trigger, "lol");
    EXPECT_EQ(ov::Emotes[2].Emote, 11);
}

TEST(Emotes, MoreThanTheTableHoldsFillsTheTwentyFiveRows)
{
    AppFolder app;
    std::string ini = "[GENERAL]\nTotalEmotes=40\n";
    for (int i = 1; i <= 40; ++i)
        ini += "[EMOTE" + std::to_string(i) + "]\nTrigger=e" + std::to_string(i) + "\nEmote=" + std::to_string(i) + "\n";
    app.Write("emotes.ini", ini);
    ASSERT_TRUE(ov::LoadEmotes());
    EXPECT_EQ(ov::EmoteCount, 25);
    EXPECT_EQ(ov::Emotes[25].Trigger, "e25");
}

TEST(Emotes, NonNumbersFailTheStrictConversion)
{
    struct Case {
        const char *ini;
        int32_t rowsKept;
    };
    // The third case fails in row 2 and keeps the 1 row already read. The empty file comes after
    // it, so its 0 also shows that the old count is reset; unlike a missing file, an empty one
    // fails.
    for (const Case c : {Case{"[GENERAL]\nTotalEmotes=\n", 0}, Case{"[GENERAL]\nTotalEmotes=two\n", 0},
                         Case{"[GENERAL]\nTotalEmotes=2\n[EMOTE1]\nTrigger=a\nEmote=1\n[EMOTE2]\nEmote=x\n", 1},
                         Case{"", 0}}) {
        AppFolder app;
        app.Write("emotes.ini", c.ini);
        EXPECT_FALSE(ov::LoadEmotes()) << c.ini;
        EXPECT_EQ(ov::EmoteCount, c.rowsKept) << c.ini;
    }
    AppFolder app;
    // A written 0 converts as a number, so this load succeeds with no rows, unlike the blank value
    // above.
    app.Write("emotes.ini", "[GENERAL]\nTotalEmotes=0\n");
    EXPECT_TRUE(ov::LoadEmotes());
    EXPECT_EQ(ov::EmoteCount, 0);
}

} // namespace
