// The whole local world between two socket clients, in what one player does
// to another: a trade between them (offers shown to the other, a changed
// offer taking the confirmations back, the exchange once both confirm), a
// declined request; the staff's kick (the connection ends), warps both ways,
// the jail's pen and a mute that silences; the chat lines that tell a pick-up,
// a kill and its experience; the class's vitals as the new-character panel
// and the class editor see them; and the map's start, stalls and readable
// things where they can be reached and seen.
#include "support/peer_client.h"
#include "testpeer/world.h"
#include "testpeer/world_economy.h"
#include "testpeer/world_editors.h"
#include "testpeer/world_items.h"
#include "testpeer/world_local.h"
#include "testpeer/world_map.h"
#include "testpeer/world_play.h"
#include "testpeer/world_talk.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include <memory>
#include <string>
#include <vector>

namespace {

using ovtest::Client;
using Strings = std::vector<std::string>;

std::string Code(int c)
{
    return std::string(1, static_cast<char>(c));
}

constexpr int kRedPotion = 2;

class LocalWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.Listen());
        ovpeer::AttachLocalWorld(world);
        world.Attach(peer);
        world.AddAccount("Ash", "secret").characters[0] = ovpeer::WorldCharacter{"Wren", "", 2, 1, 1, 15, 3, 4, 6, 11};
        a = std::make_unique<Client>(peer);
        a->Enter("demo", "demo");
        b = std::make_unique<Client>(peer);
        b->Enter("Ash", "secret");
        ASSERT_NE(world.FindPlayer("Wren"), nullptr);
    }
    ovpeer::WorldSession &Of(const Client &c) { return *world.SessionOf(c.number); }
    int Count(const Client &c, int item) { return ovpeer::CountItem(Of(c).State<ovpeer::PlayState>(), item); }
    // The next line told in the chat box that begins with `text`.
    bool Told(Client &c, const std::string &text)
    {
        QDeadlineTimer deadline(30000);
        for (;;) {
            for (size_t i = 0; i < c.got.size(); ++i)
                if (c.got[i].code == Code(11) && !c.got[i].fields.empty() && c.got[i].fields[0].rfind(text, 0) == 0) {
                    c.got.erase(c.got.begin(), c.got.begin() + long(i) + 1);
                    return true;
                }
            if (deadline.hasExpired())
                return false;
            peer.Wait(5);
        }
    }
    void Trade()
    {
        a->Send(Code(229), {"Wren"});
        ASSERT_TRUE(Told(*b, "Wanderer wants to trade with you. Type /tradeaccept to accept"));
        b->Send(Code(230));
        ASSERT_TRUE(a->Take(Code(230)));
        ASSERT_TRUE(b->Take(Code(230)));
    }

    ovpeer::Peer peer;
    ovpeer::World world;
    std::unique_ptr<Client> a, b;
};

TEST_F(LocalWorld, TwoPlayersTradeWhatBothConfirmedAsItStood)
{
    Trade();
    a->Send(Code(233), {"1", std::to_string(ovpeer::kWoodenShield), "50", "1"});
    EXPECT_TRUE(b->Take(Code(233), {"1", std::to_string(ovpeer::kWoodenShield), "50", "1"}));
    b->Send(Code(233), {"1", std::to_string(ovpeer::kAmulet), "0", "1"});
    EXPECT_TRUE(a->Take(Code(233), {"1", std::to_string(ovpeer::kAmulet), "0", "1"}));
    // The first confirmation shows on the other side; a changed offer takes
    // it back on both.
    a->Send(Code(234));
    EXPECT_TRUE(b->Take(Code(235), {"1"}));
    b->Send(Code(233), {"2", std::to_string(kRedPotion), "0", "2"});
    EXPECT_TRUE(a->Take(Code(233), {"2", std::to_string(kRedPotion), "0", "2"}));
    EXPECT_TRUE(a->Take(Code(235), {"0"}));
    EXPECT_TRUE(a->Take(Code(235), {"2"}));
    EXPECT_EQ(Count(*a, ovpeer::kAmulet), 1) << "nothing moves before both confirm";
    a->Send(Code(234));
    b->Send(Code(234));
    ASSERT_TRUE(Told(*a, "The trade is done."));
    ASSERT_TRUE(Told(*b, "The trade is done."));
    EXPECT_TRUE(a->Take(Code(232)));
    EXPECT_TRUE(b->Take(Code(232)));
    EXPECT_EQ((std::vector<int>{Count(*a, ovpeer::kWoodenShield), Count(*a, ovpeer::kAmulet), Count(*a, kRedPotion)}),
              (std::vector<int>{0, 2, 7}));
    EXPECT_EQ((std::vector<int>{Count(*b, ovpeer::kWoodenShield), Count(*b, ovpeer::kAmulet), Count(*b, kRedPotion)}),
              (std::vector<int>{2, 0, 3}));
}

