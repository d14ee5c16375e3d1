// The palette's controls at their design places (twips inside the palette).
#include "mapeditor/map_editor_panel.h"

#include "mapeditor/editor_state.h"

#include "mapeditor/map_attributes.h"
#include "platform/font_families.h"
#include "platform/win1252.h"

#include <QButtonGroup>
#include <QComboBox>

namespace ov {
namespace {

// Creates the palette's controls, lays them out in twips and keeps the pointer to the one panel
// that the rest of the editor asks for. The constructor only records that pointer and sets the
// look; Build makes the controls on the first call of mapEditorPanel() or the first show. It runs
// the picker, the options and the commands in turn and connects the events last, when the controls
// they use exist. Two helpers fill and search the combo boxes of the editor's dialogs.
MapEditorPanel *g_Panel = nullptr;

constexpr double kRow = 210;      // one option's height
constexpr double kFrameTop = 3900; // the option frame below the picker and the last-edit line

} // namespace

MapEditorPanel *mapEditorPanel()
{
    // The control pointers are not set before Build, so callers get the panel only after it; later
    // calls return at once.
    if (g_Panel)
        g_Panel->Build();
    return g_Panel;
}

QWidget *EditorOwnerWindow()
{
    // Does not build the controls, since only the window is wanted.
    return g_Panel ? g_Panel->window() : nullptr;
}

void FillList(QComboBox *list, const std::vector<std::string> &entries, int choose)
{
    list->clear();
    for (const std::string &e : entries)
        list->addItem(FromAnsi(e));
    // Set after the entries are added, because Qt selects the first item when one is added to an
    // empty combo box; -1 clears that choice again.
    list->setCurrentIndex(choose);
}

void SearchList(QComboBox *list, const std::string &text)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list->count(); ++i)
        entries.push_back(ToAnsi(list->itemText(i)));
    // When no later entry matches, the search gives back the current index and the choice stays.
    list->setCurrentIndex(FindByNamePrefix(entries, list->currentIndex(), text));
}

MapEditorPanel::MapEditorPanel(QWidget *parent) : PictureForm(parent)
{
    // There is one palette, on the main window.
    g_Panel = this;
    setObjectName("picMapEditor");
    SetBackColor(this, QColor(118, 106, 227));
    setAutoFillBackground(true);
    setFont(FaceFont("Verdana", 7));
    // Calls setVisible with false, which does not build the controls.
    hide();
}

void MapEditorPanel::Build()
{
    if (built_)
        return;
    // Set before the steps below, so that a call to mapEditorPanel() from within them cannot start
    // a second build.
    built_ = true;
    BuildPicker();
    BuildOptions();
    BuildCommands();
    ConnectEvents();
}

void MapEditorPanel::setVisible(bool visible)
{
    // Made before it first shows, so that the new controls show with it.
    if (visible)
        Build();
    PictureForm::setVisible(visible);
}

void MapEditorPanel::BuildPicker()
{
    // At 15 twips to the pixel, 3360 is 224 pixels, or 7 cells of 32; the selection's 480 is one
    // cell.
    picBack = MakeControl<PictureForm>(this, "picBack", 120, 120, 3360, 3360);
    SetBackColor(picBack, Qt::black);
    picBack->setAutoFillBackground(true);
    // Key events reach the picker only once a click has given it the focus.
    picBack->setFocusPolicy(Qt::ClickFocus);
    picBack->setMouseTracking(true);
    shpSelected = MakeControl<ShapeBox>(picBack, "shpSelected", 0, 0, 480, 480);
    shpSelected->borderColor = Qt::white;
    // The outline lies over the picker and would otherwise take the clicks meant for the cell
    // beneath.
    shpSelected->setAttribute(Qt::WA_TransparentForMouseEvents);
    scrlPictureV = MakeControl<QScrollBar>(this, "scrlPictureV", 3540, 120, 255, 3360, Qt::Vertical);
    scrlPictureH = MakeControl<QScrollBar>(this, "scrlPictureH", 120, 3540, 3360, 255, Qt::Horizontal);
    scrlPictureV->setPageStep(10);
    scrlPictureH->setPageStep(7);
    lblEdited = MakeControl<ClickLabel>(this, "lblEdited", 120, 3840, 3720, 225, QString());
    SetForeColor(lblEdited, Qt::white);
}

