// The movement, attack and pick-up rules: for each tile attribute and
// neighbour situation, whether a step starts and which requests go out.
#include "core/globals.h"
#include "core/input_flags.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/movement.h"
#include "net/connection.h"
#include "support/clock_wraps.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// A request as "code field field ...".
std::string Describe(const ovpeer::Packet &p)
{
    // The code is a string whose first byte is the number. The cast keeps a byte above 127 from
    // printing as negative, and an empty code prints as 0. Code 0x0D with the field "0" becomes
    // "13 0".
    std::string s = std::to_string(static_cast<unsigned char>(p.code.empty() ? 0 : p.code[0]));
    for (const std::string &f : p.fields)
        s += " " + f;
    return s;
}

class Rules : public ::testing::Test {
protected:
    // Keeps the order of sending, so one comparison with the expected list catches a missing,
    // extra or swapped request.
    Strings Sent()
    {
        Strings out;
        for (const ovpeer::Packet &p : game.Requests())
            out.push_back(Describe(p));
        return out;
    }
    ov::PlayerRec &Me() { return ov::Player[1]; }
    ov::TileRec &Tile(int x, int y) { return ov::Map.Tile(x, y); }

    // gtest builds the fixture once per TEST_F, not once per table row, so the tests that loop
    // over cases reset the state and the sent list themselves.
    ovtest::GameSession game;
};

// The order matters: the value is compared with the player's facing and matches the direction in
// the requests, up 0, down 1, left 2, right 3.
enum Key { Up, Down, Left, Right };

struct StepCase {
    const char *name;
    // Runs after the reset, so it states only what differs from the starting state, where the
    // player stands on tile 5, 5.
    std::function<void()> setup;
    Key key;
    Strings requests;   // in order
    // Separate from gettingMap, because a door both steps and awaits a map, while crossing an edge
    // awaits one without a step.
    bool steps;         // a step started
    int x, y;           // own tile afterwards
    bool gettingMap;    // a map is awaited afterwards
};

// Returns a reference so that the caller can press the key by assigning to the global.
bool &Flag(Key k)
{
    switch (k) {
    case Up: return ov::DirUp;
    case Down: return ov::DirDown;
    case Left: return ov::DirLeft;
    default: return ov::DirRight;
    }
}

