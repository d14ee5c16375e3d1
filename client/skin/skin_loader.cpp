// LoadSkin's frame: the skin folder and its checks, the [GENERAL] values, the
// order of the stages, and the two error handlers.
#include "skin/skin_loader.h"

#include "core/database.h"
#include "core/error_report.h"
#include "core/game_life.h"
#include "core/globals.h"
#include "gameplay/frm_ov.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/controls.h"
#include "skin/skin_main_window.h"
#include "skin/skin_menu.h"
#include "skin/skin_values.h"


namespace ov {
namespace {

constexpr const char *kAwake = "Awake";
constexpr const char *kDefault = "Default";

// The main window's stage waits for the window (LoadGameWindowSkin): making
// the window and its hundreds of controls was a large part of a start-up.
bool g_GameWindowSkinDue = false;

bool IsAwake()
{
    return LowerAscii(GUIFolder) == "awake";
}

bool AwakeFolderExists()
{
    return IsFolder(AppFile("GUI/awake"));
}

void SkinMessage(const std::string &text)
{
    MsgBox(text, vbOKOnly, GameName);
}

// Falls back to the Awake skin with a restart, when that can still help: the
// chosen skin is another one, Awake exists, and this run is not already the
// restart of a recovery. Returns only when it did not restart.
void RevertToAwake()
{
    if (IsAwake() || !AwakeFolderExists() || RestartedThisRun())
        return;
    SkinMessage("Skin Error, reverting to default.");
    PutSetting("GUIFolder", kAwake);
    GUIFolder = GetSetting("GUIFolder");
    RestartProgram();
}

void LoadSkinFailed(int step)
{
    RevertToAwake();
    if (step <= kLastCriticalStep) {
        // Nothing of the windows is usable; registering components would not help.
        SkinMessage("Critical Error (" + std::to_string(step) + "). The skin \"" + GUIFolder +
                    "\" could not be loaded and no working skin is left. " + GameName +
                    " will now close. Reinstall the program to restore its skins.");
        GameDestroy();
    }
    SkinMessage("Skin Error (" + std::to_string(step) + ")");
}

void LoadMenuSkinFailed(int step)
{
    if (IsAwake()) {
        SkinMessage("Skin Error");
        return;
    }
    RevertToAwake();
    SkinMessage("Skin Error (" + std::to_string(step) + ")");
}

// [GENERAL] Debug, ButtonFormat and Format, from the skin named at this moment.
// An empty extension means ".gif"; the skin file itself is left as it is.
void ReadGeneralValues()
{
    Step(477);
    SkinDebug = NumberText(Val(SkinGet("GENERAL", "Debug")));
    Step(480);
    ButtonFormat = SkinGet("GENERAL", "ButtonFormat");
    if (ButtonFormat.empty())
        ButtonFormat = ".gif";
    Step(487);
    SkinFormat = SkinGet("GENERAL", "Format");
    if (SkinFormat.empty())
        SkinFormat = ".gif";
}

// A skin that can not be used gives way to the Default skin, in data.ini too.
void RevertToDefault()
{
    SkinMessage("The " + GUIFolder + " GUI could not be loaded, reverting to default.");
    PutSetting("GUIFolder", kDefault);
    GUIFolder = GetSetting("GUIFolder");
    if (!IsPlainFolderName(GUIFolder)) // data.ini could not be written
        GUIFolder = kDefault;
}

// The skin folder checks. Answers false when the load stops here (the program
// goes on without a skin).
bool CheckSkinFolder()
{
    Step(493);
    if (!IsFolder(AppFile("GUI"))) {
        MsgBox("This client must be placed in the folder containing the GUI and Graphics.", vbOKOnly, GameName);
        GameDestroy();
    }
    Step(500);
    if (!IsFolder(AppFile("GUI/" + GUIFolder))) {
        if (LowerAscii(GUIFolder) == "default") {
            SkinMessage("The " + GUIFolder + " GUI could not be found in the GUI folder. " + GameName +
                        " will now close. Reinstall the program to restore its skins.");
            GameDestroy();
        }
        RevertToDefault();
        // The values read so far came from the missing skin; the fallback's own
        // picture formats are the ones its files have.
        ReadGeneralValues();
    }
    Step(508);
    if (!FileExist("GUI/" + GUIFolder + "/skin.ini")) {
        SkinMessage("The skin configuration file (skin.ini) for " + GUIFolder + " could not be found.");
        return false;
    }
    return true;
}

void ReadKeptValues()
{
    Step(513);
    CharSelectTop = SkinWhole("Menu", "CharSelectionTop", 0);
    Step(515);
    FontColor = SkinGet("MAIN", "FontColor");
    if (FontColor.empty()) {
        Step(516);
        FontColor = SkinGet("GENERAL", "MainFontColor");
    }
}

} // namespace

void LoadSkin()
{
    const IniReadBatch batch;
    SkinStep = 0;
    ForgetSkinPictures();
    g_GameWindowSkinDue = false;
    try {
        Step(476);
        GUIFolder = GetSetting("GUIFolder");
        // A name that could lead out of the GUI folder is refused before
        // anything is read through it.
        if (!IsPlainFolderName(GUIFolder))
            RevertToDefault();
        ReadGeneralValues();
        if (!CheckSkinFolder())
            return;
        ReadKeptValues();
        LoadWindowPictures();
        LoadGuiEditMarks();
        LoadTitleButtons();
        if (frmOVLoaded())
            LoadMainWindowSkin();
        else {
            CheckMainWindowPictures();
            g_GameWindowSkinDue = true;
        }
        LoadMenuPanelPictures();
    } catch (const std::exception &) {
        LoadSkinFailed(SkinStep);
        return;
    }
    Step(1250);
    LoadMenuSkin();
}

void LoadGameWindowSkin()
{
    if (!g_GameWindowSkinDue)
        return;
    g_GameWindowSkinDue = false;
    const IniReadBatch batch;
    try {
        LoadMainWindowSkin();
    } catch (const std::exception &) {
        LoadSkinFailed(SkinStep);
    }
}

void LoadMenuSkin()
{
    const IniReadBatch batch;
    try {
        Step(1277);
        LoadMenuAccountSkin();
        LoadMenuCharacterSkin();
    } catch (const std::exception &) {
        LoadMenuSkinFailed(SkinStep);
    }
}

} // namespace ov
