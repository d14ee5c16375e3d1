// The attribute dialog's life and events: opened anew on one panel, its
// labels following their scroll bars, the name searches, and each panel's OK.
#include "mapeditor/frm_map_stuff.h"

#include "core/guard.h"
#include "core/globals.h"
#include "core/tables.h"
#include "mapeditor/editor_state.h"
#include "mapeditor/map_attributes.h"
#include "mapeditor/map_editor_panel.h"
#include "platform/msgbox.h"
#include "platform/ui/control_values.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_entries.h"
#include "platform/win1252.h"

#include <algorithm>


namespace ov {
namespace {

// Holds the one attribute dialog and drives it from opening to closing. OpenAttributePanel drops
// the old dialog, makes a new one whose constructor calls ConnectEvents, shows the chosen panel
// and fills its lists. An OK button reads its panel's controls and stores them for the editor;
// Cancel and Escape unload the dialog without storing. The Key Open panel also reads its values
// back from Editor through SyncKeyOpenPanel.
FormSlot<FrmMapStuff> g_Form;

void ShowValue(ClickLabel *label, int value)
{
    label->setText(QString::number(value));
}

} // namespace

void FrmMapStuff::ConnectEvents()
{
    // Wires an OK button: store saves the panel's values and returns true to close the dialog,
    // false to leave that undone. Both procedure and store are captured by value, because the
    // click comes long after ConnectEvents has returned.
    auto ok = [this](QPushButton *b, const char *procedure, auto store) {
        connect(b, &QPushButton::clicked, this, [procedure, store] {
            Guard("frmMapStuff", procedure, [store] {
                if (store())
                    UnloadMapStuff();
            });
        });
    };
    for (QPushButton *cancel : {cmdMapWarpCancel, cmdMapItemCancel, cmdMapKeyCancel, cmdHealCancel, cmdTileDmgCancel,
                                cmdMapSignCancel, cmdShopCancel, cmdCloseNpc, cmdDirBlockCancel, cmdKeyOpenCancel})
        connect(cancel, &QPushButton::clicked, this, [] { UnloadMapStuff(); });
    CloseOnEscape(this, [] { UnloadMapStuff(); });

    // ---- Warp: the map box holds a map number, or "1" ----
    connect(txtMap, &QLineEdit::textChanged, this, [this](const QString &text) {
        const std::string fixed = WarpMapText(ToAnsi(text));
        // Written back only when WarpMapText changed something: setText moves the cursor to the
        // end, which would disturb typing in the middle of a good number.
        if (fixed != ToAnsi(text))
            txtMap->setText(FromAnsi(fixed));
    });
    connect(scrlX, &QScrollBar::valueChanged, this, [this](int v) { ShowValue(lblX, v); });
    connect(scrlY, &QScrollBar::valueChanged, this, [this](int v) { ShowValue(lblY, v); });
    ok(cmdMapWarpOk, "cmdMapWarpOk_Click", [this] {
        StoreWarp(ToAnsi(txtMap->text()), scrlX->value(), scrlY->value());
        return true;
    });

    // ---- Item ----
    connect(cmdItemSearch, &QPushButton::clicked, this, [this] { SearchList(cmbItem, ToAnsi(txtItemSearch->text())); });
    connect(txtItemSearch, &QLineEdit::returnPressed, this, [this] { SearchList(cmbItem, ToAnsi(txtItemSearch->text())); });
    ok(cmdMapItemOk, "cmdMapItemOk_Click", [this] {
        if (StoreItem(cmbItem->currentIndex(), ToAnsi(txtValue->text())))
            return true;
        // StoreItem refused the values; returning false keeps the dialog open with what was typed.
        MsgBox(kInvalidValue, vbOKOnly, GameName);
        return false;
    });

    // ---- Key: the search runs over the hidden list of bare names ----
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        // cmbKey has one entry more at its top than cmbKeyUN, hence the + 1 below: name 4 is row 5
        // of cmbKey. A search that ends on the current name changes neither list.
        const int found = FindNameByPrefix(ListEntries(cmbKeyUN), cmbKeyUN->currentIndex(), ToAnsi(txtSearch->text()));
        if (found != cmbKeyUN->currentIndex()) {
            cmbKeyUN->setCurrentIndex(found);
            cmbKey->setCurrentIndex(found + 1);
        }
    });
    ok(cmdMapKeyOk, "cmdMapKeyOk_Click", [this] {
        StoreKey(cmbKey->currentIndex(), cmbKey2->currentIndex(), chkTake->isChecked());
        return true;
    });

    // ---- Heal, damage ----
    ok(cmdHealOK, "cmdHealOK_Click", [this] {
        StoreHeal(chkHealsHP->isChecked(), chkHealsMP->isChecked(), chkHealsSP->isChecked());
        return true;
    });
    connect(scrlDamage, &QScrollBar::valueChanged, this,
            [this](int v) { lblDamage->setText("-" + QString::number(v)); });
    connect(scrlArmorNum, &QScrollBar::valueChanged, this, [this](int v) {
        ShowValue(lblArmorNum, v);
        // v > 0 is tested first, so Item is never asked about number 0, which stands for "None".
        lblArmorItem->setText(v > 0 && Item.Has(v) ? FromAnsi(Item[v].Name.Trimmed()) : QStringLiteral("None"));
    });
    ok(cmdTileDmgOk, "cmdTileDmgOk_Click", [this] {
        StoreDamage(scrlDamage->value(), scrlArmorNum->value());
        return true;
    });

    // ---- Sign, shop: an empty search box searches nothing ----
    connect(cmdSignSearch, &QPushButton::clicked, this, [this] {
        if (!txtSignSearch->text().isEmpty())
            SearchList(cmbSign, ToAnsi(txtSignSearch->text()));
    });
    ok(cmdMapSignOk, "cmdMapSignOk_Click", [this] {
        StoreSign(cmbSign->currentIndex());
        return true;
    });
    connect(cmdShopSearch, &QPushButton::clicked, this, [this] {
        if (!txtShopSearch->text().isEmpty())
            SearchList(cmbShop, ToAnsi(txtShopSearch->text()));
    });
    ok(cmdShopOK, "cmdShopOK_Click", [this] {
        StoreShop(cmbShop->currentIndex(), chkOpenShop->isChecked());
        return true;
    });

    // ---- NPC spawn: an NPC number, or a slot of the map's NPCs ----
    connect(Option1, &QRadioButton::toggled, this, [this](bool byNumber) {
        cmbNpcNum->setEnabled(byNumber);
        cmbMapNpcNum->setEnabled(!byNumber);
    });
    ok(cmdSaveNpc, "cmdSaveNpc_Click", [this] {
        if (Option1->isChecked()) {
            StoreNpcSpawn(true, cmbNpcNum->currentIndex());
        } else {
            const int at = cmbMapNpcNum->currentIndex();
            // The list row is not the slot number: with MapNpcSlot {1, 4, 6}, row 2 stores slot 6.
            // No chosen row (-1), or one past the vector, stores 0.
            StoreNpcSpawn(false, at >= 0 && static_cast<size_t>(at) < MapNpcSlot.size() ? MapNpcSlot[at] : 0);
        }
        return true;
    });

    // ---- Direction block: all four player ways blocked is a plain block ----
    ok(cmdDirBlockOk, "cmdDirBlockOk_Click", [this] {
        // The first four boxes are for players, the last four for arrows, in the same order of
        // ways: i = 2 reads Check[2] and Check[6], both Left.
        std::array<bool, 4> players{}, arrows{};
        for (size_t i = 0; i < 4; ++i) {
            players[i] = Check[i]->isChecked();
            arrows[i] = Check[i + 4]->isChecked();
        }
        if (StoreDirBlock(players, arrows))
            return true;
        // Here StoreDirBlock returned false and the tool changes instead. Returning false then
        // spares a second unload.
        ChooseEditorTool(EditorTool::Blocked); // closes the dialog
        return false;
    });

    // ---- Key open ----
    connect(scrlKeyOpenX, &QScrollBar::valueChanged, this, [this](int v) { ShowValue(lblKeyOpenX, v); });
    connect(scrlKeyOpenY, &QScrollBar::valueChanged, this, [this](int v) { ShowValue(lblKeyOpenY, v); });
    ok(cmdKeyOpenOk, "cmdKeyOpenOk_Click", [this] {
        Editor.KeyOpenX = scrlKeyOpenX->value();
        Editor.KeyOpenY = scrlKeyOpenY->value();
        // The index itself is kept: 0 Always, 1 Day, 2 Night.
        Editor.KeyOpenTime = cmbKeyOpenTime->currentIndex();
        return true;
    });
}

