// The local world's map editing and map report.
#include "testpeer/world_mapedit.h"

#include "testpeer/world_store.h"

#include <QDate>

namespace ovpeer {
namespace {

// The enum is unscoped, so each name converts to the int that CodeText takes and fits the int loop
// in AttachWorldMapEdit.
enum Code : int {
    kWarpTo = 24,
    kMapData = 30,
    kMapReport = 35,
    kRequestEditMap = 43,
    kOpenMaps = 48,
    kCheckForMap = 181,
    kMapReportLine = 184,
    kMapReportDone = 185,
    kEditMap = 201,
};

constexpr size_t kMapFields = 3294;

std::string S(long v)
{
    return std::to_string(v);
}

// Everyone on the map is told of its new revision; each asks for it.
void AnnounceMap(World &w, const WorldState &map)
{
    for (WorldSession *s : w.PlayingOn(kWorldMapNum))
        s->Send(CodeText(kCheckForMap), {S(kWorldMapNum), S(map.revision), "1"});
}

void SendReport(WorldSession &s, const WorldState &map)
{
    s.Send(CodeText(kMapReport));
    // Field 1 is the map's name. While no map is saved, savedMap is empty and must not be indexed,
    // so a fixed name is reported.
    s.Send(CodeText(kMapReportLine), {S(kWorldMapNum), map.savedMap.empty() ? "Green Hollow" : map.savedMap[1]});
    s.Send(CodeText(kMapReportDone));
}

} // namespace

bool TakeUploadedMap(WorldState &map, const std::vector<std::string> &fields)
{
    // A longer message passes and the copy drops its extra fields; a shorter one, or one for
    // another map number, leaves the map untouched.
    if (fields.size() < kMapFields || fields[0] != S(kWorldMapNum))
        return false;
    map.savedMap.assign(fields.begin(), fields.begin() + kMapFields);
    map.revision += 1;
    // Field 2 still holds what the client sent, so it is overwritten once the count has gone up:
    // after revision 7 the saved map says 8, the number AnnounceMap then sends.
    map.savedMap[2] = S(map.revision);
    return true;
}

void AttachWorldMapEdit(World &road, WorldState &map)
{
    for (int right : {kRightMapEditor, kRightWarpTo, kRightMapReport, kRightSpawnItems})
        GrantStaffRight(road, right);
    road.On(CodeText(kRequestEditMap), [](World &w, WorldSession &s, const Packet &p) {
        if (!HasStaffRight(w, s, kRightMapEditor) || p.fields.empty() || p.fields[0] != S(s.map))
            return;
        const WorldMapEdits &edits = w.Shared<WorldMapEdits>();
        s.Send(CodeText(kEditMap), {edits.editor, edits.date});
    });
    road.On(CodeText(kMapData), [&map](World &w, WorldSession &s, const Packet &p) {
        // TakeUploadedMap must stay last because it changes the map: the short-circuit keeps an
        // upload without the right, or from another map, from reaching it.
        if (!HasStaffRight(w, s, kRightMapEditor) || s.map != kWorldMapNum || !TakeUploadedMap(map, p.fields))
            return;
        WorldMapEdits &edits = w.Shared<WorldMapEdits>();
        edits.editor = s.name;
        edits.date = QDate::currentDate().toString("M/d/yyyy").toStdString();
        MarkWorldStoreChanged(w);
        w.Log(s.name + " saved " + map.savedMap[1] + " as revision " + S(map.revision));
        AnnounceMap(w, map);
    });
    for (int code : {kMapReport, kOpenMaps})
        road.On(CodeText(code), [&map](World &w, WorldSession &s, const Packet &) {
            if (HasStaffRight(w, s, kRightMapReport))
                SendReport(s, map);
        });
    // The world has one map: a warp to it is a visit of it again.
    road.On(CodeText(kWarpTo), [&map](World &w, WorldSession &s, const Packet &p) {
        // A warp to any other number gets no answer here.
        if (HasStaffRight(w, s, kRightWarpTo) && !p.fields.empty() && p.fields[0] == S(kWorldMapNum))
            s.Send(CodeText(kCheckForMap), {S(kWorldMapNum), S(map.revision), "1"});
    });
}

} // namespace ovpeer
