// The skin selector: lists the skin folders under GUI with their authors and
// a preview of the selected skin's title window; a double click stores the
// folder as the skin to use and restarts the program, since a skin applies
// only at start-up.
#pragma once

#include "platform/ui/controls.h"

#include <QListWidget>

#include <string>
#include <vector>

namespace ov {

// One skin folder as the selector lists it.
struct SkinEntry {
    std::string folder; // name under GUI
    std::string author; // skin.ini [GENERAL] Author; empty when missing
};

// The subfolders of AppPath/GUI in alphabetical order, with their authors.
std::vector<SkinEntry> ListSkinFolders();

// The list's text of an entry: folder & " (" & author & ")".
std::string SkinEntryText(const SkinEntry &entry);

// The title-window picture of a skin folder (null when it has none).
QPixmap SkinPreview(const std::string &folder);

// Applies a chosen folder: refused in the game with a message; otherwise
// writes data.ini GUIFolder, starts a new copy and ends this one. Answers
// false when it was refused.
bool ChooseSkin(const std::string &folder);

class FrmGUI : public QWidget {
    Q_OBJECT
public:
    FrmGUI();
    void Form_Load();

    ClickLabel *lblHint;
    QListWidget *lstGUI;    // sorted by text; each line keeps its folder
    QLabel *imgPreview;     // the selected skin's title window, scaled
    ClickLabel *lblPreview; // shown instead when the skin has no title picture

    // Fills the list from the GUI folder.
    void FillList();
    // Shows the preview of the selected line.
    void ShowPreview();
};

FrmGUI *frmGUI();
bool frmGUILoaded();

} // namespace ov
