// The map editor's palette on the main window (picMapEditor): the tile
// picker, the option group of layers, attributes and the tile inspector, the
// view boxes and the command buttons. Its controls show the editor's state
// (mapeditor/editor_state.h) through RefreshMapEditor; their events store
// into that state and run the editor's commands.
#pragma once

#include "mapeditor/editor_tool.h"
#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <array>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;

namespace ov {

// Its controls are made when it is first shown or asked for through
// mapEditorPanel(): most players never open the editor, and the main window is
// made at every start. Reach the controls through mapEditorPanel().
class MapEditorPanel : public PictureForm {
    Q_OBJECT
public:
    explicit MapEditorPanel(QWidget *parent);
    // Makes the controls (once).
    void Build();
    void setVisible(bool visible) override;

    // ---- The tile picker ----
    PictureForm *picBack;   // 7 x 7 cells of 32 x 32 pixels
    ShapeBox *shpSelected;  // the selection, white
    QScrollBar *scrlPictureH, *scrlPictureV;

    // ---- The option group and the boxes ----
    QGroupBox *fraAttributes;
    std::array<QRadioButton *, kEditorToolCount> opt{}; // by EditorTool
    QRadioButton *optItem, *optView;                    // "Item", "Tile Info"
    QCheckBox *chkLayer2, *chkEyeDropper, *chkFringe, *chkAttributes, *chkShowTile;
    ClickLabel *lblEdited;

    // ---- Commands ----
    QPushButton *cmdFill, *cmdClear, *cmdCopy, *cmdPaste, *cmdDeleteMap, *cmdProperties, *cmdSend, *cmdCancel;

    QRadioButton *Option(EditorTool tool) const { return opt[static_cast<size_t>(tool)]; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildPicker();
    void BuildOptions();
    void BuildCommands();
    void ConnectEvents();
    QButtonGroup *group_ = nullptr;
    bool built_ = false;
};

// The palette of the main window, its controls made; nullptr until the main
// window is made.
MapEditorPanel *mapEditorPanel();
// The main window, which owns the editor's dialogs (nullptr before it is made).
QWidget *EditorOwnerWindow();

// ---- The editor's entry points ----

// Enters the editor (the server granted it): backup, rights, the picker drawn.
void EditorInit();
// Leaves it, putting the map back as it was at entry.
void EditorCancel();
// Exit: EditorCancel, the map redrawn and its music restored.
void EditorExit();
// Save: uploads the map and leaves, or keeps the editor open when it cannot.
void EditorSend();
// A completed map transfer ends the editor: the palette and the attribute
// dialog hidden, the properties dialog closed without writing.
void CloseMapEditor();

// The palette's controls set from the editor's state.
void RefreshMapEditor();
// Draws the picker's 7 x 7 window of the tile sheet.
void EditorBltTileset();

// A press or drag on the view while editing (pixels of the view).
void EditorMouseDown(int button, int shift, float x, float y);
// The eyedropper's pick at a view pixel.
void FindTile(int button, int shift, float x, float y);

// The editor's dialogs' lists: filled with entries (`choose` the entry chosen,
// -1 none), and the name search over one with a text.
void FillList(QComboBox *list, const std::vector<std::string> &entries, int choose);
void SearchList(QComboBox *list, const std::string &text);

// Chooses a layer, an attribute or the tile inspector, as its option's click
// does: attributes set a one-tile brush and open their dialog panel.
void ChooseEditorTool(EditorTool tool);

} // namespace ov
