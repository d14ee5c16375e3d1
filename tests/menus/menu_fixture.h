// The account menu in this process: a program folder with the drawn skins, the
// windows laid out by the skin loader, the handlers installed, and the peer
// (with the local world when a test attaches it) as the server. The resend
// timer ticks only when a test calls it, so no test depends on the clock.
#pragma once

#include "support/app_folder.h"

#include "core/database.h"
#include "core/game_life.h"
#include "core/globals.h"
#include "gameplay/frm_ov.h"
#include "handlers/handle_data.h"
#include "menus/frm_main_menu.h"
#include "menus/frm_menu.h"
#include "menus/frm_send_get_data.h"
#include "menus/menu_boxes.h"
#include "menus/menu_state.h"
#include "net/connection.h"
#include "net/packet_codes.h"
#include "platform/msgbox.h"
#include "skin/skin_values.h"
#include "skin/skin_loader.h"
#include "skins.h"
#include "testpeer/peer.h"
#include "testpeer/world.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace menutest {

class MenuFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ending the program inside a test would look like a pass: make it a failure.
        static bool guarded = false;
        if (!guarded) {
            guarded = true;
            ov::AddShutdownStep([] {
                std::fprintf(stderr, "GameDestroy was reached inside a test\n");
                std::abort();
            });
        }
        setenv("OV_UPDATE_SITE", "http://127.0.0.1:9/", 1);
        mkmedia::DrawSkins(QString::fromStdString(app.Path()));
        ASSERT_TRUE(peer.Listen());
        ov::PutSetting("GUIFolder", "Default");
        ov::PutSetting("ServerDown", "The server is down.");
        ov::PutSetting("IP", "127.0.0.1");
        ov::PutSetting("Port", std::to_string(peer.Port()));
        BeforeSkin();
        ov::GameName = "Ostravale";
        ov::LoadSkin();
        ov::TcpInit();
        ov::InstallPacketHandlers();
        ov::frmSendGetData()->tmrResend->setInterval(24 * 3600 * 1000);
        ov::InGame = false;
        ov::EndMenuWait();
        ov::CharSlot = 0;
        for (QWidget *w : {static_cast<QWidget *>(ov::frmMenu()), static_cast<QWidget *>(ov::frmSendGetData()),
                           static_cast<QWidget *>(ov::frmOV())})
            w->hide();
        ov::frmMainMenu()->show();
        app.messages.clear();
    }
    void TearDown() override
    {
        ov::CloseConnection();
        ov::SetPacketDispatcher({});
        ov::EndMenuWait();
        ov::InGame = false;
        ov::frmOV()->hide();
    }

    // data.ini keys a test needs before the skin reads them.
    virtual void BeforeSkin() {}

    // Lets events run until the condition holds (generous: a slow machine only waits longer).
    bool Until(const std::function<bool()> &done, int ms = 60000)
    {
        QDeadlineTimer deadline(ms);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            peer.Wait(5);
        }
        return true;
    }
    bool Said(const std::string &prompt) const
    {
        for (const auto &m : app.messages)
            if (m.prompt == prompt)
                return true;
        return false;
    }
    std::string LastPrompt() const { return app.messages.empty() ? std::string() : app.messages.back().prompt; }
    // Packets of a code the client has sent so far.
    size_t Sent(const std::string &code) const
    {
        size_t n = 0;
        for (const auto &p : peer.Received())
            n += p.code == code;
        return n;
    }
    static bool Shown(QWidget *w) { return w->isVisible(); }

    ovtest::AppFolder app;
    ovpeer::Peer peer;
};

} // namespace menutest