FrmMapStuff *frmMapStuff()
{
    return g_Form.Get();
}

bool frmMapStuffLoaded()
{
    return g_Form.Loaded();
}

void UnloadMapStuff()
{
    g_Form.Unload();
}

void OpenAttributePanel(AttributePanel kind)
{
    // Must come first, or frmMapStuff() would hand back the dialog already open, with its old
    // values and its old panel showing.
    UnloadMapStuff();
    FrmMapStuff *f = frmMapStuff();
    PictureForm *panel = f->Panel(kind);
    // AttributePanel::None has no panel, and the window is then not shown.
    if (!panel)
        return;
    SetHeight(f, AttributePanelHeight(kind), Scale::Twips);
    panel->show();
    // Replaces the maximum of 1 given by BuildDamage. The lower bound of 0 keeps the range valid
    // beside the bar's minimum of 0.
    if (kind == AttributePanel::Damage)
        f->scrlArmorNum->setMaximum(std::max<int>(MAX_ITEMS, 0));
    f->show();
    switch (kind) {
    case AttributePanel::Item: FillList(f->cmbItem, ItemEntries(), 0); break;
    case AttributePanel::Key:
        FillList(f->cmbKey, ItemEntries(), 0);
        FillList(f->cmbKey2, ItemEntries(), 0);
        // Starts with nothing chosen (-1), which matches row 0 of cmbKey under the + 1 rule of the
        // key search.
        FillList(f->cmbKeyUN, ItemNames(), -1);
        break;
    case AttributePanel::Sign: FillList(f->cmbSign, SignEntries(), 0); break;
    case AttributePanel::Shop: FillList(f->cmbShop, ShopEntries(), 0); break;
    case AttributePanel::NpcSpawn:
        FillList(f->cmbNpcNum, NpcEntries("No Npc"), 0);
        FillList(f->cmbMapNpcNum, MapNpcEntries(f->MapNpcSlot), 0);
        break;
    // Works only after panel->show() above, since SyncKeyOpenPanel does nothing while picKeyOpen
    // is hidden.
    case AttributePanel::KeyOpen: SyncKeyOpenPanel(); break;
    default: break;
    }
}

void SyncKeyOpenPanel()
{
    // Loaded() is asked first because frmMapStuff() makes a dialog when there is none; a mere sync
    // must not do that.
    if (!g_Form.Loaded() || frmMapStuff()->picKeyOpen->isHidden())
        return;
    FrmMapStuff *f = frmMapStuff();
    f->scrlKeyOpenX->setValue(Editor.KeyOpenX);
    f->scrlKeyOpenY->setValue(Editor.KeyOpenY);
    // Kept to the list's three entries, so a stored 7 would show as Night. The scroll bars need no
    // such step: Qt holds their values within their range.
    f->cmbKeyOpenTime->setCurrentIndex(std::clamp(Editor.KeyOpenTime, 0, 2));
}

} // namespace ov
