// The account menu's part of the skin: the remembered login, the places of the
// panels' controls with their fall-backs, the switches of the new-character
// panel, the connecting window's status line and the character list's places.
#include "support/app_folder.h"

#include "core/database.h"
#include "core/game_life.h"
#include "core/player_accessors.h"
#include "menus/frm_menu.h"
#include "menus/frm_send_get_data.h"
#include "menus/menu_boxes.h"
#include "menus/menu_state.h"
#include "menus/mod_aes.h"
#include "platform/twips.h"
#include "skin/skin_loader.h"
#include "skin/skin_values.h"
#include "skins.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

// Each test gets a new fixture with its own program folder, in which SetUp draws the skins and
// chooses Default. A test then edits skin.ini through Set, calls ov::LoadSkin and reads the
// controls of the forms. The forms come from ov::frmMenu() and ov::frmSendGetData(), not from the
// fixture, so what one load did to them may still be there at the next.
class SkinMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetUp runs before each test, but the shutdown step needs adding just once per process.
        // The step aborts, so a test that reaches it ends as a crash with a line on stderr.
        static bool guarded = false;
        if (!guarded) {
            guarded = true;
            ov::AddShutdownStep([] {
                std::fprintf(stderr, "GameDestroy was reached inside a test\n");
                std::abort();
            });
        }
        // The last argument overwrites a value already in the environment, so the update site is a
        // port on this machine whatever the caller has set.
        setenv("OV_UPDATE_SITE", "http://127.0.0.1:9/", 1);
        mkmedia::DrawSkins(QString::fromStdString(app.Path()));
        ov::PutSetting("GUIFolder", "Default");
    }
    // Changes one key of the Default skin on disk; the controls follow at the next LoadSkin. An
    // empty value is how the tests take a key's place or size away. The skins must be drawn first,
    // since drawing them again undoes the change.
    void Set(const std::string &section, const std::string &key, const std::string &value)
    {
        ov::PutVar(app.File("GUI/Default/skin.ini"), section, key, value);
    }
    // A broken Default skin cannot fall back to Awake here: its step number shows.
    void WithoutAwake() { QDir(QString::fromStdString(app.File("GUI/Awake"))).removeRecursively(); }
    // Keeps the prompts in the order they were shown and drops the titles, so a test can compare
    // the whole list at once.
    std::vector<std::string> Prompts() const
    {
        std::vector<std::string> out;
        for (const auto &m : app.messages)
            out.push_back(m.prompt);
        return out;
    }
    // Skin places are in twips, 15 to a pixel: 3000 is 200 pixels. Using the client's own
    // conversion keeps the rounding the same on both sides of a comparison.
    static int Px(double twips) { return ov::TwipsToPixels(twips); }

    ovtest::AppFolder app;
};

TEST_F(SkinMenuTest, RemembersTheAccountAndThePasswordSavedOnThisMachine)
{
    ov::PutSetting("Account", "Mira");
    // The saved password is encrypted with this machine's drive serial as the key, which is what
    // lets the load read it back.
    ov::PutSetting("Password", ov::Encrypt(ov::GetDriveSerial(), "pw12345"));
    ov::PutSetting("IP", "10.0.0.5");
    ov::PutSetting("Port", "7001");
    // Unticked beforehand, so the tick found below must come from the load.
    ov::frmMenu()->chkSavePass->setChecked(false);
    ov::LoadSkin();
    EXPECT_TRUE(app.messages.empty()) << (app.messages.empty() ? "" : app.messages[0].prompt);
    ov::FrmMenu *m = ov::frmMenu();
    EXPECT_EQ(ov::BoxText(m->txtLogin), "Mira");
    EXPECT_EQ(ov::LoginPassword, "pw12345");
    // The box shows one star for each of the seven characters, while the readable password is held
    // in ov::LoginPassword.
    EXPECT_EQ(m->txtPassword->toPlainText(), "*******");
    EXPECT_TRUE(m->chkSavePass->isChecked());
    EXPECT_EQ(ov::BoxText(m->txtIP), "10.0.0.5");
    EXPECT_EQ(ov::BoxText(m->txtPort), "7001");
    // The drawn skin's keys: the label at 2000, 1110 and its box beside it.
    EXPECT_EQ(m->lblRememberPass->pos(), QPoint(Px(2000), Px(1110)));
    EXPECT_EQ(m->chkSavePass->pos(), QPoint(Px(1800), Px(1170)));
    // The server-address buttons take the login buttons' places.
    EXPECT_EQ(m->imgChangeTcp->geometry(), m->imgConnect->geometry());
    EXPECT_EQ(m->imgIPCancel->geometry(), m->imgLoginCancel->geometry());
    EXPECT_FALSE(m->picNewCharacter->Picture().isNull());
    EXPECT_EQ(m->picNewCharacter->size(), m->picNewCharacter->Picture().size());
    EXPECT_EQ(m->cmbStartTown->currentText(), "Main");
}

