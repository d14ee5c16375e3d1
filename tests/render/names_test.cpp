// Names, guild tags and speech bubbles over the world.
#include "render/bubbles.h"
#include "render/names.h"

#include "core/globals.h"
#include "render/game_font.h"
#include "world_fixture.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using namespace rendertest;

constexpr QRgb kBack = 0x203040;

// The box of back-buffer pixels of exactly this colour (empty when none).
QRect BoxOf(QRgb color, const QRect &within = QRect(0, 0, 512, 384))
{
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (ov::BackBuffer.Pixel(x, y) == color)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

class Names : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        ov::SetFont("Fixedsys", 14);
        ov::BackBuffer.Fill(kBack);
        ov::GetBackBufferDC();
        ov::HPFormat = "0";
        ov::GuildFormat = "0";
    }
    void TearDown() override
    {
        ov::ReleaseBackBufferDC();
        ov::HPFormat = "0";
        ov::GuildFormat = "0";
        RenderTest::TearDown();
    }
    // Finishes the text so that pixels can be read.
    void Flush() { ov::ReleaseBackBufferDC(); }
};

TEST(NameColors, CodesToColours)
{
    struct Case {
        int code;
        std::optional<QRgb> player, npc;
    };
    const Case cases[] = {
        {0, 0x000000, 0xFFFFFF},   {15, 0xFFFFFF, 0x000000}, {12, 0xFF0000, 0xFF0000}, {7, 0xC0C0C0, 0xC0C0C0},
        {16, std::nullopt, std::nullopt}, {17, 0xA0522D, 0xA0522D}, {18, 0xFF8C00, 0xFF8C00},
        {19, std::nullopt, std::nullopt}, {-1, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ov::PlayerNameColor(c.code), c.player) << c.code;
        EXPECT_EQ(ov::NpcNameColor(c.code), c.npc) << c.code;
    }
}

TEST_F(Names, NpcNamesNeedALetterAndAVisibleColour)
{
    ov::Npc[1].Name = "Guard";
    ov::Npc[1].NameColor = 10;
    ov::Npc[2].Name = "1234";
    ov::Npc[2].NameColor = 10;
    ov::Npc[3].Name = "Ghost";
    ov::Npc[3].NameColor = 16;
    PutNpc(1, 1, 5, 5, ov::DIR_DOWN);
    PutNpc(2, 2, 9, 5, ov::DIR_DOWN);
    PutNpc(3, 3, 12, 5, ov::DIR_DOWN);
    for (int slot = 1; slot <= 3; ++slot)
        ov::BltMapNPCName(slot);
    Flush();
    const QRect box = BoxOf(0x00FF00);
    ASSERT_FALSE(box.isEmpty());
    // "Guard" centred over tile 5: from 160 + 16 - 20 = 156, 20 pixels above the tile.
    EXPECT_NEAR(box.left(), 156, 3);
    EXPECT_NEAR(box.top(), 160 - 20 + 3, 4);
    EXPECT_LT(box.right(), 9 * 32 - 10) << "the name without letters is not drawn";
}

TEST_F(Names, PlayerNameColoursAndPlayerKillers)
{
    ov::UserGroup[0].NameColor = 10;
    ov::UserGroup[2].NameColor = 16;
    PutPlayer(1, 2, 5, ov::DIR_DOWN, 0);
    PutPlayer(2, 6, 5, ov::DIR_DOWN, 0).PK = 1;
    ov::PlayerRec &hidden = PutPlayer(3, 10, 5, ov::DIR_DOWN, 0);
    hidden.PK = 1;
    hidden.Access = 2;
    for (int i = 1; i <= 3; ++i)
        ov::BltPlayerName(i, true, 0);
    ov::BltPlayerName(1, false, 0);
    Flush();
    EXPECT_FALSE(BoxOf(0x00FF00).isEmpty());
    const QRect pk = BoxOf(0xFF0000);
    ASSERT_FALSE(pk.isEmpty());
    EXPECT_LT(pk.right(), 10 * 32) << "a killer of an invisible access level shows no name";
}

