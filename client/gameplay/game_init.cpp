// GameInit.
#include "gameplay/game_init.h"

#include "core/guard.h"
#include "gameplay/frm_ov.h"
#include "menus/frm_send_get_data.h"
#include "platform/ui/controls.h"

namespace ov {
namespace {

// Enters the game by swapping the connecting window for the main one and then running two stored
// hooks, the drawing set-up before the map caches. SetGameEntry must come first, since an empty
// hook is skipped.
std::function<void()> g_InitDirectX;
std::function<void()> g_BltCacheMap;

} // namespace

void SetGameEntry(std::function<void()> initDirectX, std::function<void()> bltCacheMap)
{
    g_InitDirectX = std::move(initDirectX);
    g_BltCacheMap = std::move(bltCacheMap);
}

void GameInit()
{
    Guard("modGameLogic", "GameInit", [] {
        frmOV()->setVisible(true);
        frmSendGetData()->hide();
        if (g_InitDirectX)
            g_InitDirectX();
        if (g_BltCacheMap)
            g_BltCacheMap();
    });
}

} // namespace ov