TEST_F(Rules, StepsByTileAttributesAndNeighbours)
{
    auto tile = [](int x, int y) -> ov::TileRec & { return ov::Map.Tile(x, y); };
    // The name is what makes a slot count as occupied. The "empty player slot" case sets the same
    // map and tile without a name, and the step goes through.
    auto player = [](int slot, int map, int x, int y) {
        ov::SetPlayerName(slot, "Other");
        ov::SetPlayerMap(slot, map);
        ov::SetPlayerX(slot, x);
        ov::SetPlayerY(slot, y);
    };
    auto at = [](int x, int y) {
        ov::SetPlayerX(1, x);
        ov::SetPlayerY(1, y);
    };
    // "13 d" is the turn and "12 d 1" the walking step, so a refused step still sends its turn. In
    // the four-digit direction block values a 1 goes with the refused direction, counted up, down,
    // left, right: 2122 refuses down, 1222 refuses up and 2221 refuses right.
    const std::vector<StepCase> cases = {
        {"open tile up", [] {}, Up, {"13 0", "12 0 1"}, true, 5, 4, false},
        {"open tile down", [] {}, Down, {"13 1", "12 1 1"}, true, 5, 6, false},
        {"open tile left", [] {}, Left, {"13 2", "12 2 1"}, true, 4, 5, false},
        {"open tile right", [] {}, Right, {"13 3", "12 3 1"}, true, 6, 5, false},
        {"blocked", [&] { tile(5, 4).Type = 1; }, Up, {"13 0"}, false, 5, 5, false},
        {"blocked on layer 2", [&] { tile(5, 4).Type2 = 1; }, Up, {"13 0"}, false, 5, 5, false},
        {"sign", [&] { tile(5, 4).Type = 11; }, Up, {"13 0"}, false, 5, 5, false},
        {"sign on layer 2", [&] { tile(4, 5).Type2 = 11; }, Left, {"13 2"}, false, 5, 5, false},
        {"direction block 2122 refuses down", [&] { tile(5, 6) = {.Type = 15, .Data1 = 2122}; }, Down, {"13 1"},
         false, 5, 5, false},
        {"direction block 2122 lets up", [&] { tile(5, 4) = {.Type = 15, .Data1 = 2122}; }, Up, {"13 0", "12 0 1"},
         true, 5, 4, false},
        {"direction block 2122 lets right", [&] { tile(6, 5) = {.Type = 15, .Data1 = 2122}; }, Right,
         {"13 3", "12 3 1"}, true, 6, 5, false},
        {"direction block 1222 refuses up", [&] { tile(5, 4) = {.Type = 15, .Data1 = 1222}; }, Up, {"13 0"}, false,
         5, 5, false},
        {"direction block 1222 lets left", [&] { tile(4, 5) = {.Type = 15, .Data1 = 1222}; }, Left,
         {"13 2", "12 2 1"}, true, 4, 5, false},
        {"direction block 0 lets up", [&] { tile(5, 4) = {.Type = 15, .Data1 = 0}; }, Up, {"13 0", "12 0 1"}, true,
         5, 4, false},
        {"direction block 0 refuses down", [&] { tile(5, 6) = {.Type = 15, .Data1 = 0}; }, Down, {"13 1"}, false, 5,
         5, false},
        {"direction block on layer 2", [&] { tile(6, 5) = {.Type2 = 15, .Data1b = 2221}; }, Right, {"13 3"}, false,
         5, 5, false},
        {"layer 2 block value read from its own data", [&] { tile(6, 5) = {.Data1 = 2221, .Type2 = 15, .Data1b = 2222}; },
         Right, {"13 3", "12 3 1"}, true, 6, 5, false},
        {"closed key door", [&] { tile(5, 4).Type = 5; }, Up, {"13 0"}, false, 5, 5, false},
        {"open key door",
         [&] {
             // Type 5 alone refuses the step, as in the case before; the TempTile entry for the
             // same tile is what opens it.
             tile(5, 4).Type = 5;
             ov::TempTile(5, 4) = 1;
         },
         Up, {"13 0", "12 0 1"}, true, 5, 4, false},
        {"closed key door on layer 2", [&] { tile(5, 4).Type2 = 5; }, Up, {"13 0"}, false, 5, 5, false},
        {"player in the way", [&] { player(2, 1, 5, 4); }, Up, {"13 0"}, false, 5, 5, false},
        {"player on another map", [&] { player(2, 7, 5, 4); }, Up, {"13 0", "12 0 1"}, true, 5, 4, false},
        {"empty player slot", [&] { ov::Player[2].X = 5, ov::Player[2].Y = 4, ov::Player[2].Map = 1; }, Up,
         {"13 0", "12 0 1"}, true, 5, 4, false},
        {"walkthru over a player",
         [&] {
             // The same player on a plain tile blocks the way, so the attribute alone makes the
             // difference here.
             player(2, 1, 5, 4);
             tile(5, 4).Type2 = 20;
         },
         Up, {"13 0", "12 0 1"}, true, 5, 4, false},
        {"NPC in the way",
         [] {
             ov::MapNpc[3].Num = 4;
             ov::MapNpc[3].X = 6;
             ov::MapNpc[3].Y = 5;
         },
         Right, {"13 3"}, false, 5, 5, false},
        {"empty NPC slot",
         [] {
             // Num stays 0 here, so the slot holds no NPC and its coordinates must not block the
             // tile.
             ov::MapNpc[3].X = 6;
             ov::MapNpc[3].Y = 5;
         },
         Right, {"13 3", "12 3 1"}, true, 6, 5, false},
        {"walkthru over an NPC",
         [&] {
             // The attribute sits on the first layer here and on the second in the player case, so
             // both layers are covered.
             ov::MapNpc[3] = {.Num = 4, .X = 6, .Y = 5};
             tile(6, 5).Type = 20;
         },
         Right, {"13 3", "12 3 1"}, true, 6, 5, false},
        {"door awaits the map", [&] { tile(5, 4).Type = 2; }, Up, {"13 0", "12 0 1"}, true, 5, 4, true},
        {"warp awaits the map", [&] { tile(5, 4).Type = 10; }, Up, {"13 0", "12 0 1"}, true, 5, 4, true},
        {"door on layer 2 does not", [&] { tile(5, 4).Type2 = 2; }, Up, {"13 0", "12 0 1"}, true, 5, 4, false},
        {"top edge to a neighbour",
         [&] {
             // Row 0 has no tile above it. With a neighbour set, request 29 goes out instead of a
             // step, and the player stays on the edge tile while the map is awaited.
             at(5, 0);
             ov::Map.Up = 12;
         },
         Up, {"13 0", "29 0"}, false, 5, 0, true},
        {"top edge without a neighbour", [&] { at(5, 0); }, Up, {"13 0"}, false, 5, 0, false},
        {"no crossing from a No Xing tile",
         [&] {
             // The attribute that counts is on the tile being left, since the target lies on
             // another map.
             at(5, 0);
             ov::Map.Up = 12;
             tile(5, 0).Type2 = 19;
         },
         Up, {"13 0"}, false, 5, 0, false},
        {"bottom edge",
         [&] {
             // Tiles count from 0, so row 11 is the last one, as column 15 is in the right edge
             // cases.
             at(5, 11);
             ov::Map.Down = 3;
         },
         Down, {"13 1", "29 1"}, false, 5, 11, true},
        {"left edge",
         [&] {
             at(0, 7);
             ov::Map.Left = 3;
         },
         Left, {"13 2", "29 2"}, false, 0, 7, true},
        {"right edge",
         [&] {
             at(15, 7);
             ov::Map.Right = 3;
         },
         Right, {"13 3", "29 3"}, false, 15, 7, true},
        {"a neighbour on another side does not count",
         [&] {
             at(15, 7);
             ov::Map.Left = 3;
         },
         Right, {"13 3"}, false, 15, 7, false},
        {"No Xing elsewhere does not stop a crossing",
         [&] {
             at(15, 7);
             ov::Map.Right = 3;
             tile(14, 7).Type = 19;
         },
         Right, {"13 3", "29 3"}, false, 15, 7, true},
    };
    for (const StepCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The reset must come before the setup: it also lets go of the previous case's key, and an
        // Up still held would win over the other directions.
        ovtest::ResetGameState();
        game.ClearSent();
        c.setup();
        Flag(c.key) = true;
        ov::CheckMovement();
        EXPECT_EQ(Sent(), c.requests);
        EXPECT_EQ(Me().Moving, c.steps ? 1 : 0);
        // The tile changes as soon as the step starts, without waiting for an answer from the
        // server.
        EXPECT_EQ(ov::GetPlayerX(1), c.x);
        EXPECT_EQ(ov::GetPlayerY(1), c.y);
        EXPECT_EQ(ov::GetPlayerDir(1), static_cast<int>(c.key)); // the facing turns in every case
        EXPECT_EQ(ov::GettingMap, c.gettingMap);
    }
}

