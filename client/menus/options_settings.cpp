// Storing and restoring the options, and the frame-rate bar.
#include "menus/options_settings.h"

#include "core/database.h"
#include "core/globals.h"
#include "core/input_flags.h"
#include "gameplay/frm_ov.h"
#include "menus/frm_options.h"
#include "net/requests_player.h"
#include "platform/numbers.h"
#include "render/sound_music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace ov {
namespace {

constexpr std::array<int, 8> kKnobLeft = {120, 360, 720, 960, 1320, 1560, 1920, 2160};
constexpr int kBandWidth = 75; // each band of the bar starts 300 twips after the last
constexpr int kDefaultFrameRate = 4;

// The tab colours: the page shown, the page behind.
const QColor kTabShown(0x80, 0x80, 0x80);
const QColor kTabBehind(0x40, 0x40, 0x40);

struct BoxKey {
    QCheckBox *FrmOptions::*box;
    const char *key;
};

// The boxes Cancel reads back as plain numbers, in the order it reads them.
constexpr BoxKey kPlainBoxes[] = {
    {&FrmOptions::chkDisableNight, "DisableNight"}, {&FrmOptions::chkDisableAutorun, "DisableAutorun"},
    {&FrmOptions::chkMusic, "Music"},               {&FrmOptions::chkSFX, "SFX"},
    {&FrmOptions::chkChatBubble, "ChatBubble"},     {&FrmOptions::chkNpcName, "NpcName"},
    {&FrmOptions::chkHPBar, "HPBar"},               {&FrmOptions::chkShowFps, "FPS"},
    {&FrmOptions::chkVisualInv, "VisInv"},          {&FrmOptions::chkWinMax, "Maximize"},
    {&FrmOptions::chkPMWindow, "PMWindow"},         {&FrmOptions::chkPlayerNames, "PlayerNames"},
    {&FrmOptions::chkLogChat, "LogChat"},           {&FrmOptions::chkTimestamps, "ChatTimestamps"},
    {&FrmOptions::chkWASD, "WASD"}};

// The boxes that hold 0 unless the stored number is above 0.
constexpr BoxKey kPositiveBoxes[] = {{&FrmOptions::chkItemDescriptions, "ItemDesc"},
                                     {&FrmOptions::chkBlockPMs, "BlockPMs"}};

// A stored number brought into [low, high] and rounded as the controls round.
int Fitted(double v, int low, int high)
{
    if (std::isnan(v))
        return low;
    return *RoundToFit<int>(std::clamp(v, double(low), double(high)));
}


} // namespace

int RenderKnobLeft(int setting)
{
    return kKnobLeft.at(setting - 1);
}

int FrameRateOfBarPress(double x)
{
    for (int setting = 1; setting <= 7; ++setting) {
        const int start = (setting - 1) * 300;
        if (x >= start && x <= start + kBandWidth)
            return setting;
    }
    return x >= 2100 ? 8 : 0;
}

int FrameRateOfKnobPress(double x)
{
    for (int setting = 1; setting <= 8; ++setting)
        if (x == kKnobLeft[setting - 1])
            return setting;
    return 0;
}

void SetFrameRate(int setting)
{
    FPSLock = static_cast<uint8_t>(setting);
    SetLeft(frmOptions()->imgRenderValue, RenderKnobLeft(setting), Scale::Twips);
}

void ResetFrameRate()
{
    SetFrameRate(kDefaultFrameRate);
}

void ShowOptionsPage(int index)
{
    FrmOptions *o = frmOptions();
    const int shown = index == 0 ? 0 : 1;
    for (int page = 0; page < 2; ++page) {
        SetBackColor(o->lblOptions[page], page == shown ? kTabShown : kTabBehind);
        o->picOptions[page]->setVisible(page == shown);
    }
}

void OptionsOk()
{
    FrmOptions *o = frmOptions();
    // The keys in their order and spellings, written in one go: the send
    // below lets events run, and they never see half the settings stored.
    const std::pair<const char *, std::string> settings[] = {
        {"BlockPMS", Str(CheckValue(o->chkBlockPMs))},
        {"ItemDesc", Str(CheckValue(o->chkItemDescriptions))},
        {"HpBar", Str(CheckValue(o->chkHPBar))},
        {"Music", Str(CheckValue(o->chkMusic))},
        {"DisableNight", Str(CheckValue(o->chkDisableNight))},
        {"DisableAutorun", Str(CheckValue(o->chkDisableAutorun))},
        {"ChatBubble", Str(CheckValue(o->chkChatBubble))},
        {"NpcName", Str(CheckValue(o->chkNpcName))},
        {"PMWindow", Str(CheckValue(o->chkPMWindow))},
        {"SFX", Str(CheckValue(o->chkSFX))},
        {"FPS", Str(CheckValue(o->chkShowFps))},
        {"VisInv", Str(CheckValue(o->chkVisualInv))},
        {"Maximize", Str(CheckValue(o->chkWinMax))},
        {"LogChat", Str(CheckValue(o->chkLogChat))},
        {"PlayerNames", Str(CheckValue(o->chkPlayerNames))},
        {"FPSLock", Str(FPSLock)},
        {"Volume", Str(o->scrlVolume->value())},
        {"ChatTimestamps", Str(CheckValue(o->chkTimestamps))},
        {"WASD", Str(CheckValue(o->chkWASD))},
    };
    std::vector<KeyValue> pairs;
    for (const auto &[key, value] : settings)
        pairs.emplace_back(key, value);
    PutVars(DataIni(), kSettings, pairs);
    SendBlockPMs(CheckValue(o->chkBlockPMs));
    if (IsTicked(o->chkDisableAutorun))
        ShiftDown = false;
    if (CheckValue(o->chkMusic) == 0)
        StopSong();
    // A game window not made yet takes the setting when it is made.
    if (CheckValue(o->chkWASD) == 0 && frmOVLoaded())
        frmOV()->txtMSG->setEnabled(true);
    o->hide();
}

void OptionsCancel()
{
    FrmOptions *o = frmOptions();
    for (const BoxKey &b : kPlainBoxes)
        SetCheckValue(o->*b.box, Fitted(Val(GetSetting(b.key)), 0, 2));
    for (const BoxKey &b : kPositiveBoxes) {
        const double v = Val(GetSetting(b.key));
        SetCheckValue(o->*b.box, v > 0 ? Fitted(v, 0, 2) : 0);
    }
    const std::string lock = GetSetting("FPSLock");
    FPSLock = static_cast<uint8_t>(Fitted(Val(lock), 0, 255));
    if (lock.size() == 1 && lock[0] >= '1' && lock[0] <= '8')
        SetFrameRate(lock[0] - '0');
    SetScrollValue(o->scrlVolume, Fitted(Val(GetSetting("Volume")), 1, 255));
    o->hide();
}

} // namespace ov
