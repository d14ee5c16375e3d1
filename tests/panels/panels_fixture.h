// A game session for the panel tests: a few items and spells in the tables,
// the panels hidden, the shop and bank window closed, and readers of what the
// client sent and wrote in the main chat box.
#pragma once

#include "core/globals.h"
#include "core/play_state.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/chat_output.h"
#include "gameplay/frm_ov.h"
#include "platform/input_box.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include <string>
#include <vector>

namespace paneltest {

using Strings = std::vector<std::string>;

// A message code as the packet carries it.
inline std::string Code(int c)
{
    return std::string(1, static_cast<char>(c));
}

// Every line of a list.
inline Strings Lines(const QListWidget *list)
{
    Strings out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(list->item(i)->text().toStdString());
    return out;
}

// Item numbers of the fixture's item table.
enum : int32_t { kSword = 1, kPotion = 2, kGold = 3, kScroll = 4, kRing = 5, kOddRarity = 6 };

class PanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::MAX_ITEMS = 10;
        ov::MAX_SPELLS = 20;
        ov::MAX_CLASSES = 2;
        ov::Item.Recreate(1, ov::MAX_ITEMS);
        ov::Spell.Recreate(1, ov::MAX_SPELLS);
        ov::Class.Recreate(0, ov::MAX_CLASSES);
        Define(kSword, "Sword", ov::ITEM_TYPE_WEAPON, 60, 8, 40);
        Define(kPotion, "Red Potion", ov::ITEM_TYPE_POTIONADDHP, 50, 0, 5);
        Define(kGold, "Gold", ov::ITEM_TYPE_CURRENCY, 0, 0, 1);
        Define(kScroll, "Fire Scroll", ov::ITEM_TYPE_SPELL, 3, 0, 0);
        Define(kRing, "Ring", ov::ITEM_TYPE_ACCESSORY1, 0, 0, 0);
        Define(kOddRarity, "Odd", ov::ITEM_TYPE_KEY, 0, 0, 0);
        ov::Item[kOddRarity].Rarity = 20;
        ov::Spell[3].Name.Set("Fireball");
        ov::Spell[3].Data1 = 25;
        ov::Spell[3].MPUsed = 7;
        ov::Class[1].Name.Set("Mage");
        ov::FrmOV *ov = ov::frmOV();
        for (QWidget *w : {static_cast<QWidget *>(ov->picEquipment), static_cast<QWidget *>(ov->picPlayerStats),
                           static_cast<QWidget *>(ov->picPlayerSpells), static_cast<QWidget *>(ov->picPlayerGuild),
                           static_cast<QWidget *>(ov->picOldInv), static_cast<QWidget *>(ov->picInv),
                           static_cast<QWidget *>(ov->picOnline), static_cast<QWidget *>(ov->picLogout),
                           static_cast<QWidget *>(ov->picTradeWindow)})
            w->hide();
        ov->tmrBank->stop();
        ov->tmrTrade->stop();
        ov->txtChat->clear();
    }
    void TearDown() override
    {
        ov::SetInputBoxHandler({});
        ov::Item.Recreate(1, 1);
        ov::MAX_ITEMS = 0;
    }

    static void Define(int32_t num, const char *name, uint8_t type, int16_t data1, int16_t data2, int32_t value)
    {
        ov::ItemRec &item = ov::Item[num];
        item.Name.Set(name);
        item.Type = type;
        item.Data1 = data1;
        item.Data2 = data2;
        item.ShopValue = value;
    }
    static void Hold(int32_t slot, int32_t num, int32_t value = 1, int32_t dur = 0)
    {
        ov::SetPlayerInvItemNum(1, slot, num);
        ov::SetPlayerInvItemValue(1, slot, value);
        ov::SetPlayerInvItemDur(1, slot, dur);
    }
    // Every request since the last look, as "code field field ...".
    Strings Sent()
    {
        const Strings out = ovtest::RequestTexts(game.Requests());
        game.ClearSent();
        return out;
    }
    // The last line of the main chat box and its colour code.
    static std::string LastChat()
    {
        const ov::LineBox *box = ov::frmOV()->txtChat;
        return box->LineText(box->LineCount() - 1).toStdString();
    }
    static QColor LastChatColour()
    {
        const ov::LineBox *box = ov::frmOV()->txtChat;
        return box->LineColour(box->LineCount() - 1);
    }
    // The input boxes answer these texts in turn (nothing: Cancel).
    void Answer(std::vector<std::optional<std::string>> answers)
    {
        answers_ = std::move(answers);
        ov::SetInputBoxHandler([this](const std::string &prompt, const std::string &title, const std::string &def) {
            asked.push_back(title + "|" + prompt + "|" + def);
            std::optional<std::string> a;
            if (!answers_.empty()) {
                a = answers_.front();
                answers_.erase(answers_.begin());
            }
            return a;
        });
    }
    void OpenShop(uint8_t buyRate)
    {
        ov::Shop.Recreate(1, 2);
        ov::Shop[2].BuyRate = buyRate;
        ov::ShopNum = 2;
        ov::frmOV()->picTradeWindow->show();
        ov::frmOV()->tmrTrade->start();
    }
    void OpenBank()
    {
        ov::frmOV()->picTradeWindow->show();
        ov::frmOV()->tmrBank->start();
    }

    ovtest::GameSession game;
    Strings asked; // "title|prompt|default" of each input box

private:
    std::vector<std::optional<std::string>> answers_;
};

} // namespace paneltest
