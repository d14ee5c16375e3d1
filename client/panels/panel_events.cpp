// The side panels' events.
#include "panels/panel_events.h"

#include "core/guard.h"
#include "gameplay/frm_ov.h"
#include "panels/box_under.h"
#include "panels/guild_actions.h"
#include "panels/inventory_grid.h"
#include "panels/inventory_list.h"
#include "panels/side_panels.h"
#include "panels/spells_panel.h"
#include "platform/ui/controls.h"

#include <QEvent>
#include <QMouseEvent>


namespace ov {
namespace {

// Routes mouse and focus events of the side panels to the functions that act on them. One
// PanelEvents filter watches the boxes and lists, tells them apart by object name or viewport, and
// passes on the index, button or position. It returns false on every path, so it consumes nothing
// and the widgets still do their own handling. The spell labels bypass the filter and use click
// signals connected at install time.
constexpr const char *kModule = "frmOV";

// A control without the property gives an invalid QVariant, which reads as 0, the same as index 0.
int IndexOf(const QObject *control)
{
    return control->property("index").toInt();
}

class PanelEvents : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        FrmOV *ov = frmOV();
        if (type == QEvent::FocusIn && (watched == ov->lstInv || watched == ov->lstSpells)) {
            // The lists never keep the keyboard: the keys go on to the game.
            ov->picScreen->setFocus();
            return false;
        }
        // The cast below is valid only for mouse events, so other types must leave here.
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick)
            return false;
        const auto *m = static_cast<QMouseEvent *>(event);
        const int button = ButtonCode(m->button());
        if (watched->objectName() == QLatin1String("picInvItem"))
            InventoryBoxEvent(IndexOf(watched), type, button, m->globalPosition().toPoint());
        else if (watched->objectName() == QLatin1String("picEquip") && type == QEvent::MouseButtonDblClick)
            Guard(kModule, "picEquip_DblClick", [&] { EquipmentBoxDblClick(IndexOf(watched)); });
        else if (watched == ov->lstInv->viewport())
            InventoryListEvent(type, button, m->position().toPoint());
        else if (watched == ov->lstSpells->viewport() && type == QEvent::MouseButtonDblClick)
            Guard(kModule, "lstSpells_DblClick", [ov] { MemorizeSelectedSpell(ov->lstSpells->currentRow()); });
        return false;
    }

private:
    static void InventoryBoxEvent(int32_t box, QEvent::Type type, int button, const QPoint &global)
    {
        // A press is passed on for any button; the other two count only for the left one. Qt sends
        // a double click in place of the second press, so its release also reaches the branch
        // below.
        if (type == QEvent::MouseButtonPress)
            Guard(kModule, "MouseDown", [=] { InventoryBoxPress(box, button); });
        else if (type == QEvent::MouseButtonRelease && button == vbLeftButton)
            Guard(kModule, "picInvItem_MouseUp", [=] {
                // The box that took the press receives the release too, even with the pointer over
                // another box, so the target is looked up from the global position.
                InventoryBoxRelease(BoxUnder(frmOV()->picInv, frmOV()->picInvItem, global));
            });
        else if (type == QEvent::MouseButtonDblClick && button == vbLeftButton)
            Guard(kModule, "picInvItem_DblClick", [=] { InventoryBoxDblClick(box); });
    }

    static void InventoryListEvent(QEvent::Type type, int button, const QPoint &at)
    {
        QListWidget *list = frmOV()->lstInv;
        if (type == QEvent::MouseButtonPress) {
            // A press below the last line has no valid index and is passed on as row -1.
            const QModelIndex under = list->indexAt(at);
            Guard(kModule, "lstInv_MouseDown", [=] { InventoryListMouseDown(under.isValid() ? under.row() : -1, button); });
        } else if (type == QEvent::MouseButtonDblClick && button == vbLeftButton) {
            Guard(kModule, "lstInv_DblClick", [list] { InventoryListDblClick(list->currentRow()); });
        }
    }
};

} // namespace

void InstallPanelEvents(FrmOV *ov)
{
    // The window is the parent and deletes the filter. A second call would install a second one,
    // and each event would be handled twice.
    auto *events = new PanelEvents(ov);
    for (PictureForm *box : ov->picInvItem)
        box->installEventFilter(events);
    for (PictureForm *box : ov->picEquip)
        box->installEventFilter(events);
    for (QListWidget *list : {ov->lstInv, ov->lstSpells}) {
        // Focus events reach the list itself, mouse events its viewport, so both need the filter.
        list->installEventFilter(events);
        list->viewport()->installEventFilter(events);
    }

    QListWidget *spells = ov->lstSpells;
    // Read at the click rather than at the connection; -1 when no line is current.
    auto line = [spells] { return spells->currentRow(); };
    QObject::connect(ov->lblCast, &ClickLabel::clicked, ov,
                     [line] { Guard(kModule, "lblCast_Click", [&] { CastSelectedSpell(line()); }); });
    QObject::connect(ov->lblForget, &ClickLabel::clicked, ov,
                     [line] { Guard(kModule, "lblForget_Click", [&] { ForgetSelectedSpell(line()); }); });
    QObject::connect(ov->lblUp, &ClickLabel::clicked, ov,
                     [line] { Guard(kModule, "lblUp_Click", [&] { MoveSelectedSpell(line(), false); }); });
    QObject::connect(ov->lblDown, &ClickLabel::clicked, ov,
                     [line] { Guard(kModule, "lblDown_Click", [&] { MoveSelectedSpell(line(), true); }); });
    QObject::connect(ov->lblSpellsCancel, &ClickLabel::clicked, ov,
                     [] { Guard(kModule, "lblSpellsCancel_Click", [] { frmOV()->picPlayerSpells->hide(); }); });
    InstallGuildActions(ov);
}

} // namespace ov
