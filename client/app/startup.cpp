// The program's start, step by step. A failing step stops the start-up there;
// the user is then told, and left with the title window as a way out.
#include "app/startup.h"

#include "core/clear_records.h"
#include "core/player_records.h"
#include "core/database.h"
#include "core/editor_flags.h"
#include "core/error_report.h"
#include "core/game_life.h"
#include "core/globals.h"
#include "core/settings.h"
#include "core/tables.h"
#include "app/game_loop.h"
#include "gameplay/window_shell.h"
#include "handlers/handle_data.h"
#include "net/connection.h"
#include "net/fields.h"
#include "menus/frm_main_menu.h"
#include "menus/menu_accounts.h"
#include "menus/frm_options.h"
#include "menus/options_settings.h"
#include "menus/frm_send_get_data.h"
#include "platform/app_path.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/twips.h"
#include "render/play_sound.h"
#include "skin/skin_loader.h"

#include <QGuiApplication>
#include <QScreen>


namespace ov {

// Main hands RunSteps to RunStartupSteps, which turns whatever a step throws into one call of
// StartupFailed with a number and a text. The steps return nothing to each other: they leave
// results in globals, settings and windows, so their order in RunSteps matters. The game name, for
// one, is settled before the check of this table, whose messages quote it. A missing file does not
// take the error path but ends the program through GameDestroy.
const std::array<RequiredFile, 11> kRequiredFiles = {{
    {"GFX/Spells.bmp", " could not locate your spells.bmp file. ", false},
    {"GFX/Items.bmp", " could not locate your items.bmp file. ", false},
    {"GFX/Emoticons.bmp", " could not locate your emoticons.bmp file. ", false},
    {"GFX/Arrows.bmp", " could not locate your arrows.bmp file. ", false},
    {"GFX/Effects.bmp", " could not locate your effects.bmp file. ", false},
    {"GFX/Weather.bmp", " could not locate your weather.bmp file. ", false},
    {"GFX/Sprites/info.ini", " could not locate your sprite information (info.ini) file. ", false},
    {"GFX/Tiles/info.ini", " could not locate your tile information (info.ini) file. ", false},
    {"GFX/heads.bmp",
     " could not locate your heads.bmp file. You must disable the 3 layer sprites or include the graphic file in "
     "the GFX folder. ",
     true},
    {"GFX/bodys.bmp",
     " could not locate your bodys.bmp file. You must disable the 3 layer sprites or include the graphic file in "
     "the GFX folder. ",
     true},
    {"GFX/legs.bmp",
     " could not locate your legs.bmp file. You must disable the 3 layer sprites or include the graphic file in "
     "the GFX folder. ",
     true},
}};

namespace {

// A start-up step failed with this error.
struct StartupError {
    int32_t number;
    // StartupFailed compares this text as well as the number, so the wording "Type mismatch" has
    // to stay the same at the throw and there.
    std::string description;
};

// The sound library starts only when a music type is configured.
void StartSound()
{
    MusicExtension = GetSetting("MusicExtension");
    SoundEnabled = false;
    if (MusicExtension.empty())
        return;
    SoundEnabled = true;
    std::string error;
    if (!SoundStart(error)) {
        SoundEnabled = false;
        // NoSound remembers that the user was told: the first failure writes "1", and later
        // failures stay quiet while it is set. The library is still tried at each start.
        if (Val(GetSetting("NoSound")) != 1) {
            MsgBox("An error occured initializing fmod!  Sound will not play!\r\n" + error, vbOKOnly, GameName);
            PutSetting("NoSound", "1");
        }
    }
    SoundSetVolume(kAllChannels, 0);
}

// Goes by the file's ending alone; a name with any other ending is passed over without a message.
void StartMenuMusic()
{
    const std::string music = GetSetting("MenuMusic");
    if (music.empty())
        return;
    if (EndsWith(music, ".mid") || EndsWith(music, ".midi"))
        PlaySound(music);
    else if (EndsWith(music, ".mp3"))
        MsgBox("Mp3's not supported for menu music.", vbOKOnly, kProgramTitle);
}

void CheckRequiredFiles()
{
    // With any PlayerFormat but 2, the heads, bodys and legs rows are skipped and eight of the
    // eleven files are checked.
    const bool threeLayers = Val(GetSetting("PlayerFormat")) == 2;
    for (const RequiredFile &f : kRequiredFiles) {
        if (f.threeLayerOnly && !threeLayers)
            continue;
        if (!FileExist(f.file)) {
            MsgBox(MissingFileMessage(f), vbOKOnly, GameName);
            GameDestroy();
        }
    }
}

void MakeWorkingFolders()
{
    for (const char *name : {"maps", "sfx", "gfx", "screenshots"}) {
        // The lookup ignores letter case, so an existing "Maps" counts.
        if (IsFolder(AppFile(name)))
            continue;
        // A folder that cannot be made ends the start-up here, before the options are loaded and
        // the connection is prepared.
        if (!MakeFolder(AppPath() + "/" + name))
            throw StartupError{errFileAccess, "Path/File access error"};
    }
}

// One check box from the leading number of its setting.
void LoadCheck(QCheckBox *box, const char *key)
{
    SetCheckValue(box, Val(GetSetting(key)));
}

void LoadOptions()
{
    FrmOptions *o = frmOptions();
    LoadCheck(o->chkDisableNight, "DisableNight");
    LoadCheck(o->chkDisableAutorun, "DisableAutorun");
    LoadCheck(o->chkMusic, "Music");
    LoadCheck(o->chkSFX, "SFX");
    LoadCheck(o->chkChatBubble, "ChatBubble");
    LoadCheck(o->chkNpcName, "NpcName");
    LoadCheck(o->chkHPBar, "HPBar");
    LoadCheck(o->chkShowFps, "FPS");
    LoadCheck(o->chkVisualInv, "VisInv");
    LoadCheck(o->chkWinMax, "Maximize");
    LoadCheck(o->chkPMWindow, "PMWindow");
    LoadCheck(o->chkPlayerNames, "PlayerNames");
    LoadCheck(o->chkLogChat, "LogChat");
    LoadCheck(o->chkTimestamps, "ChatTimestamps");
    LoadCheck(o->chkWASD, "WASD");

    // Written back before the slider reads it, so a stored 0, or text with no leading number,
    // becomes 100 at the next start.
    if (Val(GetSetting("Volume")) < 1)
        PutSetting("Volume", "100");
    SetScrollValue(o->scrlVolume, Val(GetSetting("Volume")));
    // Taken from the slider, not the setting, so the label shows the value the slider really
    // holds.
    o->lblVolume->setText(QString::number(o->scrlVolume->value()));

    // FPSLock is one byte, 0 to 255. When the conversion gives nothing, the start-up stops with
    // error 6 and the later steps, TcpInit among them, do not run.
    auto lock = LenientTo<uint8_t>(GetSetting("FPSLock"));
    if (!lock)
        throw StartupError{6, "Overflow"};
    FPSLock = *lock;
    // Only 1 to 8 have a knob position. Another value, such as 0 or 9, is still kept in FPSLock,
    // but the knob stays where it was.
    if (FPSLock >= 1 && FPSLock <= 8)
        SetLeft(o->imgRenderValue, RenderKnobLeft(FPSLock), Scale::Twips);

    // Unlike LoadCheck, these two pass only positive numbers on: a stored -1 unchecks the box.
    for (auto [box, key] : {std::pair{o->chkItemDescriptions, "ItemDesc"}, std::pair{o->chkBlockPMs, "BlockPMs"}}) {
        const double v = Val(GetSetting(key));
        if (v > 0)
            SetCheckValue(box, v);
        else
            box->setCheckState(Qt::Unchecked);
    }
}

void ShowTitleWindow()
{
    FrmMainMenu *title = frmMainMenu();
    // The difference of the two centres is the top left corner: a 640 x 480 window in a 1920 x
    // 1040 area at 0,0 gives 959 - 319 = 640 and 519 - 239 = 280. With no screen the window is
    // shown unmoved.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        title->move(screen->availableGeometry().center() - title->rect().center());
    title->show();
    title->raise();
    title->activateWindow();
    // A failure before RunSteps shows this window also leads here, so it is hidden only if loaded.
    if (frmSendGetDataLoaded())
        frmSendGetData()->hide();
}

// After a failed step: the report (with its message for the known failures),
// a message for the others, and the title window as the way on or out.
void StartupFailed(int32_t number, const std::string &description)
{
    PutSetting("VisInv", "1");
    ReportError("modGameLogic", "Main", number, description);
    // This pair is what RunSteps throws when LoadEmotes fails. Number and text must both match;
    // otherwise the box below is shown too.
    if (!(number == errTypeMismatch && description == "Type mismatch"))
        MsgBox("The start-up could not be finished (error " + std::to_string(number) + ": " + description +
                   "). Details are in Errors.txt. You can still leave through the title window's Exit.",
               vbOKOnly, GameName.empty() ? std::string(kProgramTitle) : GameName);
    // The failed step may be one the title window depends on, so showing it can fail as well. The
    // program then ends, as no window would be left to leave through.
    try {
        ShowTitleWindow();
    } catch (...) {
        GameDestroy();
    }
}

void RunSteps()
{
    DirectXReady = false;
    AppPath();
    ReadRepairRestartFlag();
    StartSound();
    if (!FileExist("data.ini"))
        WriteFirstStartDefaults();
    WriteVersionKeys();
    StartMenuMusic();
    SettleGameName();
    CheckRequiredFiles();
    LoadSkin();
    FillRememberedLogin(); // also when the skin stopped before the login panel
    frmSendGetData()->show();
    SetStatus("gui");
    MakeWorkingFolders();
    ClearStartState();
    LoadOptions();
    // Handlers, game entry and window hooks are in place before the connection is prepared and
    // before the title window lets the user act.
    InstallPacketHandlers();
    InstallGameEntry();
    InstallGameWindowHooks();
    TcpInit();
    ShowTitleWindow();
    // Going through Val keeps only the leading number, so text after it in the setting is dropped.
    GuildFormat = NumberText(Val(GetSetting("GuildFormat")));
    HPFormat = NumberText(Val(GetSetting("HPFormat")));
    FadeMusic = NumberText(Val(GetSetting("FadeMusic")));
    // Comes last, so when it fails the title window is already up and the other steps are done.
    if (!LoadEmotes())
        throw StartupError{errTypeMismatch, "Type mismatch"};
}

} // namespace

std::string MissingFileMessage(const RequiredFile &f)
{
    // The sentences start and end with a blank to fit between the names: "Ostravale could not
    // locate your items.bmp file. Ostravale will now close."
    return GameName + f.sentence + GameName + " will now close.";
}

void SettleGameName()
{
    const std::string name = GetSetting("GameName");
    // A name of digits only, such as "123", also gives way to the default.
    GameName = HasLetters(name) ? name : "Ostravale";
}

void ClearStartState()
{
    InGame = false;
    GettingMap = true;
    InEditor = false;
    ClearEditorFlags();
    if (Player.IsMade()) // a table not yet made is as fresh as a cleared one
        for (int32_t i = 1; i <= MAX_PLAYERS; ++i)
            ClearPlayer(i);
    ClearTempTile();
}

void RunStartupSteps(const std::function<void()> &steps)
{
    // StartupError is no std::exception: without its own handler it would fall to the last one and
    // lose its number and text.
    try {
        steps();
    } catch (const StartupError &e) {
        StartupFailed(e.number, e.description);
    } catch (const PropertyError &e) {
        StartupFailed(e.number, e.what());
    } catch (const std::exception &e) {
        // Unforeseen: a number the log keeps (5 would be dropped unseen).
        StartupFailed(errInternal, e.what());
    } catch (...) {
        StartupFailed(errInternal, "Unknown failure");
    }
}

void Main()
{
    // Returns normally after a failed step too; the caller gets no sign of it.
    RunStartupSteps(RunSteps);
}

} // namespace ov