TEST_F(Rules, AStepPlacesTheSpriteBackOnTheOldTile)
{
    struct Case {
        Key key;
        int xOffset, yOffset;
    };
    // The offset cancels the tile change at first. Going up from row 5, the tile is already row 4,
    // and 4 * 32 + 32 = 160 is where row 5 was drawn, so the sprite can slide from there.
    for (const Case &c : {Case{Up, 0, 32}, Case{Down, 0, -32}, Case{Left, 32, 0}, Case{Right, -32, 0}}) {
        ovtest::ResetGameState();
        Flag(c.key) = true;
        ov::CheckMovement();
        EXPECT_EQ(Me().XOffset, c.xOffset);
        EXPECT_EQ(Me().YOffset, c.yOffset);
        EXPECT_EQ(Me().MoveTick, game.now);
    }
}

TEST_F(Rules, ShiftRunsAndTheRequestCarriesIt)
{
    ov::DirLeft = true;
    ov::ShiftDown = true;
    ov::CheckMovement();
    EXPECT_EQ(Me().Moving, 2);
    ASSERT_EQ(game.sent.size(), 2u);
    // The raw bytes: the code, 0xFF before each field and 0xED at the end. The literal is split
    // because a hex escape would otherwise take in the digit 2 that follows. Entry 0 is the turn.
    EXPECT_EQ(game.sent[1], "\x0C\xFF" "2\xFF" "2\xED");
}

