// The palette's events and the editor's entry points: each event stores into
// the editor's state or runs a command, then the palette is refreshed.
#include "mapeditor/map_editor_panel.h"

#include "core/error_report.h"
#include "core/guard.h"
#include "core/globals.h"
#include "core/input_flags.h"
#include "core/tables.h"
#include "mapeditor/editor_commands.h"
#include "mapeditor/editor_inspect.h"
#include "mapeditor/editor_paint.h"
#include "mapeditor/editor_picker.h"
#include "mapeditor/frm_map_properties.h"
#include "mapeditor/frm_map_stuff.h"
#include "menus/frm_options.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/ui/control_values.h"
#include "platform/win1252.h"
#include "render/map_layers.h"
#include "render/sound_music.h"
#include "render/surfaces.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace ov {
namespace {

// Connects the palette's controls to the Editor state and its commands, and holds the functions
// that enter, leave and redraw the editor. A control's event stores a value or runs a command, and
// RefreshMapEditor then copies the state back into the controls with their own signals blocked, so
// that showing a value does not count as a new event. Mouse and key input on the tile picker
// arrives through eventFilter instead. InEditor decides whether the palette is visible, so code
// that changes it must refresh afterwards. This constant is the module name given to Guard for the
// palette's events.
constexpr const char *kModule = "frmOV";

// Runs one event's work, reporting a failure under the event's name.
// The main window's caption, which titles some of the editor's questions.
std::string MainCaption()
{
    // Read on each call, so a later change of the window title is followed; GameName stands in
    // until the main window exists.
    const QWidget *main = EditorOwnerWindow();
    return main ? ToAnsi(main->windowTitle()) : GameName;
}

void Check(QAbstractButton *box, bool on)
{
    // Without the blocker, a changed check box would run its toggled handler, which calls
    // RefreshMapEditor again in the middle of a refresh.
    const QSignalBlocker quiet(box);
    box->setChecked(on);
}

void SetBar(QScrollBar *bar, int32_t value, int32_t max)
{
    // Covers both calls below, since setRange can also move the value. The range goes first
    // because setValue clamps to the range in force.
    const QSignalBlocker quiet(bar);
    bar->setRange(0, max);
    bar->setValue(value);
}

// The map's music again, as the map-done message plays it; a MIDI song
// starts again from its beginning.
void RestoreMapMusic()
{
    const MapMusic music = CurrentMapMusic(IsTicked(frmOptions()->chkMusic));
    if (music.action == MapMusicAction::PlayMidi)
        StopSong();
    PlayMapMusic(music);
}

// The number the double click shows: the selection's place on the sheet.
int64_t SelectionNumber()
{
    // Row times row length plus column, with the scroll offsets added to the place in the window:
    // TileY 2, ScrollV 3, TileX 1 and ScrollH 0 give 5 * TilesPerRow + 1. The cast comes before
    // the multiplication, so the product is computed in 64 bits.
    return static_cast<int64_t>(Editor.TileY + Editor.ScrollV) * TilesPerRow + Editor.TileX + Editor.ScrollH;
}

} // namespace

