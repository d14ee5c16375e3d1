// The fuzz targets' shared set-up.
#include "fuzz_support.h"

#include "core/globals.h"
#include "core/tables.h"
#include "app/game_loop.h"
#include "gameplay/frm_ov.h"
#include "handlers/data_map.h"
#include "menus/frm_options.h"
#include "panels/player_trade.h"
#include "core/server_boxes.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "platform/ui/color_button.h"
#include "platform/ui/controls.h"
#include "platform/ui/line_box.h"
#include "render/gfx_fixture.h"
#include "render/surfaces.h"
#include "support/client_run.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextEdit>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ovfuzz {
namespace {

bool g_AllowEnd = false;

bool DrawnByClient(const QWidget *w)
{
    return dynamic_cast<const ov::PictureForm *>(w) || dynamic_cast<const ov::LineBox *>(w) ||
           dynamic_cast<const ov::ShapeBox *>(w) || dynamic_cast<const ov::ColorButton *>(w);
}

// Qt's own widgets are not painted: what they draw is Qt's code over the texts
// and pictures the client gave them, and painting them after every message
// that lets events run was a fifth of each input. The controls the client
// draws itself (picture boxes, chat boxes, shapes, colour buttons) paint.
class ClientPaintingOnly : public QObject {
protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Paint || !o->isWidgetType())
            return false;
        const auto *w = static_cast<const QWidget *>(o);
        const auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget());
        const bool viewportOfClients = area && area->viewport() == w && DrawnByClient(area);
        return !DrawnByClient(w) && !viewportOfClients;
    }
};

} // namespace

void StartFuzzing(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Nothing the client does may reach past this machine.
    setenv("OV_UPDATE_SITE", "http://127.0.0.1:9/", 1);
    // The program folders go to memory where there is a memory file system:
    // the client's saves wait for the disk, which would bound the run to tens
    // of inputs a second.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        setenv("TMPDIR", "/dev/shm", 1);
    // Kept to the end of the process: tearing the windows down at exit is no
    // part of what is fuzzed.
    new QApplication(*argc, *argv);
    qApp->installEventFilter(new ClientPaintingOnly);
    ov::SetProgramHooks(
        [](const std::string &program, const std::vector<std::string> &) {
            std::fprintf(stderr, "fuzz: refused to start %s\n", program.c_str());
            return false;
        },
        [](int code) {
            if (g_AllowEnd)
                throw ProgramEnded{code};
            std::fprintf(stderr, "fuzz: the program ended (code %d) on this input\n", code);
            std::abort();
        });
}

void AllowProgramEnd(bool allow)
{
    g_AllowEnd = allow;
}

void QuietMessageBoxes()
{
    ov::SetMsgBoxHandler([](const std::string &, int buttons, const std::string &) {
        return (buttons & 7) == ov::vbYesNo || (buttons & 7) == ov::vbYesNoCancel ? static_cast<int>(ov::vbYes)
                                                                                  : static_cast<int>(ov::vbOK);
    });
}

GameWorld::GameWorld()
{
    start_ = session.now;
    const char *boxes = std::getenv("OV_FUZZ_BOXES");
    if (boxes && std::string(boxes) == "held")
        held_ = std::make_unique<ovtest::HeldBoxes>();
    else
        QuietMessageBoxes();
    rendertest::WriteFixtureGfx(session.app);
    // Night is one flag from the server and a per-pixel pass over the frame
    // that reads nothing else; it would cost a third of every run.
    ov::SetCheckValue(ov::frmOptions()->chkDisableNight, 1);
    if (!ov::CreateSurfaces()) {
        std::fprintf(stderr, "fuzz: the fixture graphics did not load\n");
        std::abort();
    }
    ov::InGame = true;
    ov::StartGameLoop(session.now);
    Reset();
    Frame();
    Reset();
    for (QWidget *w : QApplication::topLevelWidgets())
        startWindows_.insert(w);
}

void GameWorld::Reset()
{
    session.now = start_;
    session.ClearSent();
    ov::ForgetWaitingServerBoxes();
    // The session's record of the packets handled grows with every input.
    session.handled.clear();
    ovtest::ResetGameState();
    ov::InGame = true;
    ov::PlayerBubble = {};
    ov::MapBuffer = ov::MapRec{};
    ov::MapItem = ov::MapItemTable{};
    ov::MapItemBuffer = ov::MapItemTable{};
    ov::MapNpcBuffer = ov::MapNpcTable{};
    ov::MapBufferArrival = ov::MapArrival::None;
    for (int16_t *max : {&ov::MAX_MAPS, &ov::MAX_ITEMS, &ov::MAX_NPCS, &ov::MAX_BANS, &ov::MAX_ARROWS,
                         &ov::MAX_SIGNS, &ov::MAX_BOOKS, &ov::MAX_QUESTS, &ov::MAX_SCRIPTS, &ov::MAX_SHOPS,
                         &ov::MAX_SPELLS})
        *max = 20;
    ov::MAX_CLASSES = 3;
    ov::RecreateContentTables();
    // What the input wrote: the error log, map caches, settings.
    // The error log is emptied rather than removed: the client looks through
    // the folder for a file that is not there under its own name.
    const ovtest::AppFolder &app = session.app;
    ovtest::WriteBytes(app.File("Errors.txt"), "");
    QDir(QString::fromStdString(app.File("maps"))).removeRecursively();
    ovtest::WriteBytes(app.File("data.ini"), "[SETTINGS]\r\nPlayerFormat=0\r\n");
    // What the input said in chat: the boxes would otherwise fill up to their
    // line limit over the first thousands of inputs.
    ov::FrmOV *ov = ov::frmOV();
    for (ov::LineBox *box : {ov->txtChat, ov->txtAdminChat, ov->txtGlobalChat, ov->txtGuildChat, ov->txtMapChat,
                           ov->txtPMChat})
        box->clear();
    // The program's windows the input opened go (their slots make them anew
    // on the next use), so the next input starts without them and what they
    // hold (a picker of 32,767 records) is freed by the input that made it.
    // The menu, the connecting window and the trade window stay once made: the
    // program keeps them, many inputs reach them, and making them costs more
    // than an input. A trade the input opened ends.
    ov::CloseTradeWindow();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const QString name = w->objectName();
        if (!startWindows_.isEmpty() && !startWindows_.contains(w) && name.startsWith(QLatin1String("frm")) &&
            name != QLatin1String("frmMenu") && name != QLatin1String("frmSendGetData") &&
            name != QLatin1String("frmPlayerTrade"))
            w->deleteLater();
    }
    // Those and the windows the input unloaded: the program's event loop
    // deletes them once their events have run; here no loop runs between inputs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GameWorld::Frame()
{
    session.now += 50;
    ov::InGame = true;
    ov::GameLoopPass(session.now);
}

GameWorld &World()
{
    static GameWorld *world = [] {
        auto *w = new GameWorld;
        // The world itself stays; its temporary program folder goes.
        static std::string folder = w->session.app.Path();
        std::atexit([] { QDir(QString::fromStdString(folder)).removeRecursively(); });
        return w;
    }();
    return *world;
}

int StartFuzzingInWorld(int *argc, char ***argv)
{
    StartFuzzing(argc, argv);
    World();
    return 0;
}

} // namespace ovfuzz