TEST_F(LocalWorld, AnOfferCarriesTheDurabilityOfThePieceHeldNotTheOneClaimed)
{
    Trade();
    a->Send(Code(233), {"1", std::to_string(ovpeer::kWoodenShield), "9999", "1"});
    EXPECT_TRUE(b->Take(Code(233), {"1", std::to_string(ovpeer::kWoodenShield), "50", "1"}));
}

TEST_F(LocalWorld, ARefusedOrEndedTradeMovesNothing)
{
    // Refused: the asker is told.
    a->Send(Code(229), {"Wren"});
    ASSERT_TRUE(Told(*b, "Wanderer wants to trade with you."));
    b->Send(Code(231));
    EXPECT_TRUE(Told(*a, "Wren declined your trade request."));
    // Nobody of that name, and oneself.
    a->Send(Code(229), {"Nobody"});
    EXPECT_TRUE(Told(*a, "Nobody is not online."));
    a->Send(Code(229), {"wanderer"});
    EXPECT_TRUE(Told(*a, "You cannot trade with yourself."));
    // An offer of what one does not hold is refused; closing ends both sides.
    Trade();
    a->Send(Code(233), {"1", "4", "50", "1"}); // the Leather Armor lies in the bank
    EXPECT_TRUE(Told(*a, "You do not hold what you offer."));
    a->Send(Code(233), {"1", std::to_string(ovpeer::kAmulet), "0", "1"});
    ASSERT_TRUE(b->Take(Code(233), {"1"}));
    b->Send(Code(232));
    EXPECT_TRUE(Told(*a, "Wren ended the trade."));
    EXPECT_TRUE(a->Take(Code(232)));
    a->Send(Code(234));
    b->Send(Code(234));
    EXPECT_EQ(Count(*a, ovpeer::kAmulet), 1);
    EXPECT_EQ(Count(*b, ovpeer::kAmulet), 1);
}

TEST_F(LocalWorld, AKickEndsTheConnectionOfTheKicked)
{
    b->Send(Code(37), {"Wanderer", "no"}); // not staff: nothing
    a->Send(Code(37), {"Wren", "spamming"});
    EXPECT_TRUE(Told(*a, "Wren has been kicked."));
    QDeadlineTimer deadline(30000);
    while ((b->socket.state() != QAbstractSocket::UnconnectedState || world.FindPlayer("Wren")) &&
           !deadline.hasExpired())
        peer.Wait(5);
    EXPECT_EQ(b->socket.state(), QAbstractSocket::UnconnectedState);
    EXPECT_EQ(world.FindPlayer("Wren"), nullptr);
    EXPECT_EQ(b->LastAlert(), "You have been kicked by Wanderer: spamming");
    EXPECT_NE(world.FindPlayer("Wanderer"), nullptr);
}

