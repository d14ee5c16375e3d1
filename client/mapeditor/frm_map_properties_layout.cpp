// The map properties dialog's controls at their design places (twips).
#include "mapeditor/frm_map_properties.h"

#include "core/globals.h"
#include "mapeditor/map_editor_panel.h"
#include "platform/font_families.h"
#include "platform/win1252.h"

#include <QScreen>

namespace ov {
namespace {

// Builds the map properties dialog: a General page and an Npcs page in a tab control, with Ok and
// Cancel below it. The constructor fixes the window size, lets BuildGeneral and BuildNpcs create
// their pages and fill the form's control pointers, and only then calls ConnectEvents. Rows are
// laid out by a running top value, so a row inserted in BuildGeneral pushes down those after it.
constexpr double kLabelWidth = 1080;
constexpr double kField = 1200; // where the fields begin
// Fields are 315 high, so this step leaves 75 twips between two rows.
constexpr double kStep = 390;

ClickLabel *Caption(QWidget *tab, const char *text, double top)
{
    // The caption is 255 high beside a 315 high field; starting it 30 lower centres it on the
    // field.
    return MakeControl<ClickLabel>(tab, "", 120, top + 30, kLabelWidth, 255, QString::fromLatin1(text));
}

QLineEdit *Number(QWidget *tab, const char *name, const char *label, double top)
{
    Caption(tab, label, top);
    auto *e = MakeControl<QLineEdit>(tab, name, kField, top, 1200, 315);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QComboBox *List(QWidget *tab, const char *name, double left, double top, double width)
{
    return MakeControl<QComboBox>(tab, name, left, top, width, 315);
}

} // namespace

FrmMapProperties::FrmMapProperties()
    : QDialog(EditorOwnerWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("frmMapProperties");
    setWindowTitle(FromAnsi(GameName + " (Map Properties)"));
    setModal(false);
    setFont(FaceFont("Verdana", 9.75));
    SetWidth(this, 3990, Scale::Twips);
    SetHeight(this, 7875, Scale::Twips);
    // Freezes the size the window has at this moment, so it must follow SetWidth and SetHeight.
    setFixedSize(size());
    tabMapProperties = MakeControl<QTabWidget>(this, "tabMapProperties", 0, 0, 3975, 7215);
    tabMapProperties->addTab(BuildGeneral(), QStringLiteral("General"));
    tabMapProperties->addTab(BuildNpcs(), QStringLiteral("Npcs"));
    const QFont big = FaceFont("Verdana", 12);
    cmdOk = MakeControl<QPushButton>(this, "cmdOk", 120, 7260, 1695, 495, QStringLiteral("Ok"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 2160, 7260, 1695, 495, QStringLiteral("Cancel"));
    cmdOk->setFont(big);
    cmdCancel->setFont(big);
    ConnectEvents();
    if (const QScreen *screen = this->screen())
        move(screen->geometry().center() - rect().center());
}

QWidget *FrmMapProperties::BuildGeneral()
{
    // Made without a parent: addTab hands the page to the tab control, which then owns it.
    auto *tab = new QWidget;
    double top = 120;
    Caption(tab, "Name", top);
    txtName = MakeControl<QLineEdit>(tab, "txtName", kField, top, 2535, 315);
    txtName->setMaxLength(25);
    top += kStep;
    txtUp = Number(tab, "txtUp", "Up", top);
    // The step is taken inside the call: Up stands at 510, Down at 900, Left at 1290. Controls
    // that share a row pass plain top after the first one has moved it.
    txtDown = Number(tab, "txtDown", "Down", top += kStep);
    txtLeft = Number(tab, "txtLeft", "Left", top += kStep);
    txtRight = Number(tab, "txtRight", "Right", top += kStep);
    Caption(tab, "Moral", top += kStep);
    cmbMoral = List(tab, "cmbMoral", kField, top, 2535);
    Caption(tab, "Shop", top += kStep);
    cmbShop = List(tab, "cmbShop", kField, top, 2535);
    txtSearch = MakeControl<QLineEdit>(tab, "txtSearch", kField, top += kStep, 2055, 315);
    // 2115 + 420 = 2535, so the button ends at the right edge of the lists above.
    cmdSearch = MakeControl<QPushButton>(tab, "cmdSearch", kField + 2115, top, 420, 315, QStringLiteral("!"));
    Caption(tab, "Music", top += kStep);
    scrlMusic = MakeControl<QScrollBar>(tab, "scrlMusic", kField, top, 1635, 255, Qt::Horizontal);
    scrlMusic->setRange(0, 1000);
    lblMusic = MakeControl<ClickLabel>(tab, "lblMusic", kField + 1695, top, 480, 255, QStringLiteral("0"));
    // Raised by 30 because the button is 315 high and the bar beside it 255.
    cmdTest = MakeControl<QPushButton>(tab, "cmdTest", kField + 2175, top - 30, 360, 315, QStringLiteral(">"));
    Caption(tab, "Weather", top += kStep);
    cmbWeather = List(tab, "cmbWeather", kField, top, 2535);
    cmbWeather->addItems({"All", "None", "Rain Only", "Snow Only", "Rain Always", "Snow Always"});
    txtBootMap = Number(tab, "txtBootMap", "Boot Map", top += kStep);
    txtBootX = Number(tab, "txtBootX", " X", top += kStep);
    txtBootY = Number(tab, "txtBootY", " Y", top += kStep);
    chkIndoors = MakeControl<QCheckBox>(tab, "chkIndoors", 120, top += kStep, 3600, 255, QStringLiteral("Indoors"));
    chkMapRespawn =
        MakeControl<QCheckBox>(tab, "chkMapRespawn", 120, top += kStep, 3600, 255, QStringLiteral("Map Respawn"));
    return tab;
}

QWidget *FrmMapProperties::BuildNpcs()
{
    auto *tab = new QWidget;
    for (size_t i = 0; i < cmbNpc.size(); ++i) {
        const double top = 120 + static_cast<double>(i) * 435;
        // Row i starts at 120 + i * 435, so the third row (i = 2) stands at 990.
        cmbNpc[i] = List(tab, "cmbNpc", 120, top, 2775);
        cmbCopy[i] = MakeControl<QPushButton>(tab, "cmbCopy", 2955, top, 840, 315, QStringLiteral("Copy"));
        // The rows share their object names; this property, counted from 0, tells which row a list
        // or button belongs to.
        cmbNpc[i]->setProperty("index", static_cast<int>(i));
        cmbCopy[i]->setProperty("index", static_cast<int>(i));
    }
    return tab;
}

} // namespace ov
