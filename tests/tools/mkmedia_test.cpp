// The media maker: every file the client needs to start is drawn, the sheets
// have the layouts the renderer reads, emotes.ini reads back, and every build
// makes the same bytes.
#include "platform/ini_file.h"
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace {

std::string ReadAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return std::string(b.constData(), size_t(b.size()));
}

// Runs the built mkmedia into a fresh folder.
class MkMedia : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new QTemporaryDir;
        ASSERT_TRUE(Run(folder_->path()));
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        folder_ = nullptr;
    }
    static bool Run(const QString &folder)
    {
        QProcess p;
        p.start(OV_MKMEDIA_EXE, {folder});
        return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    static QString Path(const char *relative) { return folder_->path() + "/" + relative; }
    static std::string Ini(const char *relative, const char *section, const char *key)
    {
        return ov::IniText(ReadAll(Path(relative))).Get(section, key).value_or("");
    }
    // Whether the 32 x 32 cell at (x, y) holds anything but the black key.
    static bool CellDrawn(const QImage &img, int x, int y)
    {
        for (int j = y; j < y + 32; ++j)
            for (int i = x; i < x + 32; ++i)
                if ((img.pixel(i, j) & 0xFFFFFF) != 0)
                    return true;
        return false;
    }

    static QTemporaryDir *folder_;
};

QTemporaryDir *MkMedia::folder_ = nullptr;

TEST_F(MkMedia, DrawsEverySheetAs24BitBmpOfItsLayout)
{
    const int itemsPerRow = ov::StrictTo<int32_t>(Ini("GFX/items.ini", "MAIN", "Width")).value_or(0);
    ASSERT_GE(itemsPerRow, 1);
    struct Sheet {
        const char *path;
        int columns; // of 32 pixels; 0: any
        int rowHeight;
        bool keyAtOrigin; // the client takes the key from pixel (0, 0)
    };
    const Sheet sheets[] = {
        {"GFX/Spells.bmp", 17, 32, true},   // frames 0 to 16
        {"GFX/Items.bmp", itemsPerRow, 32, false},
        {"GFX/Emoticons.bmp", 1, 32, true},
        {"GFX/Arrows.bmp", 4, 32, true},    // down, up, right, left
        {"GFX/Effects.bmp", 5, 32, false},
        {"GFX/heads.bmp", 12, 64, true},
        {"GFX/bodys.bmp", 12, 64, true},
        {"GFX/legs.bmp", 12, 64, true},
    };
    for (const Sheet &s : sheets) {
        SCOPED_TRACE(s.path);
        const std::string bytes = ReadAll(Path(s.path));
        ASSERT_GT(bytes.size(), 54u);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(uint8_t(bytes[28]), 24); // bits a pixel
        const QImage img(Path(s.path));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.width(), s.columns * 32);
        EXPECT_GT(img.height(), 0);
        EXPECT_EQ(img.height() % s.rowHeight, 0);
        if (s.keyAtOrigin) {
            EXPECT_EQ(img.pixel(0, 0) & 0xFFFFFF, 0u);
        }
    }

    const QImage weather(Path("GFX/Weather.bmp"));
    EXPECT_EQ(weather.size(), QSize(28, 14)); // 7 x 7 cells: rain, snow; falling, landed

    // Every item picture is drawn, and each animation from row 1 shows every
    // frame of its cycle.
    const QImage items(Path("GFX/Items.bmp"));
    for (int y = 0; y < items.height(); y += 32)
        for (int x = 0; x < items.width(); x += 32)
            EXPECT_TRUE(CellDrawn(items, x, y)) << "item at " << x << "," << y;
    const QImage spells(Path("GFX/Spells.bmp"));
    EXPECT_GE(spells.height() / 32, 2);
    for (int y = 32; y < spells.height(); y += 32)
        for (int frame = 0; frame < 16; ++frame)
            EXPECT_TRUE(CellDrawn(spells, frame * 32, y)) << "spell row " << y / 32 << " frame " << frame;

    // The paperdoll parts the renderer uses: head 2 below and 3 above, body 2, legs 1.
    const std::pair<const char *, int> parts[] = {
        {"GFX/heads.bmp", 2 * 64 + 32}, {"GFX/heads.bmp", 3 * 64}, {"GFX/bodys.bmp", 2 * 64 + 32},
        {"GFX/legs.bmp", 1 * 64 + 32}};
    for (const auto &[path, top] : parts) {
        const QImage img(Path(path));
        for (int col = 0; col < 12; ++col)
            EXPECT_TRUE(CellDrawn(img, col * 32, top)) << path << " column " << col << " row " << top;
    }
}