// A level above 9 has no user group: no name, and nothing for the error log.
TEST_F(Names, AnAccessLevelAboveNineShowsNoNameAndIsNoError)
{
    ov::UserGroup[0].NameColor = 10;
    PutPlayer(1, 2, 5, ov::DIR_DOWN, 0).Access = 10;
    PutPlayer(2, 6, 5, ov::DIR_DOWN, 0).Access = 255;
    ov::BltPlayerName(1, true, 0);
    ov::BltPlayerName(2, true, 0);
    Flush();
    EXPECT_TRUE(BoxOf(0x00FF00).isEmpty());
    EXPECT_EQ(Errors(), "");
    EXPECT_EQ(ov::AccessGroup(10), nullptr);
    EXPECT_EQ(ov::AccessGroup(-1), nullptr);
    EXPECT_EQ(ov::AccessGroup(9), &ov::UserGroup[9]);
}

TEST_F(Names, GuildTagBesideOrAboveTheName)
{
    ov::UserGroup[0].NameColor = 10;  // green name
    ov::GuildRank[1].NameColor = 11;  // cyan tag
    ov::PlayerRec &p = PutPlayer(1, 3, 6, ov::DIR_DOWN, 0);
    p.Name = "Ann";
    p.GuildTag = "XY";
    p.GuildAccess = 1;
    p.XOffset = 4; // px 100, py 192 + 8 = 200
    p.YOffset = 8;
    struct Case {
        const char *guildFormat, *hpFormat;
        int tagX, tagY, nameX, nameY;
    };
    // " Ann" starts with a blank, so its first letter lies one character right of its x.
    for (const Case &c : {Case{"0", "0", 96, 180, 112 + 8, 180}, Case{"0", "1", 96, 175, 112 + 8, 175},
                          Case{"1", "0", 108, 166, 104, 180}, Case{"1", "1", 108, 160, 104, 175}}) {
        ov::GuildFormat = c.guildFormat;
        ov::HPFormat = c.hpFormat;
        ov::GetBackBufferDC();
        ov::BackBuffer.Fill(kBack);
        ov::BltPlayerName(1, true, 0);
        ov::BltGuildName(1, true, 0);
        Flush();
        const QRect tag = BoxOf(0x00FFFF);
        const QRect name = BoxOf(0x00FF00);
        ASSERT_FALSE(tag.isEmpty());
        ASSERT_FALSE(name.isEmpty());
        const std::string what = std::string(c.guildFormat) + "/" + c.hpFormat;
        EXPECT_NEAR(tag.left(), c.tagX, 3) << what;
        EXPECT_NEAR(name.left(), c.nameX, 3) << what;
        EXPECT_NEAR(tag.top() - c.tagY, name.top() - c.nameY, 1) << what;
        EXPECT_NEAR(name.top(), c.nameY + 3, 4) << what;
    }
}

// Two neighbours' names never run into one word: where the first name's
// place leaves no ground before the second, the second goes a line up; names
// with room between them stay where they are, and each frame starts afresh.
TEST_F(Names, NeighboursNamesReadAsTwoNames)
{
    ov::UserGroup[0].NameColor = 10; // the first green, the second a killer's red
    const std::string w20(20, 'W');
    struct Case {
        std::string first, second;
        int firstX, secondX;
        bool lifted;
    };
    const Case cases[] = {
        {"Oswin", "Mira", 5, 6, true}, {"Ann", "Bo", 5, 6, false},   {"Mira", "Oswin", 6, 5, true},
        {w20, w20, 3, 6, true},        {w20, w20, 2, 8, false},      {"Oswin", "Mira", 5, 7, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first + " " + c.second + " " + std::to_string(c.secondX));
        ov::GetBackBufferDC();
        ov::BackBuffer.Fill(kBack);
        ov::ForgetWrittenNames();
        PutPlayer(1, c.firstX, 6, ov::DIR_DOWN, 0).Name = c.first;
        ov::PlayerRec &second = PutPlayer(2, c.secondX, 6, ov::DIR_DOWN, 0);
        second.Name = c.second;
        second.PK = 1;
        ov::BltPlayerName(1, true, 0);
        ov::BltPlayerName(2, true, 0);
        Flush();
        const QRect first = BoxOf(0x00FF00), next = BoxOf(0xFF0000);
        ASSERT_FALSE(first.isEmpty());
        ASSERT_FALSE(next.isEmpty());
        // Letters, their outlines and ground between: at least 3 pixels apart.
        EXPECT_FALSE(first.adjusted(-3, -3, 3, 3).intersects(next));
        EXPECT_NEAR(first.left(), c.firstX * 32 + 16 - 4 * static_cast<int>(c.first.size()), 3);
        EXPECT_NEAR(next.left(), c.secondX * 32 + 16 - 4 * static_cast<int>(c.second.size()), 3);
        EXPECT_EQ(next.bottom() < first.top(), c.lifted);
        if (!c.lifted) {
            EXPECT_NEAR(next.top(), first.top(), 2);
        }
    }
    ov::Player[2].PK = 0;
}

