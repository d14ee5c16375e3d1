// Builders of the map upload and of the answer to the map check.
#include "net/map_packet.h"

#include "core/player_accessors.h"
#include "core/tables.h"
#include "net/connection.h"
#include "net/packet_codes.h"

namespace ov {

std::string MakeMapPacket(const MapRec &map, int32_t mapNum)
{
    std::string p = StartPacket(PacketCode::MapData);
    p.reserve(MAP_PACKET_FIELDS * 3);
    AddNumber(p, mapNum);
    AddTrimmed(p, map.Name.Raw());
    VisitMapPacketNumbers(map, [&p](const auto &field) { AddNumber(p, field); });
    for (int32_t npc : map.Npc)
        AddNumber(p, npc);
    EndPacket(p, true);
    return p;
}

void SendMap()
{
    SendData(MakeMapPacket(Map, GetPlayerMap(MyIndex)));
}

void SendNeedMap(bool sendMap)
{
    SendPacket(PacketCode::NeedMap, {sendMap ? "yes" : "no"});
}

} // namespace ov