void MapEditorPanel::BuildOptions()
{
    fraAttributes = MakeControl<QGroupBox>(this, "fraAttributes", 60, kFrameTop, 3900, 3840, QStringLiteral("Map Editor"));
    SetForeColor(fraAttributes, Qt::white);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    auto option = [this](EditorTool tool, const char *name, const char *caption, double left, double top) {
        auto *o = MakeControl<QRadioButton>(fraAttributes, name, left, top, 1860, kRow, QString::fromLatin1(caption));
        SetForeColor(o, Qt::white);
        // The button's id is the tool's enum value, which ConnectEvents casts back.
        group_->addButton(o, static_cast<int>(tool));
        opt[static_cast<size_t>(tool)] = o;
        return o;
    };
    // The layers, the inspector and the boxes on the left; the attributes on the right.
    double top = 240;
    // Each option moves the next one down by a row: 240, 450, 660 and so on. The inspector and the
    // boxes continue from where the layers end, so another layer shifts them all.
    for (const EditorLayer &l : kEditorLayers) {
        option(l.tool, l.option, l.caption, 90, top);
        top += kRow;
    }
    optView = option(EditorTool::TileInfo, "optView", "Tile Info", 90, top);
    top += kRow;
    auto box = [this](const char *name, const char *caption, const char *tip, double left, double t, double w) {
        auto *c = MakeControl<QCheckBox>(fraAttributes, name, left, t, w, kRow, QString::fromLatin1(caption));
        c->setToolTip(QString::fromLatin1(tip));
        SetForeColor(c, Qt::white);
        return c;
    };
    chkLayer2 = box("chkLayer2", "Layer 2", "Place attributes on layer 2", 90, top, 1860);
    chkEyeDropper = box("chkEyeDropper", "Eyedropper", "Eyedropper", 90, top + kRow, 1860);
    top += 2 * kRow;
    // Three narrow boxes share one row, each starting where the last ends: 90, 660, 1230.
    chkFringe = box("chkFringe", "F", "Hide/Show Fringe Layer", 90, top, 570);
    chkAttributes = box("chkAttributes", "A", "Hide/Show Attributes", 660, top, 570);
    chkShowTile = box("chkShowTile", "S", "Show selected tiles on map", 1230, top, 570);
    // Back to the top for the right-hand column.
    top = 240;
    for (const EditorAttribute &a : kEditorAttributes) {
        option(a.tool, a.option, a.caption, 1980, top);
        top += kRow;
    }
    optItem = Option(EditorTool::Item);
    // The events are not connected yet, so this marks the option without running ChooseEditorTool.
    Option(EditorTool::Ground)->setChecked(true);
}

void MapEditorPanel::BuildCommands()
{
    auto button = [this](const char *name, const char *caption, double left, double top, double width) {
        return MakeControl<QPushButton>(this, name, left, top, width, 315, QString::fromLatin1(caption));
    };
    // The frame ends at 3900 + 3840 = 7740 and the buttons start at 7800. Rows 330 apart with a
    // height of 315 leave a gap of 15.
    constexpr double top = kFrameTop + 3900;
    cmdFill = button("cmdFill", "Fill", 60, top, 1290);
    cmdCopy = button("cmdCopy", "Copy", 1365, top, 1290);
    cmdPaste = button("cmdPaste", "Paste", 2670, top, 1290);
    cmdClear = button("cmdClear", "Clear Selected Layer/Attritutes", 60, top + 330, 3900);
    cmdDeleteMap = button("cmdDeleteMap", "Delete Map", 60, top + 660, 1935);
    cmdProperties = button("cmdProperties", "Properties", 2025, top + 660, 1935);
    cmdSend = button("cmdSend", "Save", 60, top + 1005, 1935);
    cmdCancel = button("cmdCancel", "Exit", 2025, top + 1005, 1935);
}

} // namespace ov