// A guild tag beside a lifted name goes up with it; an NPC's name makes room
// for a player's as a player's does.
TEST_F(Names, ATagBesideALiftedNameFollowsIt)
{
    ov::UserGroup[0].NameColor = 10;
    ov::GuildRank[1].NameColor = 11;
    ov::Npc[1].Name = "Guard";
    ov::Npc[1].NameColor = 14;
    PutNpc(1, 1, 5, 6, ov::DIR_DOWN);
    ov::PlayerRec &p = PutPlayer(1, 6, 6, ov::DIR_DOWN, 0);
    p.Name = "Mira";
    p.GuildTag = "OV";
    p.GuildAccess = 1;
    ov::ForgetWrittenNames();
    ov::BltMapNPCName(1);
    ov::BltPlayerName(1, true, 0);
    ov::BltGuildName(1, true, 0);
    Flush();
    const QRect npc = BoxOf(0xFFFF00), name = BoxOf(0x00FF00), tag = BoxOf(0x00FFFF);
    ASSERT_FALSE(npc.isEmpty());
    ASSERT_FALSE(name.isEmpty());
    ASSERT_FALSE(tag.isEmpty());
    EXPECT_LT(name.bottom(), npc.top());
    EXPECT_NEAR(tag.top(), name.top(), 2);
    EXPECT_LT(tag.right(), name.left());
}

TEST(BubbleText, WidthAndWrapping)
{
    EXPECT_EQ(ov::BubbleWidth("abcdefghijklmn"), 5);
    EXPECT_EQ(ov::BubbleWidth("abcdefghijklmno"), 6);
    EXPECT_EQ(ov::BubbleWidth("      "), 2);
    EXPECT_EQ(ov::BubbleWidth("hi"), 2);

    struct Case {
        const char *text;
        int last;
        std::array<const char *, 6> lines;
    };
    const Case cases[] = {
        {"hello world foo", 1, {"hello world ", "foo ", "", "", "", ""}},
        {"abcdefghijklmn x", 1, {"", "abcdefghijklmn x ", "", "", "", ""}},
        {"a  b", 0, {"a  b ", "", "", "", "", ""}},
        {"", 0, {"", "", "", "", "", ""}},
        {"one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
         "seventeen eighteen",
         5,
         {"one two three ", "four five six ", "seven eight nine ", "ten eleven twelve ", "thirteen fourteen ",
          "fifteen sixteen "}},
    };
    for (const Case &c : cases) {
        const ov::BubbleText w = ov::WrapBubbleText(c.text);
        EXPECT_EQ(w.Last, c.last) << c.text;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(w.Lines[i], c.lines[i]) << c.text << " line " << i;
    }
}

TEST_F(Names, StretchedSidesEqualStampingEveryRow)
{
    struct Case {
        int x, yFirst, yLast, piece;
    };
    for (const Case &c : {Case{100, 50, 146, 19}, Case{200, -20, 30, 17}, Case{300, 340, 400, 14},
                          Case{490, 10, 40, 19}, Case{40, 60, 60, 12}, Case{40, 90, 80, 12}}) {
        ov::BackBuffer.Fill(kBack);
        ov::ReleaseBackBufferDC();
        for (int y = c.yFirst; y <= c.yLast; ++y)
            ov::BltBubblePiece(c.x, y, c.piece);
        const QImage stamped = ov::BackBuffer.Image().copy();
        ov::BackBuffer.Fill(kBack);
        ov::StampBubblePiece(c.x, c.yFirst, c.yLast, c.piece);
        EXPECT_TRUE(ov::BackBuffer.Image() == stamped) << c.x << " " << c.yFirst << ".." << c.yLast;
    }
}