void MapEditorPanel::ConnectEvents()
{
    picBack->installEventFilter(this);
    // An option chosen by a click, or by code that sets it, is the tool chosen.
    connect(group_, &QButtonGroup::idToggled, this, [](int id, bool on) {
        // An exclusive group also reports the button that goes off, hence the test of on. The tool
        // test is needed because the group emits this signal itself, even while the button's own
        // signals are blocked: a refresh that checks the current tool's option must not open its
        // panel again.
        if (on && static_cast<int>(Editor.Tool) != id)
            Guard(kModule, "opt_Click", [id] { ChooseEditorTool(static_cast<EditorTool>(id)); });
    });
    auto box = [this](QCheckBox *c, bool MapEditorRec::*flag) {
        // The member pointer is captured by value, because the handler outlives this function's
        // locals.
        connect(c, &QCheckBox::toggled, this, [flag](bool on) {
            Editor.*flag = on;
            RefreshMapEditor();
        });
    };
    box(chkLayer2, &MapEditorRec::Layer2);
    box(chkEyeDropper, &MapEditorRec::EyeDropper);
    // A tick here means hidden, and so it does for the attributes box below.
    box(chkFringe, &MapEditorRec::HideFringe);
    box(chkAttributes, &MapEditorRec::HideAttributes);
    box(chkShowTile, &MapEditorRec::ShowTile);
    for (QScrollBar *bar : {scrlPictureH, scrlPictureV})
        connect(bar, &QScrollBar::valueChanged, this, [this](int) {
            Guard(kModule, "EditorRefreshTileset", [this] {
                SetPickerScroll(scrlPictureH->value(), scrlPictureV->value());
                // Drawn directly, because RefreshMapEditor redraws the picker only when the bars
                // differ from the state, and here the bars moved first.
                EditorBltTileset();
            });
        });
    auto command = [this](QPushButton *b, const char *procedure, void (*work)()) {
        connect(b, &QPushButton::clicked, this, [procedure, work] {
            // The refresh shares the guarded call with the command, so a command that throws does
            // not reach it.
            Guard(kModule, procedure, [work] {
                work();
                RefreshMapEditor();
            });
        });
    };
    command(cmdSend, "cmdSend_Click", EditorSend);
    command(cmdCancel, "cmdCancel_Click", EditorExit);
    // Wrapped in a lambda so that the caption is read at the click and not when the button is
    // connected.
    command(cmdClear, "cmdClear_Click", [] { EditorClearLayer(Map, MainCaption()); });
    command(cmdCopy, "cmdCopy_Click", [] { EditorCopy(Map); });
    command(cmdPaste, "cmdPaste_Click", [] { EditorPaste(Map); });
    command(cmdDeleteMap, "cmdDeleteMap_Click", [] { EditorDeleteMap(Map, MainCaption()); });
    command(cmdFill, "cmdFill_Click", [] { EditorFill(Map); });
    command(cmdProperties, "cmdProperties_Click()", ShowMapProperties);
}

bool MapEditorPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != picBack)
        return PictureForm::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: {
        const auto *m = static_cast<QMouseEvent *>(event);
        // A press names the one button that went down. Qt gives no single button for a move, so
        // the mask of held buttons is used there, and it is empty while the mouse only hovers.
        const int button = event->type() == QEvent::MouseButtonPress ? ButtonCode(m->button()) : ButtonMask(m->buttons());
        const QPointF at = m->position();
        // A press and a move do the same; each reports under its own name.
        Guard(kModule, event->type() == QEvent::MouseButtonPress ? "picBack_MouseDown" : "picBack_MouseMove", [&] {
            PickerMouse(button, ShiftCode(m->modifiers()), static_cast<float>(at.x()), static_cast<float>(at.y()));
            RefreshMapEditor();
        });
        break;
    }
    case QEvent::MouseButtonDblClick:
        // Qt delivers the first press before the double click, so PickerMouse has already handled
        // the clicked cell.
        Guard(kModule, "picBack_DblClick", [] { MsgBox(Str(SelectionNumber()), vbOKOnly, GameName); });
        return true;
    case QEvent::KeyPress:
        // Only Shift is told apart; other keys are passed as 0.
        PickerKeyDown(static_cast<QKeyEvent *>(event)->key() == Qt::Key_Shift ? 16 : 0);
        break;
    case QEvent::KeyRelease:
        // A held key makes Qt send repeated release events; skipping them keeps PickerKeyUp for
        // the real release.
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
            PickerKeyUp();
        break;
    default:
        break;
    }
    return PictureForm::eventFilter(watched, event);
}

void RefreshMapEditor()
{
    MapEditorPanel *p = mapEditorPanel();
    if (!p)
        return;
    if (QRadioButton *chosen = p->Option(Editor.Tool))
        Check(chosen, true);
    p->optItem->setEnabled(Editor.ItemAllowed);
    Check(p->chkLayer2, Editor.Layer2);
    Check(p->chkEyeDropper, Editor.EyeDropper);
    Check(p->chkFringe, Editor.HideFringe);
    Check(p->chkAttributes, Editor.HideAttributes);
    Check(p->chkShowTile, Editor.ShowTile);
    p->lblEdited->setText(FromAnsi(Editor.LastEdit));
    const PickerRect &r = Editor.Selected;
    p->shpSelected->setGeometry(r.Left, r.Top, r.Width, r.Height);
    // Compared before SetBar makes the two sides equal. The bars' signals are blocked there, so
    // the redraw has to be called at the end.
    const bool scrolled = Editor.ScrollH != p->scrlPictureH->value() || Editor.ScrollV != p->scrlPictureV->value();
    SetBar(p->scrlPictureH, Editor.ScrollH, Editor.ScrollHMax);
    SetBar(p->scrlPictureV, Editor.ScrollV, Editor.ScrollVMax);
    p->scrlPictureH->setVisible(Editor.ScrollHShown);
    p->setVisible(InEditor);
    if (scrolled)
        EditorBltTileset();
}

