// The skin selector window and the choice of a skin.
#include "menus/frm_gui.h"

#include "core/database.h"
#include "core/game_life.h"
#include "core/globals.h"
#include "core/guard.h"
#include "platform/app_path.h"
#include "platform/files.h"
#include "platform/font_families.h"
#include "platform/msgbox.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"
#include "skin/skin_values.h"

#include <QDir>

#include <algorithm>

namespace ov {
namespace {

FormSlot<FrmGUI> g_Form;

constexpr int kFolderRole = Qt::UserRole;

// A picture extension from a skin.ini: a dot and a plain name, nothing that
// could lead elsewhere; the loader's default otherwise.
std::string PictureExtension(const std::string &format)
{
    if (format.size() < 2 || format[0] != '.' || !IsPlainFolderName(format.substr(1)))
        return ".gif";
    return format;
}

} // namespace

std::vector<SkinEntry> ListSkinFolders()
{
    std::vector<SkinEntry> entries;
    const QDir gui(QString::fromStdString(AppFile("GUI")));
    for (const QString &name : gui.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        // Only plain ASCII names the skin loader accepts can be chosen: the
        // name travels through data.ini's single-byte text into paths.
        if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() >= 0x80; }))
            continue;
        const std::string folder = name.toStdString();
        if (!IsPlainFolderName(folder))
            continue;
        entries.push_back({folder, GetVar(AppFile("GUI/" + folder + "/skin.ini"), "GENERAL", "Author")});
    }
    return entries;
}

std::string SkinEntryText(const SkinEntry &entry)
{
    return entry.folder + " (" + entry.author + ")";
}

QPixmap SkinPreview(const std::string &folder)
{
    if (!IsPlainFolderName(folder))
        return {};
    const std::string ini = AppFile("GUI/" + folder + "/skin.ini");
    const std::string file = AppFile("GUI/" + folder + "/Menu" + PictureExtension(GetVar(ini, "GENERAL", "Format")));
    QPixmap picture;
    if (IsPlainFile(file))
        picture.load(QString::fromStdString(file));
    return picture;
}

bool ChooseSkin(const std::string &folder)
{
    if (InGame) {
        MsgBox("You can not change the GUI while In-Game", vbOKOnly, GameName);
        return false;
    }
    PutSetting("GUIFolder", folder);
    // Whether or not the new copy starts, this one ends: the skin applies only
    // at start-up.
    StartProgramCopy();
    GameDestroy();
}

FrmGUI::FrmGUI()
{
    setObjectName("frmGUI");
    setWindowTitle("OV (GUI Selector)");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The list of the old window, with the preview beside it.
    SetWidth(this, 4680 + 2520, Scale::Twips);
    SetHeight(this, 2640, Scale::Twips);
    setFixedSize(size());
    lblHint = MakeControl<ClickLabel>(this, "lblHint", 0, 0, 4680, 255, QString("Double-click GUI to select."));
    lblHint->setAlignment(Qt::AlignCenter);
    lstGUI = MakeControl<QListWidget>(this, "lstGUI", 0, 255, 4680, 2385);
    lstGUI->setSortingEnabled(true);
    lstGUI->setFont(FaceFont("Verdana", 9.75));
    imgPreview = MakeControl<QLabel>(this, "imgPreview", 4680 + 120, 120, 2280, 2400);
    imgPreview->setAlignment(Qt::AlignCenter);
    lblPreview = MakeControl<ClickLabel>(this, "lblPreview", 4680 + 120, 1200, 2280, 255, QString("No preview"));
    lblPreview->setAlignment(Qt::AlignCenter);

    connect(lstGUI, &QListWidget::currentRowChanged, this,
            [this] { Guard("frmGUI", "lstGUI_Click", [this] { ShowPreview(); }); });
    connect(lstGUI, &QListWidget::itemDoubleClicked, this, [](QListWidgetItem *item) {
        Guard("frmGUI", "lstGUI_DblClick",
              [item] { ChooseSkin(ToAnsi(item->data(kFolderRole).toString())); });
    });
}

void FrmGUI::Form_Load()
{
    Guard("frmGUI", "Form_Load", [this] {
        setWindowIcon(ProgramIcon());
        setWindowTitle(FromAnsi(GameName + " (GUI Selector)"));
        CentreWindow(this);
        FillList();
    });
}

void FrmGUI::FillList()
{
    lstGUI->clear();
    // Each line keeps its own folder, so sorting by the text (the author
    // included) never pairs a line with another folder.
    for (const SkinEntry &entry : ListSkinFolders()) {
        auto *item = new QListWidgetItem(FromAnsi(SkinEntryText(entry)));
        item->setData(kFolderRole, FromAnsi(entry.folder));
        lstGUI->addItem(item);
    }
    ShowPreview();
}

void FrmGUI::ShowPreview()
{
    QListWidgetItem *item = lstGUI->currentItem();
    const QPixmap picture = item ? SkinPreview(ToAnsi(item->data(kFolderRole).toString())) : QPixmap();
    if (picture.isNull()) {
        imgPreview->clear();
        lblPreview->setVisible(item != nullptr);
        return;
    }
    lblPreview->hide();
    imgPreview->setPixmap(picture.scaled(imgPreview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

FrmGUI *frmGUI() { return g_Form.Get(); }
bool frmGUILoaded() { return g_Form.Loaded(); }

} // namespace ov
