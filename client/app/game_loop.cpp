// The frame loop and the steps of a pass around the frame's composition.
#include "app/game_loop.h"

#include "core/game_life.h"
#include "core/globals.h"
#include "core/guard.h"
#include "core/input_flags.h"
#include "core/movement_smoothing.h"
#include "core/play_state.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "gameplay/game_init.h"
#include "gameplay/movement.h"
#include "mapeditor/editor_state.h"
#include "menus/frm_main_menu.h"
#include "menus/frm_options.h"
#include "net/connection.h"
#include "panels/panel_refresh.h"
#include "platform/events.h"
#include "platform/key_state.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "platform/tick.h"
#include "platform/ui/window_utils.h"
#include "render/game_font.h"
#include "render/map_layers.h"
#include "render/sound_music.h"
#include "render/surfaces.h"
#include "render/weather.h"
#include "skin/skin_values.h"

#include <algorithm>

namespace ov {

LoopState Loop;

namespace {

constexpr const char *kModule = "modGameLogic";
constexpr int64_t kPanelRefreshMs = 500;
constexpr int64_t kMapAnimMs = 250;
constexpr int64_t kSweepMs = 5000;
constexpr int64_t kFpsWindowMs = 1000;
constexpr int kMinimisedSleepMs = 100;

// Whether `interval` ms have passed since `tick`.
bool Due(int64_t tick, int64_t interval, int64_t now)
{
    return tick + interval < now;
}

// Every player in use, on any map, and every NPC slot the map places an NPC
// in slides its step.
void SlideSprites(int64_t now, const std::vector<int32_t> &playing)
{
    for (int32_t i : playing)
        ProcessPlayerMovement(i, now);
    for (int32_t i = 1; i <= MAX_MAP_NPCS; ++i)
        if (Map.Npc[i] > 0)
            ProcessNpcMovement(i, now);
}

void RefreshPanels(int64_t now)
{
    FrmOV *ov = frmOV();
    if (!ov->picInv->isHidden() && Due(Loop.InventoryRefreshTick, kPanelRefreshMs, now)) {
        Loop.InventoryRefreshTick = now;
        RefreshInventoryPanel();
    }
    if (!ov->picEquipment->isHidden() && Due(Loop.EquipmentRefreshTick, kPanelRefreshMs, now)) {
        Loop.EquipmentRefreshTick = now;
        RefreshEquipmentPanel(Loop.TextColor);
    }
}

[[noreturn]] void EndAfterLostConnection()
{
    frmOV()->hide();
    MsgBox("The connection to the server was lost. " + GameName + " will now close.", vbOKOnly, GameName);
    GameDestroy();
}

} // namespace

int32_t ShortestPass(int32_t fpsLock)
{
    switch (fpsLock) {
    case 1: return 50;
    case 2: return 40;
    case 3: return 20;
    case 4: return 10;
    default: return 0;
    }
}

int32_t FrameCapWait(int64_t frameStart, int32_t fpsLock, int64_t now, int32_t refreshMs)
{
    const int32_t shortest = ShortestPass(fpsLock);
    const int64_t length = shortest > 0 ? shortest : refreshMs;
    return static_cast<int32_t>(std::clamp<int64_t>(frameStart + length - now, 1, 1000));
}

void StartGameLoop(int64_t now)
{
    frmOV()->picScreen->setFocus();
    SetFont("Fixedsys", 14);
    Loop = LoopState{};
    Loop.TextColor = SkinTextColor(FontColor);
    Loop.FpsWindowStart = now;
    Loop.RiseTick = now;
    // The title window is not needed again.
    if (frmMainMenuLoaded())
        frmMainMenu()->hide();
    InitWeather();
}

void PollReleasedKeys()
{
    struct Held {
        bool &flag;
        int arrow;
        int letter;
    };
    for (const Held &h :
         {Held{DirUp, vbKeyUp, VirtualKeyOfLetter('W')}, Held{DirDown, vbKeyDown, VirtualKeyOfLetter('S')},
          Held{DirLeft, vbKeyLeft, VirtualKeyOfLetter('A')}, Held{DirRight, vbKeyRight, VirtualKeyOfLetter('D')}})
        if (!IsKeyDown(h.arrow) && !IsKeyDown(h.letter))
            h.flag = false;
    if (!IsKeyDown(vbKeyControl))
        ControlDown = false;
    // With autorun on, running goes on after Shift is let go.
    if (!IsKeyDown(vbKeyShift) && ShiftDown)
        ShiftDown = !IsTicked(frmOptions()->chkDisableAutorun);
}

void PresentFrame()
{
    PictureForm *view = frmOV()->picScreen;
    // The view shows 511 columns of the frame, stretched when a skin resized
    // it; at its own size it paints them straight from the back buffer.
    const QRect shown(0, 0, VIEW_WIDTH - 1, VIEW_HEIGHT);
    if (view->size() == shown.size())
        view->ShowImage(&BackBuffer.Image(), shown);
    else
        view->DrawOnBox(BackBuffer.Image(), shown, view->rect());
}

void CountFrame(int64_t now)
{
    if (now > Loop.FpsWindowStart + kFpsWindowMs) {
        GameFPS = Loop.FrameCount;
        Loop.FpsWindowStart = now;
        Loop.FrameCount = 0;
    } else {
        ++Loop.FrameCount;
    }
}

PassEnd GameLoopPass(int64_t now)
{
    Loop.RiseDue = false;
    Loop.FrameStart = now;
    if (frmOV()->isMinimized()) {
        WeatherFollowClock(now); // no jump when the window comes back
        return PassEnd::Minimised;
    }
    RefreshPanels(now);
    PollReleasedKeys();
    // A lost connection ends the loop after this pass.
    if (!IsConnected())
        InGame = false;
    if (NeedToRestoreSurfaces()) {
        CreateSurfaces();
        return PassEnd::Restart;
    }
    const std::vector<int32_t> playing = PlayingSlots();
    ComposeFrame(now, playing);
    PresentFrame();
    CheckMovement();
    CheckAttack();
    SlideSprites(now, playing);
    if (Due(MapAnimTimer, kMapAnimMs, now)) {
        MapAnim = MapAnim == 0 ? 1 : 0;
        MapAnimTimer = now;
    }
    if (Due(Loop.SweepTick, kSweepMs, now)) {
        Loop.SweepTick = now;
        ReleaseIdleSurfaces(now);
    }
    HandleVolume();
    LoopMidi();
    CountFrame(now);
    return PassEnd::Drawn;
}

void GameLoop()
{
    const bool ended = Guard(kModule, "GameLoop", [] {
        // A pass that had to make the surfaces anew starts the loop over
        // without nesting a further loop.
        bool restart = true;
        while (restart) {
            restart = false;
            StartGameLoop(GetTickCount());
            while (InGame) {
                HandleWaitingPackets();
                const PassEnd end = GameLoopPass(GetTickCount());
                if (end == PassEnd::Restart) {
                    restart = true;
                    break;
                }
                if (end == PassEnd::Minimised)
                    WaitWithEvents(kMinimisedSleepMs);
                else
                    WaitWithEvents(
                        FrameCapWait(Loop.FrameStart, FPSLock, GetTickCount(), RefreshPeriodMs(frmOV())));
                DoEvents();
            }
        }
    });
    if (!ended)
        EndProgram(1);
    EndAfterLostConnection();
}

// ---- Entering the game ----------------------------------------------------------

void InitSurfaces()
{
    if (!CreateSurfaces())
        return;
    GameLoop();
}

void InitDirectX()
{
    if (DirectXReady)
        return;
    DirectXReady = true;
    frmOV()->show();
    InitSurfaces();
}

void InstallGameEntry()
{
    SetDestroyDirectX(DestroyDirectX);
    SetStopSong(StopSong);
    // GameInit rebuilds the caches when InitDirectX returns (the game had
    // already started); the editor's fringe box is not built yet.
    SetGameEntry(InitDirectX, [] { BltCacheMap(EditorHidesFringe()); });
}

} // namespace ov