TEST_F(LocalWorld, WarpsMovePlayersAndTheJailHoldsOne)
{
    ovpeer::WorldSession &staff = Of(*a), &player = Of(*b);
    // WarpToMe: the player beside the staff member; he and the others see it.
    a->Send(Code(23), {"Wren"});
    const auto there = b->Take(Code(179));
    ASSERT_TRUE(there);
    EXPECT_EQ(std::abs(player.x - staff.x) <= 1 && std::abs(player.y - staff.y) <= 1, true);
    EXPECT_EQ(there->fields, (Strings{std::to_string(player.x), std::to_string(player.y)}));
    EXPECT_TRUE(a->Take(Code(176), {std::to_string(player.playerIndex), "Wren", std::to_string(player.sprite), "1",
                                    std::to_string(player.x), std::to_string(player.y)}));
    // Jail: into the fenced pen, which has no way out.
    a->Send(Code(57), {"Wren"});
    EXPECT_TRUE(b->Take(Code(179), {std::to_string(ovpeer::kWorldJailX), std::to_string(ovpeer::kWorldJailY)}));
    EXPECT_TRUE(Told(*b, "You have been jailed by Wanderer."));
    for (auto [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}})
        EXPECT_TRUE(ovpeer::WorldTileBlocked(ovpeer::kWorldJailX + dx, ovpeer::kWorldJailY + dy)) << dx << "," << dy;
    // WarpMeTo: the staff member goes to the player, beside the pen's fence.
    a->Send(Code(22), {"Wren"});
    EXPECT_TRUE(a->Take(Code(179)));
    EXPECT_LE(std::max(std::abs(staff.x - player.x), std::abs(staff.y - player.y)), 2);
    EXPECT_FALSE(staff.x == player.x && staff.y == player.y);
    // Not staff: nothing.
    b->got.clear();
    b->Send(Code(23), {"Wanderer"});
    b->Send(Code(128)); // the online list, answered after anything the warp sent
    ASSERT_TRUE(b->Take(Code(127)));
    EXPECT_EQ(player.x, ovpeer::kWorldJailX);
}

TEST_F(LocalWorld, AMutedPlayerIsHeardByNobodyUntilHisVoiceComesBack)
{
    b->Send(Code(6), {"before"});
    EXPECT_TRUE(a->Take(Code(188)));
    a->Send(Code(83), {"Wren", "1"});
    EXPECT_TRUE(Told(*b, "You have been muted by Wanderer."));
    a->got.clear();
    for (int code : {6, 7, 8, 97, 98})
        b->Send(Code(code), {"hello"});
    b->Send(Code(11), {"Wanderer", "psst"});
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Told(*b, "You are muted and cannot speak.")) << i;
    a->Send(Code(83), {"Wren", "0"});
    EXPECT_TRUE(Told(*b, "You may speak again."));
    b->Send(Code(6), {"after"});
    const auto heard = a->Take(Code(188));
    ASSERT_TRUE(heard);
    EXPECT_NE(heard->fields[0].find("after"), std::string::npos) << heard->fields[0] << ": what the muted said is lost";
}

TEST_F(LocalWorld, PickUpsKillsAndExperienceAreToldInTheChat)
{
    ovpeer::WorldState &map = world.Shared<ovpeer::WorldState>();
    ovpeer::WorldSession &me = Of(*a);
    // Onto the gold's tile, then a pick-up.
    const ovpeer::WorldItem gold = map.items.front();
    ASSERT_EQ(gold.num, 1);
    me.x = gold.x;
    me.y = gold.y;
    a->Send(Code(32));
    EXPECT_TRUE(Told(*a, "You picked up 1 Gold."));
    // An NPC in front of him, struck until it falls.
    ovpeer::WorldActor &foe = map.npcs.back();
    const std::string name = foe.name;
    foe.hp = 1;
    foe.still = true; // it does not walk off before the blow
    me.x = foe.x;
    me.y = foe.y + 1;
    me.dir = 0;
    a->Send(Code(15));
    EXPECT_TRUE(Told(*a, "You have killed the " + name + "."));
    EXPECT_TRUE(Told(*a, "You gained 20 experience."));
}