TEST_F(Names, BubblePiecesHangBelowTheSpeaker)
{
    ov::PlayerBubble[1].Text = "hello world foo"; // 15 characters: 6 tiles wide, two lines
    PutPlayer(1, 6, 3, ov::DIR_DOWN, 0).XOffset = 8; // px 200, py 96
    ov::BltPlayerText(1);
    EXPECT_NE(ov::TextDC, nullptr) << "the text painter is held again afterwards";
    Flush();
    const int bx = 200 + 32 - 96 - 6, by = 96 + 43;
    struct Piece {
        int x, y, piece;
    };
    for (const Piece &p : {Piece{bx - 10, by - 10, ov::BUBBLE_TOP_LEFT}, Piece{bx + 192 - 42, by - 10, ov::BUBBLE_TOP_RIGHT},
                           Piece{bx + 32 - 10, by - 10, ov::BUBBLE_TOP}, Piece{bx + 128 - 10, by - 10, ov::BUBBLE_TOP},
                           Piece{bx - 10, by + 12, ov::BUBBLE_BOTTOM_LEFT}, Piece{bx + 192 - 42, by + 12, ov::BUBBLE_BOTTOM_RIGHT},
                           Piece{bx + 64 - 10, by + 12, ov::BUBBLE_BOTTOM}})
        EXPECT_EQ(ov::BackBuffer.Pixel(p.x + 20, p.y + (p.y == by - 10 ? 2 : 28)), PieceColor(p.piece)) << p.piece;
    EXPECT_EQ(ov::BackBuffer.Pixel(bx - 10 + 3, by - 10 + 6), kBack) << "the piece's black hole stays transparent";
    EXPECT_EQ(ov::BackBuffer.Pixel(bx - 11, by), kBack);
    const QRect text = BoxOf(0x808080);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_NEAR(text.top(), by + 3, 4);
    EXPECT_NEAR(text.bottom(), by + 16 + 12, 4); // the second line, 16 pixels lower
}

// A bubble laid down piece by piece and line by line.
void BubbleOneByOne(std::string_view text, int px, int py)
{
    const int w = ov::BubbleWidth(text), bx = px + 32 - 16 * w - 6, by = py + 43;
    const ov::BubbleText t = ov::WrapBubbleText(text);
    auto row = [&](int yFirst, int yLast, int left, int right, int middle) {
        ov::StampBubblePiece(bx - 10, yFirst, yLast, left);
        ov::StampBubblePiece(bx + 32 * w - 42, yFirst, yLast, right);
        for (int k = 1; k <= w - 2; ++k)
            ov::StampBubblePiece(bx + 32 * k - 10, yFirst, yLast, middle);
    };
    row(by - 10, by - 10, ov::BUBBLE_TOP_LEFT, ov::BUBBLE_TOP_RIGHT, ov::BUBBLE_TOP);
    if (t.Last >= 1)
        row(by - 4, by + 32 * (t.Last - 2) - 4, ov::BUBBLE_LEFT, ov::BUBBLE_RIGHT, ov::BUBBLE_INSIDE);
    row(by + 16 * t.Last - 4, by + 16 * t.Last - 4, ov::BUBBLE_BOTTOM_LEFT, ov::BUBBLE_BOTTOM_RIGHT, ov::BUBBLE_BOTTOM);
    ov::GetBackBufferDC();
    int ty = by;
    for (const std::string &line : t.Lines)
        if (!line.empty()) {
            ov::DrawOutlinedText(ov::TextDC, bx + 16 * w - 4 * static_cast<int>(line.size()) - 7, ty, line, 0x808080);
            ty += 16;
        }
}

// Bubbles are composed once into a picture: it must show exactly what laying
// down the pieces and lines does, over a patterned ground, overlapping, with
// the same text again elsewhere, and cut at the view's edges.
TEST_F(Names, ComposedBubblesDrawWhatTheirPiecesAndLinesDraw)
{
    struct Speech {
        const char *text;
        int px, py;
    };
    const std::vector<std::vector<Speech>> frames = {
        {{"hi", 200, 100}},
        {{"hello world foo", 150, 60}, {"hello world foo", 300, 200}},
        {{"Halt! Who goes there? Show me your papers, traveller, or turn back now please", 160, 20},
         {"anyone selling a sword?", 190, 70}},
        {{"Averyveryverylongwordwithoutanyspaces and more", 240, 150}, {"", 100, 250}},
        {{"edge", 0, 0}, {"at the right edge of the view", 480, 40}, {"bottom line here", 200, 352}},
    };
    auto ground = [] {
        for (int x = 0; x < 512; x += 8)
            ov::BackBuffer.Fill(QRect(x, 0, 8, 384), x % 16 ? 0x335577 : 0x775533);
    };
    for (const auto &frame : frames) {
        ov::ReleaseBackBufferDC();
        ground();
        ov::GetBackBufferDC();
        for (const Speech &s : frame)
            BubbleOneByOne(s.text, s.px, s.py);
        Flush();
        const QImage want = ov::BackBuffer.Image().copy();
        for (int pass = 1; pass <= 2; ++pass) { // the second time from the kept pictures
            ground();
            ov::GetBackBufferDC();
            for (const Speech &s : frame)
                ov::BltBubble(s.text, s.px, s.py);
            Flush();
            EXPECT_TRUE(ov::BackBuffer.Image() == want) << frame.front().text << " pass " << pass;
        }
    }
}

