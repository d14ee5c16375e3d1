// The local world's shops, bank, smith and training.
#include "testpeer/world_economy.h"

#include "testpeer/world_editors.h"
#include "testpeer/world_items.h"

#include <algorithm>
#include <cstdlib>

namespace ovpeer {
namespace {

using namespace econcode;

// These item numbers must agree with the ones WorldItemKindOf answers to: prices are paid in item
// 1, and Enter hands out items 1, 3 and 4.
constexpr int kGold = 1, kShortSword = 3, kLeatherArmor = 4;
// Requests are checked against these counts before they index the slot arrays, so kBankSlots has
// to match the size of bankSlots in EconomyState. kDealSlots sets both how many deals are read
// from a record and how many the window message carries.
constexpr int kInvSlots = 100, kBankSlots = 45, kDealSlots = 45;
constexpr int kNotice = 14, kRefusal = 12;

std::string S(long long v)
{
    return std::to_string(v);
}

// An unknown item number still gives a word, so a message built from it stays readable.
std::string NameOf(int num)
{
    const WorldItemKind *k = WorldItemKindOf(num);
    return k ? k->name : "something";
}

// The number is left out for a single piece, and the name is not put into the plural: 3 pieces
// give "3 " and the name as it stands.
std::string Amounted(int amount, int num)
{
    return amount > 1 ? S(amount) + " " + NameOf(num) : NameOf(num);
}

// Slots count from 1 in messages and from 0 in the array. The slot is sent as it stands, so call
// this after the change.
void SendBankSlot(const WorldSession &s, const EconomyState &e, int slot)
{
    const PlaySlot &k = e.bankSlots[size_t(slot - 1)];
    s.Send(CodeText(PlayerBankU), {S(slot), S(k.num), S(k.value), S(k.dur)});
}

// ---- Who the player deals with ----

constexpr int kDx[4] = {0, 0, -1, 1}; // up, down, left, right
// Read together with kDx at the same index, y growing downward: from (12, 6) direction 0 reaches
// (12, 5), where Hild stands.
constexpr int kDy[4] = {-1, 1, 0, 0};

bool StandsAt(const EconomyFigure &f, int x, int y)
{
    return f.x == x && f.y == y;
}

// The figure the player faces, else one next to him.
const EconomyFigure *FigureFor(const WorldSession &s)
{
    static constexpr const EconomyFigure *kFigures[] = {&kShopkeeper, &kBanker, &kSmith};
    // A direction outside 0 to 3 is read as 1, down, so that it can index the two step tables.
    const int dir = s.dir >= 0 && s.dir <= 3 ? s.dir : 1;
    for (const EconomyFigure *f : kFigures)
        if (StandsAt(*f, s.x + kDx[dir], s.y + kDy[dir]))
            return f;
    // The faced square was tried first, so turning decides between two neighbours. Someone at (12,
    // 6) facing right looks at the empty (13, 6), and this second pass then finds Hild above him.
    for (int d = 0; d < 4; ++d)
        for (const EconomyFigure *f : kFigures)
            if (StandsAt(*f, s.x + kDx[d], s.y + kDy[d]))
                return f;
    return nullptr;
}

// Sets which window the session has open. The buying, selling, examining and repair requests look
// up e.shop, and the bank requests look at e.bankOpen, so none of them has to carry the shop's
// number.
void OpenFor(WorldSession &s)
{
    EconomyState &e = s.State<EconomyState>();
    // The figures' coordinates mean something only on this one map, so on another map nobody is
    // looked for.
    const EconomyFigure *f = s.map == kWorldMapNum ? FigureFor(s) : nullptr;
    if (!f) {
        TellPlayer(s,
                   "Nobody here trades with you. Face Hild (goods), Bram (bank) or "
                   "Oswin (smith) by the path.",
                   kRefusal);
        return;
    }
    // The bank has no shop record, so it is handled before the lookup. Each branch sets both
    // fields, which keeps the shop and the bank from being open at once.
    if (f == &kBanker) {
        e.shop = 0;
        e.bankOpen = true;
        s.Send(CodeText(OpenBank), OpenBankFields(e));
        return;
    }
    const std::optional<WorldShop> shop = WorldShopOf(s.Owner(), f == &kSmith ? kSmithy : kGoodsShop);
    // Without a usable record nothing is sent, and the window opened before stays the current one.
    if (!shop)
        return;
    e.shop = shop->num;
    e.bankOpen = false;
    s.Send(CodeText(OpenShop), OpenShopFields(*shop));
}

// ---- The shop ----

void Buy(WorldSession &s, int dealNum, int times)
{
    // The record is read again for each purchase, so a shop edited while its window is open sells
    // at the new terms at once.
    const std::optional<WorldShop> shop = WorldShopOf(s.Owner(), s.State<EconomyState>().shop);
    if (!shop || dealNum < 1 || dealNum > static_cast<int>(shop->deals.size()) || times < 1 || times > 32767)
        return;
    const WorldDeal &d = shop->deals[size_t(dealNum - 1)];
    // An empty slot between two deals stays in the list, so a valid deal number can still point at
    // nothing for sale.
    if (d.getItem <= 0)
        return;
    const PlayState &play = s.State<PlayState>();
    // Both prices are counted before anything moves. Two amulets at 100 gold and one potion each
    // need 200 gold and 2 potions; a deal without a second item skips that half.
    if (CountItem(play, d.giveItem) < d.giveValue * times ||
        (d.giveItem2 > 0 && CountItem(play, d.giveItem2) < d.giveValue2 * times)) {
        TellPlayer(s, "You cannot afford that.", kRefusal);
        return;
    }
    const WorldItemKind *got = WorldItemKindOf(d.getItem);
    // The goods go in before the price comes out, so a full inventory costs the player nothing. A
    // slot that the payment would have freed does not count as room yet. Pieces that do not stack
    // arrive at their full durability, data1.
    if (!got || !GiveItem(s, d.getItem, d.getValue * times, WorldStacks(got->type) ? 0 : got->data1)) {
        TellPlayer(s, "You have no room for that.", kRefusal);
        return;
    }
    TakeItem(s, d.giveItem, d.giveValue * times);
    if (d.giveItem2 > 0)
        TakeItem(s, d.giveItem2, d.giveValue2 * times);
    TellPlayer(s,
               "You bought " + Amounted(d.getValue * times, d.getItem) + " for " +
                   Amounted(d.giveValue * times, d.giveItem) + ".",
               kNotice);
}

void Sell(WorldSession &s, const Packet &p)
{
    const std::optional<WorldShop> shop = WorldShopOf(s.Owner(), s.State<EconomyState>().shop);
    PlayState &play = s.State<PlayState>();
    const int n = FieldNumber(p, 0), amount = FieldNumber(p, 1);
    if (!shop || n < 1 || n > kInvSlots)
        return;
    PlaySlot &slot = play.inventory[size_t(n - 1)];
    const WorldItemKind *kind = WorldItemKindOf(slot.num);
    // A slot whose value is 0 still counts as one piece, hence the lower bound of 1. Gold itself
    // cannot be sold.
    if (!kind || amount < 1 || amount > std::max(1, slot.value) || kind->num == kGold)
        return;
    // The price is rounded down for one piece and then multiplied: at a rate of 50, an item worth
    // 15 brings 7, and three of them bring 21 rather than 22. An item worth 1 comes to 0 and is
    // refused below.
    const int price = kind->value * shop->buyRate / 100 * amount;
    if (price < 1) {
        TellPlayer(s, "Nobody buys that here.", kRefusal);
        return;
    }
    // The number is kept because the slot may be cleared before the message names the item.
    const int num = slot.num;
    slot.value -= amount;
    if (slot.value <= 0)
        slot = PlaySlot{};
    SendInvSlot(s, n);
    // Paid after the slot is reduced, so that selling all of it leaves a free place the gold can
    // use.
    GiveItem(s, kGold, price);
    TellPlayer(s, "You sold " + Amounted(amount, num) + " for " + S(price) + " Gold.", kNotice);
}

void Examine(WorldSession &s, const Packet &p)
{
    const std::optional<WorldShop> shop = WorldShopOf(s.Owner(), s.State<EconomyState>().shop);
    const int deal = FieldNumber(p, 0);
    if (!shop || deal < 1 || deal > static_cast<int>(shop->deals.size()))
        return;
    const WorldItemKind *k = WorldItemKindOf(shop->deals[size_t(deal - 1)].getItem);
    if (!k)
        return;
    // The meaning of the data fields depends on the type: for 5 to 7 data1 is the points restored,
    // for 1 to 4 it is the durability and data2 the power. Other types show the item's own value,
    // not the deal's price.
    std::string about = k->type >= 5 && k->type <= 7   ? "restores " + S(k->data1) + " points"
                        : k->type >= 1 && k->type <= 4 ? "power " + S(k->data2) + ", durability " + S(k->data1)
                                                       : "worth " + S(k->value) + " Gold";
    TellPlayer(s, std::string(k->name) + ": " + about + ".", kNotice);
}

// ---- The bank ----

void Deposit(WorldSession &s, int n, int amount)
{
    EconomyState &e = s.State<EconomyState>();
    PlayState &play = s.State<PlayState>();
    if (!e.bankOpen || n < 1 || n > kInvSlots)
        return;
    PlaySlot &from = play.inventory[size_t(n - 1)];
    const WorldItemKind *kind = WorldItemKindOf(from.num);
    if (!kind || amount < 1 || amount > std::max(1, from.value))
        return;
    // A stacking item looks for its own pile first. For other items this search can match nothing,
    // so they go straight on to the first empty slot.
    const bool stacks = WorldStacks(kind->type);
    auto to = std::find_if(e.bankSlots.begin(), e.bankSlots.end(),
                           [&](const PlaySlot &b) { return stacks && b.num == from.num; });
    if (to == e.bankSlots.end())
        to = std::find_if(e.bankSlots.begin(), e.bankSlots.end(), [](const PlaySlot &b) { return b.num == 0; });
    if (to == e.bankSlots.end()) {
        TellPlayer(s, "Your bank is full.", kRefusal);
        return;
    }
    const int moved = stacks ? amount : 1;
    // A fresh slot starts at value 0 and keeps the durability, so the same addition serves new and
    // existing piles. Depositing 40 of 100 gold onto 250 leaves 60 in the inventory and 290 in the
    // bank.
    if (to->num == 0)
        *to = {from.num, 0, from.dur};
    to->value += moved;
    from.value -= moved;
    // A piece that does not stack fills its slot alone, so the slot is emptied whatever its value
    // says. This must come after its number and durability have been copied.
    if (from.value <= 0 || !stacks)
        from = PlaySlot{};
    SendInvSlot(s, n);
    SendBankSlot(s, e, static_cast<int>(to - e.bankSlots.begin()) + 1);
}

void Withdraw(WorldSession &s, int n, int amount)
{
    EconomyState &e = s.State<EconomyState>();
    if (!e.bankOpen || n < 1 || n > kBankSlots)
        return;
    PlaySlot &from = e.bankSlots[size_t(n - 1)];
    if (from.num <= 0 || amount < 1 || amount > std::max(1, from.value))
        return;
    // GiveItem changes nothing when there is no room, so the bank slot is reduced only once the
    // goods have arrived. It also sends the inventory slots itself, which leaves just the bank
    // slot to send here.
    if (!GiveItem(s, from.num, amount, from.dur)) {
        TellPlayer(s, "You have no room for that.", kRefusal);
        return;
    }
    from.value -= amount;
    if (from.value <= 0)
        from = PlaySlot{};
    SendBankSlot(s, e, n);
}

// Shop form: deal, amount, "0", "0", "". Bank form: slot, "1", "1", direction,
// amount.
void TradeItemRequest(WorldSession &s, const Packet &p)
{
    // The third field tells the two forms apart, and in the bank form direction 0 puts in and 1
    // takes out. Other values are dropped without an answer.
    if (FieldNumber(p, 2) == 1) {
        const int direction = FieldNumber(p, 3), amount = FieldNumber(p, 4);
        if (direction == 0)
            Deposit(s, FieldNumber(p, 0), amount);
        else if (direction == 1)
            Withdraw(s, FieldNumber(p, 0), amount);
        return;
    }
    if (FieldNumber(p, 2) == 0)
        Buy(s, FieldNumber(p, 0), FieldNumber(p, 1));
}

void MoveInBank(WorldSession &s, const Packet &p)
{
    EconomyState &e = s.State<EconomyState>();
    const int from = FieldNumber(p, 0), to = FieldNumber(p, 1);
    if (!e.bankOpen || from < 1 || from > kBankSlots || to < 1 || to > kBankSlots || from == to)
        return;
    // Whole slots change places, so a move onto an empty slot leaves the old one empty. Both have
    // to be sent.
    std::swap(e.bankSlots[size_t(from - 1)], e.bankSlots[size_t(to - 1)]);
    SendBankSlot(s, e, from);
    SendBankSlot(s, e, to);
}

// ---- The smith ----

int RepairCost(int dur, int fresh)
{
    // Half of the lost durability, rounded up, and at least 1 gold: from 35 back to 50 costs (15 +
    // 1) / 2 = 8.
    return std::max(1, (fresh - dur + 1) / 2);
}

// Brings the piece back to its fresh durability for its price in gold.
bool Mend(WorldSession &s, int num, int &dur)
{
    const WorldItemKind *k = WorldItemKindOf(num);
    // Only types 1 to 4 are mended, as for them data1 is the full durability. A piece that is not
    // worn down is turned away without a message or a charge.
    if (!k || k->type < 1 || k->type > 4 || dur >= k->data1)
        return false;
    const int cost = RepairCost(dur, k->data1);
    // TakeItem doubles as the test of whether he can pay: when the gold falls short it takes none,
    // and dur stays as it was.
    if (!TakeItem(s, kGold, cost)) {
        TellPlayer(s, "Mending your " + NameOf(num) + " costs " + S(cost) + " Gold.", kRefusal);
        return false;
    }
    dur = k->data1;
    TellPlayer(s, "Oswin mends your " + NameOf(num) + " for " + S(cost) + " Gold.", kNotice);
    return true;
}

void Fix(WorldSession &s, const Packet &p)
{
    const std::optional<WorldShop> shop = WorldShopOf(s.Owner(), s.State<EconomyState>().shop);
    if (!shop || !shop->repairs || p.fields.size() < 2 || p.fields[0].size() != 1)
        return;
    const char kind = p.fields[0][0];
    const int number = FieldNumber(p, 1);
    // The second field changes its meaning with the letter: for 'i' it is an inventory slot, for
    // the worn pieces it is the item's number.
    if (kind == 'i') {
        if (number < 1 || number > kInvSlots)
            return;
        PlaySlot &slot = s.State<PlayState>().inventory[size_t(number - 1)];
        int dur = slot.dur;
        if (Mend(s, slot.num, dur)) {
            // Written back before sending, since SendInvSlot reads the slot from the session.
            slot.dur = dur;
            SendInvSlot(s, number);
        }
        return;
    }
    // The equipment boxes: 0 helmet, 1 armour, 2 weapon, 3 shield.
    const int box = kind == 'w' ? 2 : kind == 'a' ? 1 : kind == 'h' ? 0 : kind == 's' ? 3 : -1;
    ItemsState &items = s.State<ItemsState>();
    // The item number must match what the box holds now, so a request about a piece since taken
    // off or replaced does nothing.
    if (box < 0 || items.worn[size_t(box)].num != number)
        return;
    int dur = items.worn[size_t(box)].dur;
    if (Mend(s, number, dur)) {
        items.worn[size_t(box)].dur = dur;
        s.Send(CodeText(PlayerWornEq), WornFields(items));
    }
}

// ---- Training ----

void Train(WorldSession &s, const Packet &p)
{
    PlayState &play = s.State<PlayState>();
    const int stat = FieldNumber(p, 0);
    if (stat < 0 || stat > 3)
        return;
    if (play.points < 1) {
        TellPlayer(s, "You have no skill points left.", kRefusal);
        return;
    }
    // The request numbers them strength, defense, magic, speed.
    int *const stats[] = {&play.str, &play.def, &play.magi, &play.speed};
    // The names and the pointers above share one index, so both lists must keep the request's
    // order.
    static const char *const kNames[] = {"strength", "defense", "magic", "speed"};
    // The point is spent and the statistic raised before the fields are built, so one message
    // shows both changes.
    --play.points;
    ++*stats[stat];
    s.Send(CodeText(GetStats), PlayStatsFields(play));
    TellPlayer(s, "Your " + std::string(kNames[stat]) + " rises to " + S(*stats[stat]) + ".", kNotice);
}

// A player starts with skill points to spend, a sword worn down for the
// smith, and a little in the bank.
void Enter(World &, WorldSession &s)
{
    PlayState &play = s.State<PlayState>();
    // Tops up to 5 and takes nothing away: 3 points become 5, while 8 stay 8.
    if (play.points < 5) {
        play.points = 5;
        s.Send(CodeText(GetStats), PlayStatsFields(play));
    }
    // The result is not looked at: with no free slot he simply enters without the worn sword.
    GiveItem(s, kShortSword, 1, 35);
    EconomyState &e = s.State<EconomyState>();
    // Each entry starts from a new state, so earlier deposits and an open window do not carry
    // over.
    e = EconomyState{};
    e.bankSlots[0] = {kGold, 250, 0};
    e.bankSlots[1] = {kLeatherArmor, 1, 50};
}

} // namespace

std::optional<WorldShop> WorldShopOf(World &w, int num)
{
    // The shop record: name, two greetings, repairs, bank, buy and sell rates,
    // what it buys, then the slots (give item and amount twice, get item and
    // amount, priced by value, level, class).
    constexpr size_t kHead = 8, kSlotFields = 9;
    const WorldRecord *r = FindWorldRecord(w, "shop", num);
    // The fields are read by position, so a record shorter than 8 + 45 * 9 = 413 is treated as no
    // shop.
    if (!r || r->size() < kHead + kDealSlots * kSlotFields)
        return std::nullopt;
    // Text that is not a number reads as 0, which in a slot's item field means no item.
    const auto number = [r](size_t i) { return std::atoi((*r)[i].c_str()); };
    WorldShop shop{num, (*r)[0], number(3) != 0, number(5), {}};
    for (size_t slot = 0; slot < size_t(kDealSlots); ++slot) {
        // Slots lie nine fields apart after the head: the first begins at field 8, the second at
        // 17. Only the first six of each are read.
        const size_t at = kHead + slot * kSlotFields;
        shop.deals.push_back({number(at), number(at + 1), number(at + 2), number(at + 3), number(at + 4),
                              number(at + 5)});
    }
    // The window lists the deals up to the last that gives something.
    while (!shop.deals.empty() && shop.deals.back().getItem <= 0)
        shop.deals.pop_back();
    // Only trailing empty slots were dropped. Those in between stay, so deal n is still slot n of
    // the record.
    return shop;
}

std::vector<std::string> OpenShopFields(const WorldShop &shop)
{
    std::vector<std::string> f = {S(shop.num), shop.repairs ? "1" : "0"};
    for (int i = 0; i < kDealSlots; ++i) {
        // The message has a fixed length, so slots past the last deal are filled with zeros: 2 +
        // 45 * 6 + 4 = 276 fields.
        const WorldDeal d = i < static_cast<int>(shop.deals.size()) ? shop.deals[size_t(i)] : WorldDeal{};
        for (int v : {d.giveItem, d.giveValue, d.giveItem2, d.giveValue2, d.getItem, d.getValue})
            f.push_back(S(v));
    }
    f.insert(f.end(), {shop.name, S(shop.buyRate), "100", "0"});
    return f;
}

std::vector<std::string> OpenBankFields(const EconomyState &economy)
{
    // One leading field, three for each of the 45 slots and the name make 137; empty slots are
    // sent as zeros to keep the positions.
    std::vector<std::string> f = {"0"};
    for (const PlaySlot &k : economy.bankSlots)
        f.insert(f.end(), {S(k.num), S(k.value), S(k.dur)});
    f.push_back("Bram's Bank");
    return f;
}

// This decides how a slot's value is used: for a stacking type it is the size of the pile, for the
// others GiveItem fills one slot for each piece.
bool WorldStacks(int type)
{
    return type == 12 || (type >= 5 && type <= 10);
}

int CountItem(const PlayState &play, int num)
{
    int total = 0;
    // A held slot with value 0 counts as one piece, and TakeItem reckons the same way; the two
    // must agree for its check to hold. For a number of 0 the total is 0, so empty slots are not
    // counted as goods.
    for (const PlaySlot &k : play.inventory)
        if (num > 0 && k.num == num)
            total += std::max(1, k.value);
    return total;
}

bool GiveItem(WorldSession &s, int num, int amount, int dur)
{
    const WorldItemKind *kind = WorldItemKindOf(num);
    PlayState &play = s.State<PlayState>();
    if (!kind || amount < 1)
        return false;
    auto &inv = play.inventory;
    const auto freeSlot = [&inv] {
        return std::find_if(inv.begin(), inv.end(), [](const PlaySlot &k) { return k.num == 0; });
    };
    if (WorldStacks(kind->type)) {
        auto to = std::find_if(inv.begin(), inv.end(), [num](const PlaySlot &k) { return k.num == num; });
        if (to == inv.end())
            to = freeSlot();
        if (to == inv.end())
            return false;
        // Only a new pile takes the given durability; an existing one keeps its own and just
        // grows.
        if (to->num == 0)
            *to = {num, 0, dur};
        to->value += amount;
        SendInvSlot(s, static_cast<int>(to - inv.begin()) + 1);
        return true;
    }
    // Free slots are counted before any is filled, which makes it all or nothing: 3 swords with 2
    // free slots put none in.
    if (std::count_if(inv.begin(), inv.end(), [](const PlaySlot &k) { return k.num == 0; }) < amount)
        return false;
    for (int i = 0; i < amount; ++i) {
        // Looked up afresh each round, because the slot found before is now taken.
        const auto to = freeSlot();
        *to = {num, 1, dur};
        SendInvSlot(s, static_cast<int>(to - inv.begin()) + 1);
    }
    return true;
}

bool TakeItem(WorldSession &s, int num, int amount)
{
    PlayState &play = s.State<PlayState>();
    // Checked over all slots first, so the loop cannot stop halfway with part of the amount gone.
    if (CountItem(play, num) < amount)
        return false;
    for (size_t i = 0; i < play.inventory.size() && amount > 0; ++i) {
        PlaySlot &k = play.inventory[i];
        if (k.num != num)
            continue;
        // Takes what each slot can give, from the front: 4 out of piles of 3 and 5 empties the
        // first and leaves 4 in the second.
        const int taken = std::min(amount, std::max(1, k.value));
        amount -= taken;
        k.value -= taken;
        if (k.value <= 0)
            k = PlaySlot{};
        SendInvSlot(s, static_cast<int>(i) + 1);
    }
    return true;
}

void SendInvSlot(WorldSession &s, int slot)
{
    // The number counts from 1 and is not checked here, so callers must pass one within the
    // inventory.
    const PlaySlot &k = s.State<PlayState>().inventory[size_t(slot - 1)];
    s.Send(CodeText(PlayerInvU), {S(slot), S(k.num), S(k.value), S(k.dur)});
}

void TellPlayer(const WorldSession &s, const std::string &text, int colour)
{
    s.Send(CodeText(PlayerMsg), {text, S(colour)});
}

void AttachWorldEconomy(World &w, WorldState &map)
{
    for (const EconomyFigure &f : {kShopkeeper, kBanker, kSmith}) {
        map.players.push_back({f.slot, 0, f.name, f.sprite, f.x, f.y, f.dir});
        // back() is the figure just added, so this has to follow the push.
        map.players.back().still = true;
        w.reservedIndexes.insert(f.slot);
    }
    w.OnEnterGame(Enter);
    // Wraps a handler so that requests from a session not yet in the game are dropped without an
    // answer. The handler is captured by value because it is kept after this function returns.
    const auto inGame = [](auto handler) {
        return [handler](World &world, WorldSession &s, const Packet &p) {
            if (s.inGame)
                handler(world, s, p);
        };
    };
    w.On(CodeText(TradeRequest), inGame([](World &, WorldSession &s, const Packet &) { OpenFor(s); }));
    w.On(CodeText(TradeItem), inGame([](World &, WorldSession &s, const Packet &p) { TradeItemRequest(s, p); }));
    w.On(CodeText(SellItem), inGame([](World &, WorldSession &s, const Packet &p) { Sell(s, p); }));
    w.On(CodeText(ExamineItem), inGame([](World &, WorldSession &s, const Packet &p) { Examine(s, p); }));
    w.On(CodeText(FixItem), inGame([](World &, WorldSession &s, const Packet &p) { Fix(s, p); }));
    w.On(CodeText(TrainStat), inGame([](World &, WorldSession &s, const Packet &p) { Train(s, p); }));
    // The bank's moves are this part's; the inventory's stay with the items.
    const World::PacketHandler inventoryMove = w.HandlerOf(CodeText(MoveItem));
    // The earlier handler is fetched before this one is registered, and moves whose third field is
    // not 2 are passed on to it. If the items were not attached before, there is none to pass to
    // and those moves are ignored.
    w.On(CodeText(MoveItem), inGame([inventoryMove](World &world, WorldSession &s, const Packet &p) {
             if (FieldNumber(p, 2) == 2)
                 MoveInBank(s, p);
             else if (inventoryMove)
                 inventoryMove(world, s, p);
         }));
    AttachWorldTrade(w, map);
    AttachWorldNotes(w);
}

} // namespace ovpeer