TEST_F(Rules, LocksThatHoldThePlayerStill)
{
    struct Case {
        const char *name;
        std::function<void(ovtest::GameSession &)> setup;
        Strings requests;
    };
    // An empty list means that not even the turn goes out. The limits differ by one: a resync lets
    // go once 1000 ms have passed, while a cast still holds at 1000 and lets go at 1001.
    const std::vector<Case> cases = {
        {"map awaited", [](auto &) { ov::GettingMap = true; }, {}},
        {"a step under way", [](auto &) { ov::Player[1].Moving = 1; }, {}},
        {"stunned: not even a turn", [](auto &g) { ov::Player[1].StunUntil = int32_t(g.now + 1); }, {}},
        {"stun over", [](auto &g) { ov::Player[1].StunUntil = int32_t(g.now); }, {"13 0", "12 0 1"}},
        {"999 ms after a resync", [](auto &g) { ov::Player[1].ResyncTimer = int32_t(g.now - 999); }, {}},
        {"1000 ms after a resync", [](auto &g) { ov::Player[1].ResyncTimer = int32_t(g.now - 1000); },
         {"13 0", "12 0 1"}},
        {"1000 ms after a cast",
         [](auto &g) {
             ov::Player[1].CastedSpell = 1;
             ov::Player[1].AttackTimer = int32_t(g.now - 1000);
         },
         {}},
        {"1001 ms after a cast",
         [](auto &g) {
             ov::Player[1].CastedSpell = 1;
             ov::Player[1].AttackTimer = int32_t(g.now - 1001);
         },
         {"13 0", "12 0 1"}},
        {"every direction held: up wins",
         [](auto &) { ov::DirDown = ov::DirLeft = ov::DirRight = true; },
         {"13 0", "12 0 1"}},
    };
    // The same past the stamps' wraps, where a lock never set (stamp 0) must not hold.
    for (const int64_t base : ovtest::kClocksAroundWraps) {
        // Set before the setups run, because they work out their stamps from it. The stamps are
        // cut to 32 bits while the clock has 64, so differences must hold across a wrap.
        game.now = base;
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(base));
            ovtest::ResetGameState();
            game.ClearSent();
            ov::DirUp = true;
            c.setup(game);
            ov::CheckMovement();
            EXPECT_EQ(Sent(), c.requests);
        }
        EXPECT_EQ(Me().CastedSpell, 0); // the last allowed cast lock was cleared
    }
}

TEST_F(Rules, NoKeyNoTurn)
{
    ov::CheckMovement();
    EXPECT_TRUE(game.sent.empty());
    // Asked directly as well, so that the second check on the sent list covers CanMove by itself.
    EXPECT_FALSE(ov::CanMove());
    EXPECT_TRUE(game.sent.empty());
}

TEST_F(Rules, HeldAgainstAWallTheTurnGoesOutEveryFrame)
{
    // No step starts, so Moving stays 0 and nothing holds back the next frame. The turn is sent
    // again although the player already faces up.
    Tile(5, 4).Type = 1;
    ov::DirUp = true;
    for (int frame = 0; frame < 3; ++frame)
        ov::CheckMovement();
    EXPECT_EQ(Sent(), (Strings{"13 0", "13 0", "13 0"}));
}

