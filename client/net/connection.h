// The client's one connection to the game server: set-up from data.ini, connect
// with a time-out, send, and the receive buffer that cuts packets for the dispatcher.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ov {

struct RouteTable;

// Longest wait for a connection.
inline constexpr int kConnectTimeoutMs = 3000;
// Most bytes the receive buffer holds without a terminator before the
// connection is given up as broken: more than the largest message a server
// sends (a big server script, a list of 32,767 record names).
inline constexpr size_t kMaxPendingBytes = 16 * 1024 * 1024;
// Error number logged when that happens (no buffer space).
inline constexpr int32_t errReceiveOverflow = 10055;

// Fills the code table, empties the receive buffer and takes the server's
// address from data.ini (IP, Port). Does not connect.
void TcpInit();

// Connects unless connected, waiting at most 3000 ms while events run.
bool ConnectToServer();

bool IsConnected();

// The socket's state number (0 closed ... 7 connected ... 9 error).
int SocketState();

// Sends one finished packet and lets pending events run; dropped silently
// while not connected.
void SendData(std::string_view packet);

// Tests and tools: while a tap is set, SendData hands every packet to it
// instead of the socket (connected or not, and without letting events run).
void SetSendTap(std::function<void(std::string_view packet)> tap);

// Closes the socket and drops the server's questions that wait (core/server_boxes.h);
// the receive buffer stays as it is.
void CloseConnection();

// Reads what has arrived on the socket and handles every complete packet.
void IncomingData(int64_t bytesTotal);

// The socket's data-arrival event goes to this handler (the game window's);
// without one it goes straight to IncomingData.
void SetDataArrivalHandler(std::function<void(int64_t bytesTotal)> handler);

// What IncomingData does with the bytes it read: appends them to the receive
// buffer, then takes each complete packet out of the buffer before handing it
// to the dispatcher, so that a nested call (a handler that lets events run)
// handles later packets once each and in order.
void ReceiveBytes(std::string_view bytes);

// Hands on the whole packets that wait in the buffer behind a handler that
// has not returned. The in-game message runs the frame loop inside its
// handler: packets that came in the same read after it would otherwise wait
// for a later arrival, which never comes while the server waits for the
// client's answer to one of them (the map it asked for). The frame loop calls
// this on every pass.
void HandleWaitingPackets();

// Runs work at the end of the receive pass it is asked in (at once outside a
// pass). Work asked again under the same key in the same pass replaces the
// earlier: a burst of messages that each redo one costly thing (a list of
// 32,767 records) does it once, for the last of them.
void AtReceivePassEnd(const void *key, std::function<void()> work);

// Bytes in the receive buffer that do not yet end a packet.
size_t PendingBytes();

// The dispatcher that IncomingData hands each packet to (packet without END,
// never empty). The packet has already been taken out of the buffer, but the
// text it views lives there: a dispatcher copies it before it lets events run.
// The packet handlers install theirs at start-up.
using PacketDispatcher = std::function<void(std::string_view packet)>;
void SetPacketDispatcher(PacketDispatcher dispatcher);
// Or a table of handlers: each packet is then cut into its Fields in the pass
// that finds its end and dispatched through the table (what Dispatch does).
// Setting one clears the other; null clears both.
void SetPacketRoutes(const RouteTable *routes);

// Whether a player slot is in use: its name holds more than blanks.
bool IsPlaying(int32_t index);

} // namespace ov