TEST_F(MkMedia, EffectsHoldTheNightTileAndTheBubblePieces)
{
    const QImage fx(Path("GFX/Effects.bmp"));
    ASSERT_GE(fx.height(), 4 * 32);
    // The night tile is multiplied over the view: no black may be in it.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_NE(fx.pixel(x, y) & 0xFFFFFF, 0u) << x << "," << y;
    for (int piece : {10, 11, 12, 13, 14, 15, 16, 17, 19})
        EXPECT_TRUE(CellDrawn(fx, (piece % 5) * 32, (piece / 5) * 32)) << "bubble piece " << piece;
    // The middle pieces are stamped a row at a time, so each is the same all the way down.
    for (int piece : {14, 17, 19}) {
        const int x0 = (piece % 5) * 32, y0 = (piece / 5) * 32;
        for (int y = 1; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(fx.pixel(x0 + x, y0 + y), fx.pixel(x0 + x, y0)) << "piece " << piece;
    }
}

TEST_F(MkMedia, WritesTheInformationFilesAndEmotes)
{
    for (const char *file : {"GFX/Sprites/info.ini", "GFX/Tiles/info.ini"})
        EXPECT_TRUE(ov::StrictTo<int32_t>(Ini(file, "MAIN", "NumFiles"))) << file;
    EXPECT_GE(ov::LenientOr<int32_t>(Ini("GFX/Tiles/info.ini", "MAIN", "Width"), 0), 7);

    const QImage emoticons(Path("GFX/Emoticons.bmp"));
    const auto total = ov::StrictTo<int32_t>(Ini("emotes.ini", "GENERAL", "TotalEmotes"));
    ASSERT_TRUE(total);
    EXPECT_GE(*total, 1);
    EXPECT_LE(*total, 25); // the client's table has 25 rows
    std::set<std::string> words;
    for (int i = 1; i <= *total; ++i) {
        const std::string section = "EMOTE" + std::to_string(i);
        const std::string trigger = Ini("emotes.ini", section.c_str(), "Trigger");
        const auto picture = ov::StrictTo<int32_t>(Ini("emotes.ini", section.c_str(), "Emote"));
        SCOPED_TRACE(section + " " + trigger);
        ASSERT_TRUE(picture);
        ASSERT_GE(*picture, 1);
        ASSERT_LE(*picture * 32, emoticons.height());
        EXPECT_TRUE(CellDrawn(emoticons, 0, (*picture - 1) * 32));
        // A word the chat line matches whole, lower-cased: no two alike, and
        // none starting with a character that makes the line a channel or command.
        ASSERT_FALSE(trigger.empty());
        EXPECT_TRUE(words.insert(ov::LowerAscii(trigger)).second);
        EXPECT_EQ(std::string("'-+@!/\"=").find(trigger[0]), std::string::npos);
    }
}

TEST_F(MkMedia, EveryBuildMakesTheSameBytes)
{
    QTemporaryDir again;
    ASSERT_TRUE(Run(again.path()));
    std::map<QString, std::string> first;
    QDirIterator it(folder_->path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        first[QDir(folder_->path()).relativeFilePath(path)] = ReadAll(path);
    }
    EXPECT_GE(first.size(), 13u);
    for (const auto &[relative, bytes] : first)
        EXPECT_TRUE(ReadAll(again.path() + "/" + relative) == bytes) << relative.toStdString();
}

TEST_F(MkMedia, TheBuildDrewTheProgramFolder)
{
    for (const char *file : {"GFX/Spells.bmp", "GFX/Items.bmp", "GFX/Emoticons.bmp", "GFX/Arrows.bmp",
                             "GFX/Effects.bmp", "GFX/Weather.bmp", "GFX/Sprites/info.ini",
                             "GFX/Tiles/info.ini", "GFX/heads.bmp", "GFX/bodys.bmp", "GFX/legs.bmp",
                             "GFX/items.ini", "emotes.ini"})
        EXPECT_TRUE(QFile::exists(QString(OV_APP_DIR) + "/" + file)) << file;
}

} // namespace
