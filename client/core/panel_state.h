// What the main window's panels show that the other tables do not hold: the
// numbers and texts as the server last sent them. A handler stores here (and
// into the player record), then calls its panel's refresh function
// (panels/panel_refresh.h), which reads these and sets the controls.
#pragma once

#include <cstdint>
#include <string>

namespace ov {

// ==== Filled by the handlers after login; empty (nothing shown) at start ====

// The statistics panel (GetStats). The four statistics show with the own
// record's buffs.
struct StatsShownRec {
    bool Received = false; // the first GetStats has arrived
    double Level = 0, STR = 0, DEF = 0, MAGI = 0, SPEED = 0, PK = 0, Points = 0, Crit = 0, Block = 0;
};
extern StatsShownRec StatsShown;

// The experience display: "exp/next" with the percentage as its tip (ExpInfo,
// PlayerExp), and the experience still needed (ExpInfo, GetStats).
struct ExperienceShownRec {
    bool CaptionReceived = false;
    std::string ExpText, NextText; // as the caption shows them
    bool ShareReceived = false;
    double Exp = 0, Next = 0; // for the percentage
    bool ToNextReceived = false;
    double ToNext = 0;
};
extern ExperienceShownRec ExperienceShown;

// The target display (Target): the name and the hit-points text.
struct TargetShownRec {
    std::string Name;
    std::string HitPoints; // "hp/max", "1/1" or "Immortal"; kept when a message has none
};
extern TargetShownRec TargetShown;

// The staff's statistics window (StatsEditor): one player's record as sent.
struct PlayerStatsEditRec {
    std::string Name, Guild, IP, Password, Serial, GuildAcronym;
    double Level = 0, Exp = 0, PK = 0, STR = 0, DEF = 0, SPEED = 0, MAGI = 0, Points = 0, GuildAccess = 0;
    int32_t ClassIndex = 0; // the row of the class list
};
extern PlayerStatsEditRec PlayerStatsEdit;

// The spell list's pending selection: the list position (from 0) to select
// when the list is next rebuilt; set by the panel's Up and Down commands; 0
// when nothing is pending.
extern int32_t MovedSpellIndex;

} // namespace ov
