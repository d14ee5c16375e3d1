// The demo account's staff level and its user group.
#include "testpeer/world_staff.h"

namespace ovpeer {
namespace {

// Gathers granted rights in one shared set, read by HasStaffRight for each check and by
// StaffGroupFields for the client's record. A later grant therefore counts at once for checks,
// while a record already sent stays as it was.
constexpr int kUpdateUserGroup = 207;
constexpr int kGroupBytes = 54;
constexpr int kNameColorByte = 39; // between rights 38 and 39

} // namespace

void GrantStaffRight(World &w, int right)
{
    w.Shared<WorldStaff>().rights.insert(right);
}

bool HasStaffRight(World &w, const WorldSession &s, int right)
{
    return s.inGame && s.access >= kStaffLevel && w.Shared<WorldStaff>().rights.count(right) != 0;
}

std::vector<std::string> StaffGroupFields(World &w)
{
    const WorldStaff &staff = w.Shared<WorldStaff>();
    std::vector<std::string> f = {std::to_string(kStaffLevel), staff.name};
    for (int byte = 0; byte < kGroupBytes; ++byte) {
        if (byte == kNameColorByte) {
            f.push_back(std::to_string(kStaffNameColor));
            continue;
        }
        // The colour byte pushes the later rights up by one: byte 38 is right 38, byte 40 is right
        // 39, and byte 53 is right 52.
        const int right = byte < kNameColorByte ? byte : byte - 1;
        f.push_back(staff.rights.count(right) ? "1" : "0");
    }
    return f;
}

void AttachWorldStaff(World &w)
{
    w.OnEnterGame([](World &world, WorldSession &s) {
        if (WorldKey(s.account) != "demo")
            return;
        s.access = kStaffLevel;
        s.Send(CodeText(kUpdateUserGroup), StaffGroupFields(world));
    });
}

} // namespace ovpeer