TEST_F(LocalWorld, AClassShowsTheSameVitalsInTheNewCharacterPanelAndTheClassEditor)
{
    for (size_t n = 0; n < world.classes.size(); ++n) {
        const ovpeer::WorldClass &c = world.classes[n];
        a->Send(Code(ovpeer::editcode::ClassData), {std::to_string(n)});
        const auto record = a->Take(Code(ovpeer::editcode::ClassData), {std::to_string(n)});
        ASSERT_TRUE(record);
        ASSERT_EQ(record->fields.size(), 11u);
        // The record carries HP, SP, MP.
        EXPECT_EQ((Strings{record->fields[8], record->fields[9], record->fields[10]}),
                  (Strings{std::to_string(c.maxHP), std::to_string(c.maxSP), std::to_string(c.maxMP)}))
            << c.name;
    }
    // A save of the editor changes what new characters start with.
    Strings save = {"2", "Sage", "3", "4", "6", "11", "14", "0", "80", "130", "45"};
    a->Send(Code(ovpeer::editcode::SaveClass), save);
    EXPECT_TRUE(a->Take(Code(ovpeer::editcode::UpdateClass), {"2", "Sage", "3", "4", "6", "11", "14", "80", "130", "45"}));
    EXPECT_EQ((std::vector<int>{world.classes[2].maxHP, world.classes[2].maxMP, world.classes[2].maxSP}),
              (std::vector<int>{80, 130, 45}));
}

TEST_F(LocalWorld, TheStartIsFreeOnEverySideAndWhatIsReadStandsInTheOpen)
{
    const ovpeer::WorldState &map = world.Shared<ovpeer::WorldState>();
    // Nobody else about: the start's four neighbours are free.
    b.reset();
    QDeadlineTimer deadline(30000);
    while (world.Playing().size() > 1 && !deadline.hasExpired())
        peer.Wait(5);
    // Those who stand still at their stalls, and everyone where the map puts him.
    std::vector<ovpeer::WorldActor> placed;
    for (const ovpeer::WorldActor &who : map.players)
        if (who.still)
            placed.push_back(who);
    const ovpeer::WorldState fresh = ovpeer::MakeWorld();
    placed.insert(placed.end(), fresh.players.begin(), fresh.players.end());
    placed.insert(placed.end(), fresh.npcs.begin(), fresh.npcs.end());
    EXPECT_GE(placed.size(), 8u);
    for (auto [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
        const int x = ovpeer::kWorldStartX + dx, y = ovpeer::kWorldStartY + dy;
        EXPECT_FALSE(ovpeer::WorldTileBlocked(x, y)) << x << "," << y;
        for (const ovpeer::WorldActor &who : placed)
            EXPECT_FALSE(who.x == x && who.y == y) << who.name << " stands beside the start";
    }
    // The book table, the chest and the signpost under the open sky; the
    // sign is read from a tile one can stand on.
    for (auto [x, y] : {std::pair{ovpeer::kTableX, ovpeer::kTableY}, {ovpeer::kChestX, ovpeer::kChestY},
                        {ovpeer::kSignX, ovpeer::kSignY}})
        EXPECT_FALSE(ovpeer::WorldTileRoofed(x, y)) << x << "," << y;
    EXPECT_FALSE(ovpeer::WorldTileBlocked(ovpeer::kSignX, ovpeer::kSignY + 1));
    // Everyone standing or walking stays out from under the roofs.
    ovpeer::WorldState &live = world.Shared<ovpeer::WorldState>();
    for (int step = 0; step < 2000; ++step) {
        ovpeer::StepWorld(world, live);
        for (const auto *list : {&live.players, &live.npcs})
            for (const ovpeer::WorldActor &who : *list)
                ASSERT_FALSE(ovpeer::WorldTileRoofed(who.x, who.y)) << who.name << " after " << step << " steps";
    }
}

} // namespace