void EditorBltTileset()
{
    MapEditorPanel *p = mapEditorPanel();
    if (!p)
        return;
    for (int32_t r = 0; r < kPickerCells; ++r)
        for (int32_t c = 0; c < kPickerCells; ++c) {
            const QRect cell(c * PIC_X, r * PIC_Y, PIC_X, PIC_Y);
            // No value means the cell lies past the sheet's end.
            const std::optional<int32_t> n = PickerCellTile(c, r);
            if (n)
                ReadyTileSurface(*n);
            // A cell past the sheet's end shows black: it holds no tile to pick.
            static const QImage kBlack = [] {
                QImage black(PIC_X, PIC_Y, QImage::Format_RGB32);
                black.fill(Qt::black);
                return black;
            }();
            // Looked up after ReadyTileSurface, and only within the sheet's bounds. A cell that
            // has a tile number but no image is left as it was drawn before.
            const Surface *tile = n && static_cast<size_t>(*n) < TileSheet.size() ? &TileSheet[*n] : nullptr;
            if (!n)
                p->picBack->DrawOnBox(kBlack, kBlack.rect(), cell);
            else if (tile && !tile->IsNull())
                p->picBack->DrawOnBox(tile->Image(), QRect(0, 0, PIC_X, PIC_Y), cell);
        }
    p->picBack->update();
}

void EditorInit()
{
    EnterMapEditor();
    if (MapEditorPanel *p = mapEditorPanel())
        p->raise();
    RefreshMapEditor();
    // Needed besides the refresh, which skips the picker when the scroll position has not changed.
    EditorBltTileset();
}

void EditorCancel()
{
    LeaveMapEditor(true);
    RefreshMapEditor();
}

void EditorExit()
{
    // Must come first: the redraw and the music below are to follow the map as it was put back,
    // not the edited one.
    EditorCancel();
    BltCacheMap(EditorHidesFringe());
    RestoreMapMusic();
}

void EditorSend()
{
    SaveEditedMap();
    // Hides the palette or leaves it open, depending on what the save did to InEditor.
    RefreshMapEditor();
}

void CloseMapEditor()
{
    if (!InEditor)
        return;
    // Only the flag is cleared. LeaveMapEditor(true), as EditorCancel calls it, would put the old
    // map back over the one just received.
    InEditor = false;
    RefreshMapEditor();
    // The loaded test comes first, so the form's accessor is not called when there is no form to
    // hide.
    if (frmMapStuffLoaded() && frmMapStuff()->isVisible())
        frmMapStuff()->hide();
    if (frmMapPropertiesLoaded() && frmMapProperties()->isVisible())
        UnloadMapProperties();
}

void ChooseEditorTool(EditorTool tool)
{
    // Set before the refresh, so that when the option is checked the group's handler finds the
    // tool already chosen and does nothing.
    Editor.Tool = tool;
    // Layers skip this block and keep the current brush size and any open dialog.
    if (const EditorAttribute *a = AttributeOf(tool); a || tool == EditorTool::TileInfo) {
        // Every attribute and the inspector start with a one-tile brush and
        // close what the dialog showed; those with values open their panel.
        Editor.Selected.Width = PIC_X;
        Editor.Selected.Height = PIC_Y;
        UnloadMapStuff();
        if (a && a->panel != AttributePanel::None)
            OpenAttributePanel(a->panel);
    }
    RefreshMapEditor();
}

void EditorMouseDown(int button, int shift, float x, float y)
{
    if (!InEditor)
        return;
    EditorPaint(Map, button, x, y, ControlDown);
    SyncKeyOpenPanel();
    RefreshMapEditor();
}

void FindTile(int button, int shift, float x, float y)
{
    Guard("frmOV.frm", "FindTile", [&] {
        EyedropTile(Map, x, y);
        RefreshMapEditor();
    });
}

} // namespace ov