TEST_F(Rules, WithoutTheConnectionNoStep)
{
    ov::CloseConnection();
    ov::DirUp = true;
    ov::CheckMovement();
    EXPECT_TRUE(game.sent.empty());
    // The step must not start locally either, or the player would move on the client with no
    // request sent.
    EXPECT_EQ(Me().Moving, 0);
}

TEST_F(Rules, AttackOncePerWeaponTimeAfterTheDrawingClearsIt)
{
    // The limit and the table are set together, and both are put back at the end of the test
    // because they are globals.
    ov::MAX_ITEMS = 5;
    ov::Item.Recreate(1, 5);
    ov::Item[3].AttackSpeed = 600;
    ov::ControlDown = true;
    Me().AttackTimer = int32_t(game.now - 5000);

    ov::CheckAttack();
    EXPECT_EQ(Sent(), (Strings{"15"}));
    EXPECT_EQ(game.sent[0], "\x0F\xED");
    EXPECT_EQ(Me().Attacking, 1);
    EXPECT_EQ(Me().AttackTimer, game.now);

    // Far more than any waiting time here, so only the Attacking flag can be holding the second
    // attack back.
    game.now += 5000;
    ov::CheckAttack(); // still attacking until the drawing clears it
    EXPECT_EQ(game.sent.size(), 1u);

    Me().Attacking = 0;
    ov::SetPlayerWeapon(1, 3);
    // The wait must be exceeded, not just reached: with a speed of 600 nothing goes out at t +
    // 600, and the attack goes out at t + 601.
    const int32_t t = Me().AttackTimer = int32_t(game.now);
    game.now = t + 600;
    ov::CheckAttack();
    EXPECT_EQ(game.sent.size(), 1u);
    game.now = t + 601;
    ov::CheckAttack();
    EXPECT_EQ(game.sent.size(), 2u);

    // Without a weapon a second; a weapon the item table lacks counts as none.
    for (int weapon : {0, 40}) {
        SCOPED_TRACE(weapon);
        // Weapon 40 lies beyond the five items of the table, so its speed must not be looked up
        // there.
        ov::SetPlayerWeapon(1, weapon);
        Me().Attacking = 0;
        Me().AttackTimer = int32_t(game.now);
        game.now += 1000;
        ov::CheckAttack();
        EXPECT_EQ(Me().Attacking, 0);
        game.now += 1;
        ov::CheckAttack();
        EXPECT_EQ(Me().Attacking, 1);
    }

    // The flag is cleared and the time has passed, so the released key is the only thing left to
    // keep the attack from going out.
    ov::ControlDown = false;
    Me().Attacking = 0;
    game.now += 5000;
    game.ClearSent();
    ov::CheckAttack();
    EXPECT_TRUE(game.sent.empty());
    ov::Item.Recreate(1, 0);
    ov::MAX_ITEMS = 0;
}

TEST_F(Rules, PickUpAtMostEvery250MsAndNeverWhileTyping)
{
    for (const int64_t base : ovtest::kClocksAroundWraps) {
        SCOPED_TRACE(base);
        game.now = base;
        game.ClearSent();
        ov::MyText.clear();
        // Stands for a pick-up that never happened; near a wrap, such a stamp must not hold back
        // the first request.
        Me().MapGetTimer = 0;
        ov::CheckMapGetItem();
        game.now += 200;
        ov::CheckMapGetItem();
        EXPECT_EQ(Sent(), (Strings{"32"}));
        EXPECT_EQ(game.sent[0], "\x20\xED");
        // Now 251 ms after the first pick-up. The refused try at 200 ms must not have restarted
        // the wait, or this one would fail too.
        game.now += 51;
        ov::CheckMapGetItem();
        EXPECT_EQ(game.sent.size(), 2u);

        // Enough time for another pick-up, so only the typed text can stop the next call.
        game.now += 1000;
        ov::MyText = "  hello ";
        ov::CheckMapGetItem();
        EXPECT_EQ(game.sent.size(), 2u);
        // Blanks alone do not count as typing, so the pick-up goes out.
        ov::MyText = "   ";
        ov::CheckMapGetItem();
        EXPECT_EQ(game.sent.size(), 3u);
    }
}

} // namespace