TEST_F(SkinMenuTest, PasswordSavedElsewhereLeavesTheBoxEmptyAndUnticked)
{
    // Three settings that give no password: one encrypted with another key than this machine's
    // serial, a short text that Encrypt did not make here, and an empty one.
    for (const std::string &stored : {ov::Encrypt("12345", "pw12345"), std::string("0A1B"), std::string()}) {
        ov::PutSetting("Password", stored);
        ov::frmMenu()->chkSavePass->setChecked(false);
        ov::LoadSkin();
        EXPECT_EQ(ov::LoginPassword, "") << stored;
        EXPECT_EQ(ov::frmMenu()->txtPassword->toPlainText(), "");
        EXPECT_FALSE(ov::frmMenu()->chkSavePass->isChecked());
    }
}

TEST_F(SkinMenuTest, ButtonsWithoutKeysTakeTheLoginButtonsPlaces)
{
    // Empties eight keys, the four of each button. The first button then has to take the place of
    // imgLoginCancel, the second that of imgConnect.
    for (const char *prefix : {"NewAccountCancel", "DeleteAccountSend"})
        for (const char *part : {"Top", "Left", "Height", "Width"})
            Set("Menu", std::string(prefix) + part, "");
    // Moves the login button itself, so the fall-back is seen to follow the skin's value and not a
    // fixed place.
    Set("Menu", "CancelLeft", "3000");
    ov::LoadSkin();
    EXPECT_TRUE(app.messages.empty());
    ov::FrmMenu *m = ov::frmMenu();
    EXPECT_EQ(m->imgNewCancel->geometry(), m->imgLoginCancel->geometry());
    EXPECT_EQ(m->imgLoginCancel->x(), Px(3000));
    EXPECT_EQ(m->imgDeleteAccount->geometry(), m->imgConnect->geometry());
    EXPECT_EQ(m->imgTrainCancel->width(), m->imgLoginCancel->width());
}

TEST_F(SkinMenuTest, SwitchesHideOnlyAtOne)
{
    Set("Menu", "HideClasses", "1");
    Set("Menu", "HideStatDesc", "1");
    // A number other than 1 is accepted without a message and leaves the labels showing.
    Set("Menu", "HideVitals", "2");
    ov::LoadSkin();
    EXPECT_TRUE(app.messages.empty());
    ov::FrmMenu *m = ov::frmMenu();
    EXPECT_TRUE(m->cmbClass->isHidden());
    EXPECT_FALSE(m->cmbClass->isEnabled());
    EXPECT_TRUE(m->lblSTR2->isHidden());
    EXPECT_FALSE(m->lblSTR->isHidden());
    EXPECT_FALSE(m->lblHP->isHidden());
    EXPECT_FALSE(m->optGender[0]->isHidden());
}