TEST_F(Names, NpcBubblesTakeTheirTrimmedTextAndLastSixLines)
{
    ov::Npc[1].AttackSay = "Halt! Who goes there? Show me your papers, traveller, or turn back now please";
    PutNpc(1, 1, 4, 1, ov::DIR_DOWN);
    ov::BltNpcText(1, 1);
    Flush();
    const int bx = 128 + 32 - 96 - 6, by = 32 + 43;
    // Five lines or more: the sides are stretched down to the bottom row and past it.
    EXPECT_EQ(ov::BackBuffer.Pixel(bx - 10 + 20, by + 40), PieceColor(ov::BUBBLE_LEFT));
    EXPECT_EQ(ov::BackBuffer.Pixel(bx + 32 - 10 + 1, by + 40), PieceColor(ov::BUBBLE_INSIDE));
}

TEST_F(Names, FrameRateAndMapNameTexts)
{
    ov::DrawFrameRate(60);
    ov::DrawMapName("Town", 16); // invisible colour: nothing
    ov::DrawMapName("Meadow", 18);
    Flush();
    const QRect fps = BoxOf(0xFFFFFF);
    ASSERT_FALSE(fps.isEmpty());
    EXPECT_NEAR(fps.left(), 6, 3);
    const QRect name = BoxOf(0xFF8C00);
    ASSERT_FALSE(name.isEmpty());
    EXPECT_NEAR(name.left(), 232, 3);
}

} // namespace

// Texts the server names freely: one of only tabs or blanks shows nothing (Qt
// reports its box far off, which once sized a picture of gigabytes), and one
// far wider than the view is drawn up to the view's edge.
TEST_F(Names, TextsWithoutGlyphsOrWiderThanTheViewStayWithinIt)
{
    QPainter *dc = ov::TextDC;
    for (const std::string &text : {std::string(40, '\t'), std::string("\t \t"), std::string(300, ' ')})
        ov::DrawOutlinedText(dc, 100, 100, text, 0xFF0000);
    ov::DrawOutlinedText(dc, 10, 200, "A" + std::string(5000, '\t') + "B", 0x00FF00);
    Flush();
    EXPECT_TRUE(BoxOf(0xFF0000).isEmpty());
    const QRect wide = BoxOf(0x00FF00);
    ASSERT_FALSE(wide.isEmpty());
    EXPECT_NEAR(wide.left(), 10, 3);
    EXPECT_LT(wide.right(), 30); // the B lies far beyond the view
}

// Texts are laid on the back buffer as runs of their drawn pixels: exactly what
// drawing their picture through a painter gives, over a patterned ground, in
// every colour kind, and cut at each edge of the view.
TEST_F(Names, TextsLaidOnTheBackBufferEqualTextsDrawnByAPainter)
{
    struct Case {
        const char *text;
        int x, y;
        QRgb color;
    };
    const Case cases[] = {
        {"Player12", 200, 100, 0xFFFFFF}, {"[OV] Mira", -20, 50, 0x00FFFF},  {"Npc 7", 490, 200, 0xFFFF00},
        {"edge", 240, -8, 0x000000},      {"bottom", 100, 375, 0xFF0000},    {"Welcome, traveller!", 300, 300, 0x808080},
        {"x", 511, 383, 0xA0522D},        {"Far away", 2000, 100, 0xFFFFFF}, {"Tor", -3, -3, 0xFF8C00},
    };
    auto ground = [](QImage &img) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, (x / 3 + y / 5) % 2 ? 0xFF335577 : 0xFF775533);
    };
    Flush();
    ground(ov::BackBuffer.Image());
    QImage want(ov::BackBuffer.Image().size(), QImage::Format_RGB32);
    ground(want);
    ov::GetBackBufferDC();
    for (const Case &c : cases)
        ov::DrawOutlinedText(ov::TextDC, c.x, c.y, c.text, c.color);
    Flush();
    QPainter painter(&want);
    for (const Case &c : cases)
        ov::DrawOutlinedText(&painter, c.x, c.y, c.text, c.color);
    painter.end();
    EXPECT_TRUE(ov::BackBuffer.Image().convertToFormat(QImage::Format_RGB32) == want);
    EXPECT_NE(BoxOf(0x00FFFF), QRect()) << "something was drawn";
}
