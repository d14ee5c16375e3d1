// The map properties dialog's life and events: filled from the live map,
// checked and written back on OK, the song tried with the test button, one
// NPC choice copied to another slot.
#include "mapeditor/frm_map_properties.h"

#include "core/database.h"
#include "core/guard.h"
#include "core/globals.h"
#include "core/tables.h"
#include "mapeditor/map_attributes.h"
#include "mapeditor/map_editor_panel.h"
#include "mapeditor/map_properties.h"
#include "menus/frm_options.h"
#include "platform/app_path.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/ui/control_values.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/keys.h"
#include "platform/win1252.h"
#include "render/sound_music.h"

#include <stdexcept>

namespace ov {
namespace {

// Runs the map properties dialog between the live map and its controls. Form_Load copies the map's
// header into the General tab, and the NPC lists wait until the user first leaves that tab. Edits
// stay in the controls until OK gathers them into a MapProperties, has it checked and writes it to
// the map; Cancel drops them and brings the map's music back. Button handlers run inside Guard
// under their own names.
constexpr const char *kModule = "frmMapProperties";

FormSlot<FrmMapProperties> g_Form;

QString Text(const std::string &bytes)
{
    return FromAnsi(bytes);
}

std::string Text(const QLineEdit *box)
{
    return ToAnsi(box->text());
}

// The comparison is exact, so case and the leading dot count.
bool IsMidi()
{
    return MusicExtension == ".mid" || MusicExtension == ".midi";
}

} // namespace

void FrmMapProperties::ConnectEvents()
{
    // Qt's signal gives only the new tab, so shownTab_ remembers the old one. It is updated before
    // the handler runs; going from tab 0 to 1 passes 0 and stores 1.
    connect(tabMapProperties, &QTabWidget::currentChanged, this, [this](int tab) {
        const int previous = shownTab_;
        shownTab_ = tab;
        tabMapProperties_Click(previous);
    });
    connect(scrlMusic, &QScrollBar::valueChanged, this, [this](int v) { lblMusic->setText(QString::number(v)); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { Guard(kModule, "cmdSearch_Click", [this] { cmdSearch_Click(); }); });
    connect(cmdTest, &QPushButton::clicked, this, [this] { Guard(kModule, "cmdTest_Click", [this] { cmdTest_Click(); }); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { Guard(kModule, "cmdOk_Click", [this] { cmdOk_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Guard(kModule, "cmdCancel_Click", [this] { cmdCancel_Click(); }); });
    // Escape presses the Cancel button, so it takes the same path, including the return to the
    // map's music.
    CloseOnEscape(this, [this] { cmdCancel->click(); });
    // The index is captured by value because the handlers outlive the loop.
    for (size_t i = 0; i < cmbCopy.size(); ++i)
        connect(cmbCopy[i], &QPushButton::clicked, this,
                [this, i] { Guard(kModule, "cmbCopy_Click", [this, i] { cmbCopy_Click(static_cast<int>(i)); }); });
}

void FrmMapProperties::Form_Load()
{
    // A failure leaves what was filled before it.
    Guard(kModule, "Form_Load", [this] {
        const MapProperties p = ReadMapProperties(Map);
        txtName->setText(Text(p.Name));
        txtUp->setText(Text(p.Up));
        txtDown->setText(Text(p.Down));
        txtLeft->setText(Text(p.Left));
        txtRight->setText(Text(p.Right));
        cmbMoral->clear();
        for (const MoralRec &m : Moral)
            cmbMoral->addItem(Text(m.Name));
        // The list position is the moral's number, so the entries must stay in table order.
        cmbMoral->setCurrentIndex(p.Moral);
        scrlMusic->setValue(p.Music);
        // Set directly as well, because valueChanged is not emitted when the scroll bar already
        // holds this value.
        lblMusic->setText(QString::number(p.Music));
        txtBootMap->setText(Text(p.BootMap));
        txtBootX->setText(Text(p.BootX));
        txtBootY->setText(Text(p.BootY));
        chkMapRespawn->setChecked(p.Respawn);
        chkIndoors->setChecked(p.Indoors);
        FillList(cmbShop, ShopEntries(), -1);
        cmbShop->setCurrentIndex(p.Shop);
        cmbWeather->setCurrentIndex(p.Weather);
    });
}

void FrmMapProperties::tabMapProperties_Click(int previousTab)
{
    // A filled second list marks the work as done, so returning to this tab doesn't overwrite
    // choices not yet saved.
    if (previousTab != 0 || cmbNpc[1]->count() > 0)
        return;
    Guard(kModule, "tabMapProperties_Click", [this] {
        const std::vector<std::string> npcs = NpcEntries("No NPC");
        for (size_t i = 0; i < cmbNpc.size(); ++i) {
            FillList(cmbNpc[i], npcs, -1);
            // Map slots count from 1 and the boxes from 0: box 0 shows slot 1, box 13 shows slot
            // 14.
            const int32_t num = Map.Npc[static_cast<int64_t>(i) + 1];
            // The NPC number is used as list position, so a list of 501 entries accepts 0 to 500.
            // After a throw the later boxes stay empty with index -1, and OK leaves their numbers
            // as read from the map.
            if (num < 0 || num >= cmbNpc[i]->count())
                throw std::out_of_range("NPC " + std::to_string(num) + " of map slot " + std::to_string(i + 1) +
                                        " is not in the list");
            cmbNpc[i]->setCurrentIndex(num);
        }
    });
}

void FrmMapProperties::cmdSearch_Click()
{
    if (txtSearch->text().isEmpty())
        return;
    SearchList(cmbShop, Text(txtSearch));
}

void FrmMapProperties::cmdTest_Click()
{
    // The button's text is the playing state: ">" means no test is running, anything else makes
    // this click a stop.
    if (cmdTest->text() != ">") {
        StopSong();
        cmdTest->setText(">");
        return;
    }
    const std::string song = "music" + Str(scrlMusic->value()) + MusicExtension;
    // Checked before the text changes, so a missing song leaves the button ready for another try.
    if (!FileExist("music/" + song)) {
        MsgBox(AppPath() + "/music/" + song + " does not exist!", vbOKOnly, kProgramTitle);
        return;
    }
    // PlayMidi gets the whole file name, SwitchSong only the number.
    if (IsMidi())
        PlayMidi(song);
    else
        SwitchSong(Str(scrlMusic->value()));
    cmdTest->setText("X");
}

void FrmMapProperties::cmbCopy_Click(int index)
{
    // All buttons change together, so one copy serves one paste. With NPC 12 chosen in box 2, Copy
    // there turns every button to Paste; a click at box 6 then selects 12 there and turns them all
    // back. Position 0 or no choice copies nothing.
    if (cmbCopy[static_cast<size_t>(index)]->text() == "Copy") {
        const int chosen = cmbNpc[static_cast<size_t>(index)]->currentIndex();
        if (chosen <= 0)
            return;
        CopiedNpc = chosen;
        for (QPushButton *b : cmbCopy)
            b->setText("Paste");
    } else {
        cmbNpc[static_cast<size_t>(index)]->setCurrentIndex(CopiedNpc);
        for (QPushButton *b : cmbCopy)
            b->setText("Copy");
    }
}

void FrmMapProperties::cmdOk_Click()
{
    // Starts from the map's current values, so whatever the controls don't supply keeps what was
    // read.
    MapProperties p = ReadMapProperties(Map);
    p.Name = Text(txtName);
    p.Up = Text(txtUp);
    p.Down = Text(txtDown);
    p.Left = Text(txtLeft);
    p.Right = Text(txtRight);
    // A box without a choice reports -1, which is stored as 0.
    p.Moral = std::max(cmbMoral->currentIndex(), 0);
    p.Shop = std::max(cmbShop->currentIndex(), 0);
    p.Music = scrlMusic->value();
    p.Weather = std::max(cmbWeather->currentIndex(), 0);
    p.BootMap = Text(txtBootMap);
    p.BootX = Text(txtBootX);
    p.BootY = Text(txtBootY);
    p.Indoors = chkIndoors->isChecked();
    p.Respawn = chkMapRespawn->isChecked();
    // If the Npcs tab was never opened the count is 0 and this is false; a list holding a single
    // entry also counts as not filled.
    p.NpcsFilled = cmbNpc[1]->count() > 1;
    for (size_t i = 0; i < cmbNpc.size(); ++i)
        if (cmbNpc[i]->currentIndex() >= 0)
            p.Npc[i] = cmbNpc[i]->currentIndex();
    // The check comes before the write, so a refusal leaves the map untouched and the dialog open
    // with the user's input.
    if (const std::optional<std::string> refused = CheckMapProperties(p)) {
        MsgBox(*refused, vbOKOnly, GameName);
        return;
    }
    WriteMapProperties(p, Map);
    UnloadMapProperties();
}

void FrmMapProperties::cmdCancel_Click()
{
    // The button is reset while the dialog is still loaded; after the unload no control of it is
    // used.
    cmdTest->setText(">");
    UnloadMapProperties();
    PlayMapMusic(CurrentMapMusic(IsTicked(frmOptions()->chkMusic)));
}

FrmMapProperties *frmMapProperties()
{
    return g_Form.Get();
}

bool frmMapPropertiesLoaded()
{
    return g_Form.Loaded();
}

void ShowMapProperties()
{
    // Loaded is tested first, so visibility is only asked of an existing form. The answer must be
    // taken before the form is fetched for showing.
    const bool shown = frmMapPropertiesLoaded() && frmMapProperties()->isVisible();
    FrmMapProperties *f = frmMapProperties();
    if (!shown)
        f->show();
    f->raise();
    f->activateWindow();
}

void UnloadMapProperties()
{
    g_Form.Unload();
}

} // namespace ov
