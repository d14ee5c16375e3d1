// The connection: socket set-up, connect, send, and the receive loop.
#include "net/connection.h"

#include "core/database.h"
#include "core/error_report.h"
#include "core/globals.h"
#include "core/guard.h"
#include "core/player_accessors.h"
#include "core/server_boxes.h"
#include "core/tables.h"
#include "net/fields.h"
#include "net/packet_codes.h"
#include "net/packet_scan.h"
#include "platform/events.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/socket.h"
#include "platform/tick.h"

#include <cstring>
#include <memory>

namespace ov {
namespace {

constexpr const char *kModule = "modClientTCP";

// ---- Connection state: the socket lives for the program; TcpInit empties the buffer ----
std::unique_ptr<Socket> g_Socket;
PacketDispatcher g_Dispatch;
const RouteTable *g_Routes = nullptr; // instead of g_Dispatch: packets cut as they are found
std::function<void(std::string_view)> g_SendTap;
std::function<void(int64_t)> g_DataArrival;
// The work left for the end of each receive pass under way, innermost last (a
// handler can run the frame loop, which starts passes of its own).
std::vector<std::vector<std::pair<const void *, std::function<void()>>>> g_PassWork;

// The receive buffer: bytes before g_Head are taken; no END lies in
// [g_Head, g_NoEndBefore), so a partial packet is not searched again on every
// arrival; those bytes hold g_SeparatorsBefore separators.
std::string g_Buffer;
size_t g_Head = 0;
size_t g_NoEndBefore = 0;
uint32_t g_SeparatorsBefore = 0;

Socket &TheSocket()
{
    if (!g_Socket) {
        g_Socket = std::make_unique<Socket>();
        g_Socket->OnDataArrival([](int64_t bytesTotal) {
            if (g_DataArrival)
                g_DataArrival(bytesTotal);
            else
                IncomingData(bytesTotal);
        });
        // The server's questions were about the session that has ended: an
        // answer given now, or after the next login, would act on a stale request.
        g_Socket->OnDisconnected(DropServerQuestions);
    }
    return *g_Socket;
}

void EmptyBuffer()
{
    g_Buffer.clear();
    g_Head = 0;
    g_NoEndBefore = 0;
    g_SeparatorsBefore = 0;
}

// Drops the taken bytes once they are a good share of the buffer.
void Compact()
{
    if (g_Head == g_Buffer.size()) {
        EmptyBuffer();
    } else if (g_Head >= 65536 && g_Head * 2 >= g_Buffer.size()) {
        g_Buffer.erase(0, g_Head);
        g_NoEndBefore = g_NoEndBefore > g_Head ? g_NoEndBefore - g_Head : 0;
        g_Head = 0;
    }
}

// Takes the next complete packet out of the buffer, with the number of its
// separators; false when none is complete. The view points into the buffer:
// it holds until the buffer next changes, that is until the next arrival (the
// taken bytes are dropped only then).
bool TakePacket(std::string_view &packet, uint32_t &separators)
{
    size_t from = g_Head;
    separators = 0;
    if (g_NoEndBefore > g_Head) {
        from = g_NoEndBefore;
        separators = g_SeparatorsBefore;
    }
    const size_t end = FindPacketEnd(g_Buffer.data(), g_Buffer.size(), from, separators);
    if (end == g_Buffer.size()) {
        g_NoEndBefore = end;
        g_SeparatorsBefore = separators;
        return false;
    }
    packet = std::string_view(g_Buffer).substr(g_Head, end - g_Head);
    g_Head = end + 1;
    return true;
}

// "IncomingData (" + the code in decimal (nothing when no packet) + ")".
std::string IncomingProcedure(int code)
{
    return "IncomingData (" + (code < 0 ? std::string() : std::to_string(code)) + ")";
}

// The peer sent more than any message holds without ending a packet: nothing
// sound can follow.
void DropOverflowingConnection()
{
    EmptyBuffer();
    CloseConnection();
    ReportError(kModule, IncomingProcedure(-1), errReceiveOverflow,
                "More than " + std::to_string(kMaxPendingBytes / (1024 * 1024)) +
                    " MiB arrived without a packet terminator; the connection was closed");
    ServerMsgBox("The server sent data that the client cannot read. The connection was closed.", vbOKOnly,
                 GameName.empty() ? kProgramTitle : GameName);
}

} // namespace

void TcpInit()
{
    Guard(kModule, "TcpInit", [] {
        InitPacketCodes();
        EmptyBuffer();
        // A box a handler opens runs its own event loop: the packets received
        // behind that handler's are handled inside it, not after it closes.
        SetServerBoxOpening(HandleWaitingPackets);
        Socket &s = TheSocket();
        const std::string ini = DataIni();
        s.SetRemoteHost(GetVar(ini, kSettings, "IP"));
        auto port = StrictTo<int32_t>(GetVar(ini, kSettings, "Port"));
        if (!port)
            throw PacketFailure(errPacketTypeMismatch, "Type mismatch");
        s.SetRemotePort(*port);
    });
}

bool ConnectToServer()
{
    if (IsConnected())
        return true;
    const int64_t start = GetTickCount();
    Socket &s = TheSocket();
    s.Close();
    s.Connect();
    while (!IsConnected() && GetTickCount() - start <= kConnectTimeoutMs)
        WaitUntil([] { return IsConnected(); }, static_cast<int>(kConnectTimeoutMs - (GetTickCount() - start)) + 1);
    return IsConnected();
}

bool IsConnected()
{
    return g_Socket && g_Socket->State() == sckConnected;
}

int SocketState()
{
    return g_Socket ? g_Socket->State() : sckClosed;
}

void SendData(std::string_view packet)
{
    if (g_SendTap) {
        g_SendTap(packet);
        return;
    }
    if (!IsConnected())
        return;
    TheSocket().SendData(packet);
    DoEvents();
}

void SetDataArrivalHandler(std::function<void(int64_t bytesTotal)> handler)
{
    g_DataArrival = std::move(handler);
}

void SetSendTap(std::function<void(std::string_view packet)> tap)
{
    g_SendTap = std::move(tap);
}

void CloseConnection()
{
    if (g_Socket)
        g_Socket->Close();
    DropServerQuestions();
}

void IncomingData(int64_t bytesTotal)
{
    (void)bytesTotal; // everything that has arrived is read, however many bytes the event counted
    if (!g_Socket)
        return;
    const std::string bytes = g_Socket->GetData();
    if (!bytes.empty())
        ReceiveBytes(bytes);
}

void ReceiveBytes(std::string_view bytes)
{
    g_PassWork.emplace_back();
    int code = -1; // the code of the packet being handled, for the error log
    Guard(kModule, [&code] { return IncomingProcedure(code); }, [&] {
        Compact();
        g_Buffer.append(bytes);
        std::string_view packet;
        uint32_t separators = 0;
        while (TakePacket(packet, separators)) {
            if (packet.empty())
                continue;
            code = static_cast<unsigned char>(packet[0]);
            if (g_Routes)
                Dispatch(*g_Routes, Fields(packet, separators));
            else if (g_Dispatch)
                g_Dispatch(packet);
            code = -1;
        }
        if (g_Buffer.size() - g_Head >= kMaxPendingBytes)
            DropOverflowingConnection();
    });
    auto work = std::move(g_PassWork.back());
    g_PassWork.pop_back();
    for (auto &[key, run] : work)
        Guard(kModule, "ReceivePassEnd", run);
}

void AtReceivePassEnd(const void *key, std::function<void()> work)
{
    if (g_PassWork.empty()) {
        work();
        return;
    }
    auto &waiting = g_PassWork.back();
    for (auto &[k, run] : waiting)
        if (k == key) {
            run = std::move(work);
            return;
        }
    waiting.emplace_back(key, std::move(work));
}

void HandleWaitingPackets()
{
    // Only bytes not yet searched for a terminator can hold a whole packet: a
    // partial packet alone costs the frame nothing after its first look.
    if (std::max(g_Head, g_NoEndBefore) < g_Buffer.size())
        ReceiveBytes({});
}

bool IsPlaying(int32_t index)
{
    // Asked for every slot on every frame: the name's bytes are compared in
    // place with a fresh (all blank) name, in one comparison rather than a
    // look at each byte. A slot outside the table goes through the accessor,
    // which reports it.
    if (!Player.Has(index))
        return !GetPlayerName(index).empty();
    static const decltype(PlayerRec::Name) kBlankName;
    return Player[index].Name != kBlankName;
}

size_t PendingBytes()
{
    return g_Buffer.size() - g_Head;
}

void SetPacketDispatcher(PacketDispatcher dispatcher)
{
    g_Dispatch = std::move(dispatcher);
    g_Routes = nullptr;
}

void SetPacketRoutes(const RouteTable *routes)
{
    g_Dispatch = {};
    g_Routes = routes;
}

} // namespace ov