TEST_F(SkinMenuTest, FailuresStopTheMenuSkinAtTheirStep)
{
    WithoutAwake();
    struct Case {
        const char *section, *key, *value;
        const char *message;
    };
    // Each case spoils one key: an emptied size or place, a switch that is no number, or a colour
    // with two parts instead of three.
    const Case cases[] = {
        {"Menu", "SendWidth", "", "Skin Error (1374)"},
        {"Menu", "HideGenders", "yes", "Skin Error (1547)"},
        {"Menu", "CharSelectionColor", "255,0", "Skin Error (1628)"},
        {"Menu", "CreditsTop", "", "Skin Error (1582)"},
        {"Menu", "DeleteAccountCancelLeft", "", "Skin Error (1398)"},
    };
    for (const Case &c : cases) {
        // Draws the skins afresh so that the key spoilt by the case before is whole again. This
        // brings the Awake folder back too, so it has to be removed once more.
        mkmedia::DrawSkins(QString::fromStdString(app.Path()));
        WithoutAwake();
        Set(c.section, c.key, c.value);
        app.messages.clear();
        ov::LoadSkin();
        // The whole list is compared, so a load that went on after the first failure and told of a
        // second one would fail here.
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.message}) << c.key;
    }
}

TEST_F(SkinMenuTest, StatusLineAndHighlightColourFollowTheirKeys)
{
    Set("SendGetData", "StatusTop", "300");
    Set("SendGetData", "StatusLeft", "45");
    Set("SendGetData", "StatusHeight", "450");
    Set("SendGetData", "StatusWidth", "4500");
    Set("Menu", "CharSelectionColor", "255,0,0");
    ov::LoadSkin();
    // QRect takes left, top, width, height, an order unlike that of the keys above: 3, 20, 300 and
    // 30 pixels.
    EXPECT_EQ(ov::frmSendGetData()->lblStatus->geometry(), QRect(Px(45), Px(300), Px(4500), Px(450)));
    EXPECT_EQ(ov::frmMenu()->shpCharSelect->borderColor, QColor(255, 0, 0));
}

TEST_F(SkinMenuTest, CharacterListMovesToTheSkinsColumnAndDownByItsOffset)
{
    ov::FrmMenu *m = ov::frmMenu();
    // The rows move down by the offset at every load: measure from where they are.
    std::array<int, 3> nameTops, strengthTops, spriteTops;
    // The tops of the three areas are kept because, unlike the rows, they must not move with the
    // offset.
    std::array<int, 3> areaTops = {m->imgChar1->y(), m->imgChar2->y(), m->imgChar3->y()};
    for (size_t k = 0; k < 3; ++k) {
        nameTops[k] = m->lblCharName[k]->y();
        strengthTops[k] = m->lblCharacterStrength[k]->y();
        spriteTops[k] = m->lblSprite[k]->y();
    }
    const int spriteLeft = m->lblSprite[0]->x();
    Set("Menu", "CharSelectionLeft", "1000");
    Set("Menu", "CharSelectionTop", "100");
    ov::LoadSkin();
    EXPECT_TRUE(app.messages.empty());
    // The offset is added in twips before rounding. 100 twips are 6.67 pixels, so adding a rounded
    // offset to the old top could end a pixel away.
    const auto down = [](int px) { return ov::TwipsToPixels(ov::PixelsToTwips(px) + 100); };
    const int left = Px(1000);
    // Starts from the column's left edge already rounded to pixels, then adds the distance in
    // twips: 1710 is 114 pixels, 2790 is 186.
    const auto right = [left](double by) { return ov::TwipsToPixels(ov::PixelsToTwips(left) + by); };
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(m->lblCharName[k]->pos(), QPoint(left, down(nameTops[k]))) << k;
        EXPECT_EQ(m->lblCharNameBG[k]->x(), left);
        EXPECT_EQ(m->lblCharacterStrength[k]->pos(), QPoint(right(1710), down(strengthTops[k])));
        EXPECT_EQ(m->lblCharacterSpeed[k]->x(), right(2790));
        EXPECT_EQ(m->lblSprite[k]->pos(), QPoint(spriteLeft, down(spriteTops[k])));
    }
    EXPECT_EQ(m->imgChar1->pos(), QPoint(left, areaTops[0]));
    EXPECT_EQ(m->imgChar3->pos(), QPoint(left, areaTops[2]));
    // The highlight stands 120 twips, or 8 pixels, left of the column, and its top stays at 730
    // whatever the offset.
    EXPECT_EQ(m->shpCharSelect->pos(), QPoint(ov::TwipsToPixels(ov::PixelsToTwips(left) - 120), Px(730)));
}

} // namespace
