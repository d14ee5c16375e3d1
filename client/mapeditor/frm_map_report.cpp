// The map report window, its messages and its requests.
#include "mapeditor/frm_map_report.h"

#include "core/guard.h"
#include "core/globals.h"
#include "core/tables.h"
#include "mapeditor/map_attributes.h"
#include "net/packet_codes.h"
#include "net/requests_staff.h"
#include "platform/font_families.h"
#include "platform/numbers.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/keys.h"
#include "platform/win1252.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>

namespace ov {
namespace {

// Runs the one map report window, kept in g_Form. A report goes through StartMapReport,
// AddMapReportLine for each map, then EndMapReport, which shows the window. The list's texts are
// the only record of the maps: searching and warping read them back, so the format written by
// AddMapReportLine and the parsing in MapReportWarpTarget must change together.
constexpr const char *kModule = "frmMapReport";

FormSlot<FrmMapReport> g_Form;

} // namespace

FrmMapReport::FrmMapReport()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("frmMapReport");
    setWindowTitle(FromAnsi(GameName + " (Map Report)"));
    setFont(FaceFont("Verdana", 9.75));
    SetWidth(this, 4695, Scale::Twips);
    SetHeight(this, 4290, Scale::Twips);
    auto *menu = new QMenuBar(this);
    QMenu *maps = menu->addMenu(QStringLiteral("Maps"));
    mnuOpenMaps = maps->addAction(QStringLiteral("Open Maps"));
    mnuRefreshMaps = maps->addAction(QStringLiteral("Refresh Maps"));
    mnuOpenMaps->setObjectName("mnuOpenMaps");
    mnuRefreshMaps->setObjectName("mnuRefreshMaps");
    // The menu bar's height is in pixels; times 15 it becomes twips. A bar 22 pixels high gives
    // 330, and the list then starts at 390.
    const double top = menu->sizeHint().height() * 15.0;
    lstMaps = MakeControl<QListWidget>(this, "lstMaps", 120, top + 60, 4455, 2580);
    MakeControl<ClickLabel>(this, "", 120, top + 2760, 840, 255, QStringLiteral("Search:"));
    txtSearch = MakeControl<QLineEdit>(this, "txtSearch", 960, top + 2730, 2400, 315);
    txtSearch->setMaxLength(25);
    cmdSearch = MakeControl<QPushButton>(this, "cmdSearch", 3420, top + 2730, 1155, 315, QStringLiteral("Search"));
    cmdWarp = MakeControl<QPushButton>(this, "cmdWarp", 120, top + 3120, 2175, 375, QStringLiteral("Warp To"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 2400, top + 3120, 2175, 375, QStringLiteral("Cancel"));
    // Replaces the height set above, now that the menu bar's share is known. The lower buttons end
    // at top + 3495, which leaves 105 below them.
    SetHeight(this, top + 3600, Scale::Twips);

    connect(mnuRefreshMaps, &QAction::triggered, this, [this] {
        Guard(kModule, "mnuRefreshMaps_Click", [this] {
            // Emptied at once, so old lines don't stand there while the new report is awaited.
            lstMaps->clear();
            SendPacket(PacketCode::MapReport);
        });
    });
    connect(mnuOpenMaps, &QAction::triggered, this,
            [] { Guard(kModule, "mnuOpenMaps_Click", [] { SendPacket(PacketCode::RequestOpenMaps); }); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { Guard(kModule, "cmdSearch_Click", [this] { cmdSearch_Click(); }); });
    connect(txtSearch, &QLineEdit::returnPressed, this,
            [this] { Guard(kModule, "txtSearch_KeyPress", [this] { cmdSearch_Click(); }); });
    connect(cmdWarp, &QPushButton::clicked, this, [this] { Guard(kModule, "cmdWarp_Click", [this] { cmdWarp_Click(); }); });
    connect(lstMaps, &QListWidget::itemDoubleClicked, this,
            [this] { Guard(kModule, "lstMaps_DblClick", [this] { cmdWarp_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { hide(); });
    CloseOnEscape(this);
    if (const QScreen *screen = this->screen())
        move(screen->geometry().center() - rect().center());
}

void FrmMapReport::cmdSearch_Click()
{
    if (txtSearch->text().isEmpty())
        return;
    // Copied in row order, so the index found in lines is also the row in lstMaps.
    std::vector<std::string> lines;
    for (int i = 0; i < lstMaps->count(); ++i)
        lines.push_back(ToAnsi(lstMaps->item(i)->text()));
    const int found = FindByNamePrefix(lines, lstMaps->currentRow(), ToAnsi(txtSearch->text()));
    // A negative result leaves the current choice as it was.
    if (found >= 0)
        lstMaps->setCurrentRow(found);
}

// Serves both the button and a double click on a line. With no current line, or one that names no
// valid map, nothing is sent.
void FrmMapReport::cmdWarp_Click()
{
    const QListWidgetItem *line = lstMaps->currentItem();
    if (!line)
        return;
    if (const std::optional<int32_t> map = MapReportWarpTarget(ToAnsi(line->text())))
        SendWarpTo(*map);
}

void FrmMapReport::closeEvent(QCloseEvent *event)
{
    // Left by "Cancel": the list stays for the next look.
    event->ignore();
    // The ignored event keeps Qt from closing the window, so it has to be hidden here.
    hide();
}

FrmMapReport *frmMapReport()
{
    return g_Form.Get();
}

bool frmMapReportLoaded()
{
    return g_Form.Loaded();
}

void StartMapReport()
{
    FrmMapReport *f = frmMapReport();
    f->lstMaps->clear();
    // Stays disabled until EndMapReport, so the user can't pick from a half-filled list.
    f->lstMaps->setEnabled(false);
}

void AddMapReportLine(std::string_view number, std::string_view name)
{
    frmMapReport()->lstMaps->addItem(FromAnsi(std::string(number) + ": " + std::string(name)));
}

void EndMapReport()
{
    FrmMapReport *f = frmMapReport();
    f->lstMaps->setEnabled(true);
    f->show();
    // show() alone may leave an already visible window behind others.
    f->raise();
}

// Cuts at the first ": ", so "12: Castle" gives "12" and map 12, and a name with its own ": " does
// no harm: "3: Cave: East" still gives 3. A line without the separator, a number that fails to
// convert, 0, or one above MAX_MAPS gives nothing.
std::optional<int32_t> MapReportWarpTarget(std::string_view line)
{
    const size_t colon = line.find(": ");
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<int32_t> map = StrictTo<int32_t>(line.substr(0, colon));
    if (!map || *map < 1 || *map > MAX_MAPS)
        return std::nullopt;
    return map;
}

} // namespace ov
