// The update check over the download layer.
#include "menus/update_check.h"

#include "core/database.h"
#include "core/error_report.h"
#include "core/game_life.h"
#include "core/globals.h"
#include "platform/app_path.h"
#include "platform/download.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "platform/text.h"

#include <cstdlib>

namespace ov {
namespace {

constexpr const char *kUpdater = "update.exe";
constexpr int kDownloadTimeoutMs = 15000;

} // namespace

std::string UpdateSite()
{
    std::string site = GetSetting("UpdateSite");
    if (site.empty())
        if (const char *env = std::getenv("OV_UPDATE_SITE"))
            site = env;
    return site;
}

std::string UpdateAddress()
{
    return UpdateSite() + kClientVersion + kClientRevision + "/build.txt";
}

bool UpdateWanted(const std::string &reply)
{
    const std::string build = std::string(TrimView(reply, " \t\r\n\v\f"));
    return !build.empty() && build.size() < 10 && build != kClientBuild;
}

void CheckForUpdate()
{
    // The game has no web site of its own: with no site configured there is
    // nothing to ask, and a check that can only fail would log at every start.
    if (UpdateSite().empty())
        return;
    DownloadFailure failure;
    auto reply = DownloadText(UpdateAddress(), kDownloadTimeoutMs, &failure);
    if (!reply) {
        ReportError("frmMainMenu", "Form_Load()", failure.number, failure.description);
        return;
    }
    if (!UpdateWanted(*reply))
        return;
    StartUpdater();
    GameDestroy();
}

bool StartUpdater()
{
    const std::string updater = AppFile(kUpdater);
    if (IsPlainFile(updater) && StartProgram(updater, {}, AppPath()))
        return true;
    MsgBox("A new version of " + GameName + " is available, but the updater (" + kUpdater +
               ") could not be started. Please download the new version.",
           vbOKOnly, GameName);
    return false;
}

} // namespace ov
