// The in-game test session.
#include "support/game_session.h"

#include "core/damage_numbers.h"
#include "core/database.h"
#include "core/globals.h"
#include "core/input_flags.h"
#include "core/player_accessors.h"
#include "core/range_report.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "handlers/handle_data.h"
#include "handlers/slot_check.h"
#include "menus/frm_options.h"
#include "net/connection.h"
#include "net/requests_player.h"
#include "platform/events.h"
#include "platform/key_state.h"
#include "platform/tick.h"
#include "skin/skin_values.h"
#include "testpeer/world_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace ovtest {

// Connects the client code to a peer in the same process and takes over its clock, its packet
// dispatch and its sends through hooks. Feed pushes bytes through the real socket and waits until
// the dispatcher has counted the packets, while the client's requests land in sent by way of the
// send tap. ResetGameState runs at both ends of a session, because the tables it resets are
// globals that outlive it. JoinWorld gives up the tap for a world that answers on the peer.
void ResetGameState()
{
    // Only the slots in use: the fuzz targets reset before every input, and
    // most inputs touch a slot or two of the 500.
    static_assert(std::is_trivially_copyable_v<ov::PlayerRec>);
    // Comparing first avoids writing to slots that are already empty. memcmp sees padding bytes
    // too, but a difference there costs only a needless assignment.
    static const ov::PlayerRec emptyPlayer{};
    for (ov::PlayerRec &p : ov::Player)
        if (std::memcmp(&p, &emptyPlayer, sizeof p) != 0)
            p = emptyPlayer;
    for (ov::MapNpcRec &n : ov::MapNpc)
        n = ov::MapNpcRec{};
    for (ov::PlayerDamageRec &d : ov::PlayerDamage)
        d = ov::PlayerDamageRec{};
    for (ov::NpcDamageRec &d : ov::NpcDamage)
        d = ov::NpcDamageRec{};
    ov::Map = ov::MapRec{};
    ov::TempTile.Fill(0);
    ov::ClearInputFlags();
    ov::ClearKeyStates();
    ov::MyText.clear();
    ov::GettingMap = false;
    ov::InEditor = false;
    ov::MyIndex = 1;
    ov::SetPlayerName(1, "Me");
    ov::SetPlayerMap(1, 1);
    ov::SetPlayerX(1, 5);
    ov::SetPlayerY(1, 5);
    ov::ForgetRangeReports();
    ov::ForgetSlotReports();
    ov::LastSaid.clear();
    ov::FrmOptions *o = ov::frmOptions();
    for (QCheckBox *box : {o->chkWASD, o->chkDisableAutorun, o->chkTimestamps, o->chkLogChat})
        box->setCheckState(Qt::Unchecked);
    ov::FrmOV *ov = ov::frmOV();
    ov->txtMSG->setEnabled(true);
    ov->txtMSG->clear();
}

GameSession::GameSession()
{
    ov::SetTickSource([this] { return now; });
    // Listening comes before the settings, which take their port from the peer, and the settings
    // come before the connection is made.
    EXPECT_TRUE(peer.Listen());
    ov::PutSetting("IP", "127.0.0.1");
    ov::PutSetting("Port", std::to_string(peer.Port()));
    ov::TcpInit();
    ov::frmOV(); // its load installs the data arrival, the chat output and the keys
    // The load also starts the window's request for statistics and spells,
    // a second later on the wall clock: on a loaded machine it would fire in
    // the middle of whichever test runs then. The tests drive time by hand
    // and see only the requests they cause.
    ov::frmOV()->tmrRequest->stop();
    ov::InstallPacketHandlers();
    ov::SetPacketDispatcher([this](std::string_view p) {
        // The count goes up only after HandleData returns, so when Feed reports success the
        // packet's effects are already in place.
        ov::HandleData(p);
        handled.emplace_back(p);
        ++handled_;
    });
    EXPECT_TRUE(ov::ConnectToServer());
    EXPECT_TRUE(peer.WaitForClient());
    // Installed once the connection is up, so sent holds nothing from the time before.
    ov::SetSendTap([this](std::string_view p) { sent.emplace_back(p); });
    ResetGameState();
}

GameSession::~GameSession()
{
    // The hooks captured this and must be cleared while the session still exists.
    ov::SetSendTap({});
    ov::CloseConnection();
    ov::SetPacketDispatcher({});
    ov::SetTickSource({});
    ResetGameState();
    // Has to follow ResetGameState, which sets it to 1.
    ov::MyIndex = 0;
}

bool GameSession::Feed(const std::string &bytes, int packets)
{
    // Counts on from the packets handled so far: with 7 handled and 2 expected, the wait ends at
    // 9. Asking for more packets than the bytes hold waits the full 60 seconds and gives false.
    const int target = handled_ + packets;
    peer.SendRaw(bytes);
    return ov::WaitUntil([&] { return handled_ >= target; }, 60000);
}

bool GameSession::Feed(std::string_view code, const std::vector<std::string> &fields)
{
    return Feed(ovpeer::Frame(code, fields), 1);
}

std::vector<ovpeer::Packet> GameSession::Requests() const
{
    std::vector<ovpeer::Packet> out;
    // Cut gets each request without its last byte. The test for an empty string keeps size() - 1
    // from wrapping round to a huge length.
    for (const std::string &s : sent)
        out.push_back(ovpeer::Cut(std::string_view(s).substr(0, s.empty() ? 0 : s.size() - 1)));
    return out;
}

std::string RequestText(const ovpeer::Packet &p)
{
    // The code byte is read as unsigned, so 200 prints as 200 even where char is signed. A code
    // that is not exactly one byte long prints as -1.
    std::string s = std::to_string(p.code.size() == 1 ? static_cast<unsigned char>(p.code[0]) : -1);
    for (const std::string &f : p.fields)
        s += " " + f;
    return s;
}

std::vector<std::string> RequestTexts(const std::vector<ovpeer::Packet> &packets, std::initializer_list<int> codes)
{
    std::vector<std::string> out;
    for (const ovpeer::Packet &p : packets) {
        const int code = p.code.size() == 1 ? static_cast<unsigned char>(p.code[0]) : -1;
        if (codes.size() == 0 || std::find(codes.begin(), codes.end(), code) != codes.end())
            out.push_back(RequestText(p));
    }
    return out;
}

void GameSession::UseSkin(const std::string &skinIni)
{
    app.Write("GUI/Test/skin.ini", skinIni);
    ov::GUIFolder = "Test";
}

ovpeer::WorldSession *JoinWorld(ovpeer::World &road, GameSession &game)
{
    // From here on game.sent gets no new entries.
    ov::SetSendTap({});
    road.Attach(game.peer);
    ovpeer::WorldSession *me = road.SessionOf(game.peer.ClientCount());
    if (me) {
        me->inGame = true;
        me->playerIndex = 1;
        me->map = ovpeer::kWorldMapNum;
    }
    return me;
}

} // namespace ovtest
