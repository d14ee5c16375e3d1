// The staff panel: its buttons and their gates in one table, the panel built
// on the game window, and ToggleAdminPanel.
#include "admin/staff_panel.h"

#include "admin/staff_actions.h"
#include "core/guard.h"
#include "gameplay/frm_ov.h"
#include "gameplay/input_keys.h"
#include "gameplay/pending_calls.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "platform/ui/controls.h"
#include "platform/key_state.h"
#include "platform/win1252.h"

namespace ov {
namespace {

using enum Right;

constexpr StaffGate Needs(Right r)
{
    return {StaffGate::Rights, r, std::nullopt};
}
// Fills the gate's second right, which the other makers leave empty; the ban list uses it to name
// both CanUnban and CanViewBanlist.
constexpr StaffGate NeedsEither(Right r, Right other)
{
    return {StaffGate::Rights, r, other};
}
constexpr StaffGate TopOr(Right r)
{
    return {StaffGate::Level9OrRight, r, std::nullopt};
}
constexpr StaffGate Top()
{
    return {StaffGate::Level9, {}, std::nullopt};
}
// Build enables such a button at once and Close leaves it enabled, so its state never depends on a
// check of rights.
constexpr StaffGate Always()
{
    return {StaffGate::Always, {}, std::nullopt};
}

// Row order carries meaning. StaffPanelControls::buttons is matched to this table by index alone,
// the rows of a frame stack downward in the order they stand here, and the nth row with frame 0
// takes the nth entry of kQuickPlaces.
const StaffButtonRow kButtons[] = {
    {"cmdWarn", "Warning", 1, Needs(CanWarn), StaffWarn},
    {"cmdKick", "Kick", 1, Needs(CanKick), StaffKick},
    {"cmdInfo", "Info", 1, Always(), StaffInfo},
    {"cmdLoc", "Location", 1, Needs(CanLocation), StaffLocation},
    {"cmdMapEditor", "MapEditor", 1, Needs(CanMapEditor), StaffMapEditor},
    {"cmdWarpTo", "Warp To", 1, Needs(CanWarpTo), StaffWarpTo},
    {"cmdWarpToMe", "WarpToMe", 1, Needs(CanWarpToMe), StaffWarpToMe},
    {"cmdWarpMeTo", "WarpMeTo", 1, Needs(CanWarpMeTo), StaffWarpMeTo},
    {"cmdWarpplayer", "WarpPlayer", 1, Needs(CanWarpPlayer), StaffWarpPlayer},
    {"cmdSetSprite", "Set Sprite", 1, Needs(CanSetSprite), StaffSetSprite},
    {"cmdRespawn", "Respawn", 1, Needs(CanRespawn), StaffRespawn},
    {"cmdMapreport", "MapReport", 1, Needs(CanMapReport), StaffMapReport},
    {"cmdBanlist", "Banlist", 1, NeedsEither(CanUnban, CanViewBanlist), StaffBanList},
    {"cmdBan", "Ban", 1, Needs(CanBan), StaffBan},
    {"cmdJail", "Jail", 1, Needs(CanJail), StaffJail},

    {"cmdSearch", "Search", 2, Needs(CanSearch), StaffSearch},
    {"cmdArrowEditor", "Arrow Editor", 2, Needs(CanEditArrows), StaffArrowEditor},
    {"cmdNpcEditor", "Npc Editor", 2, Needs(CanEditNpcs), StaffNpcEditor},
    {"cmdItemEditor", "Item Editor", 2, Needs(CanEditItems), StaffItemEditor},
    {"cmdShopEditor", "Shop Editor", 2, Needs(CanEditShops), StaffShopEditor},
    {"cmdSpellEditor", "Spell Editor", 2, Needs(CanEditSpells), StaffSpellEditor},
    {"cmdScriptEditor", "Edit Dialogue", 2, Needs(CanEditScripts), StaffDialogueEditor},
    {"cmdQuestEditor", "Quest Editor", 2, Needs(CanEditQuests), StaffQuestEditor},
    {"cmdSignEditor", "Sign Editor", 2, Needs(CanEditSigns), StaffSignEditor},
    {"cmdBookEditor", "Book Editor", 2, Needs(CanEditBooks), StaffBookEditor},
    {"cmdSetPlayerSprite", "PlayerSprite", 2, Needs(CanPlayerSprite), StaffSetPlayerSprite},
    {"cmdMoralEditor", "Edit Morals", 2, Needs(CanEditMapMorals), StaffMoralEditor},
    {"cmdGuildEditor", "Create Guild", 2, Needs(CanCreateGuild), StaffCreateGuild},
    {"cmdGiveVoice", "Give Voice", 2, Needs(CanMuteUnmute), StaffGiveVoice},
    {"cmdTakeVoice", "Take Voice", 2, Needs(CanMuteUnmute), StaffTakeVoice},
    {"cmdRestart", "Restart", 2, Needs(CanRestart), StaffRestart},
    {"cmdGlobalOff", "Global", 2, Needs(CanDisableGlobal), StaffGlobalToggle},
    {"cmdEditStats", "Edit Stats", 2, Needs(CanEditStats), StaffEditStats},
    {"cmdRename", "Rename", 2, Needs(CanRename), StaffRename},
    {"cmdReloadScript", "Edit Scripting", 2, Needs(CanEditScripting), StaffMainScript},
    {"cmdClassEditor", "Class Editor", 2, Needs(CanEditClasses), StaffClassEditor},
    {"cmdChatViewer", "Chat Viewer", 2, Top(), StaffChatViewer},
    {"cmdGuildPerm", "Guild Perm", 2, Needs(CanEditGuildPerm), StaffGuildPermissions},
    {"cmdRestrictions", "Admin Perm", 2, TopOr(CanEditRestrictions), StaffUserGroups},

    // Beside the online list: shown only while the panel is open and the right is granted.
    {"imgKill", "Kill", 0, Needs(CanKill), QuickKill},
    {"imgVoice", "Mute", 0, Needs(CanMuteUnmute), QuickVoice},
    {"imgBan", "Ban", 0, Needs(CanBan), QuickBan},
    {"imgJail", "Jail", 0, Needs(CanJail), QuickJail},
    {"imgKick", "Kick", 0, Needs(CanKick), QuickKick},
};

// Places of the quick buttons on the online list's panel, in table order.
constexpr struct {
    // There must be one entry for each row of frame 0, since Build indexes this array without a
    // bounds check. The five entries serve imgKill at (120, 480) through imgKick at (600, 1200).
    double left, top;
} kQuickPlaces[] = {{120, 480}, {600, 480}, {120, 840}, {600, 840}, {600, 1200}};

const QColor kFrameBack(128, 159, 255);

// Both frames start at the same top of 240 and stay hidden until Open shows them; a caller that
// wants another height on the window moves the frame afterwards.
QGroupBox *StaffFrame(QWidget *parent, const char *name, const char *caption, double left, double height,
                      const QColor &fore)
{
    auto *f = MakeControl<QGroupBox>(parent, name, left, 240, 1575, height, QString::fromLatin1(caption));
    SetBackColor(f, kFrameBack);
    SetForeColor(f, fore);
    f->setAutoFillBackground(true);
    f->hide();
    return f;
}

// Dresses the three frames the game window already owns, then makes the two button frames, the "X"
// and one button per table row. Everything gated starts disabled or hidden, so the panel begins in
// the same state that Close leaves.
void Build(StaffPanelControls &p)
{
    FrmOV *ov = frmOV();
    for (QGroupBox *f : {ov->fraPlayerName, ov->fraSpriteNum, ov->fraMapNum}) {
        SetBackColor(f, kFrameBack);
        SetForeColor(f, QColor(0, 0, 128));
        f->setAutoFillBackground(true);
    }
    p.fralvl1 = StaffFrame(ov, "fralvl1", "Mappers", 8520, 3975, QColor(0, 0, 192));
    // Moves the frame down from the shared top of 240 that StaffFrame gave it.
    SetTop(p.fralvl1, 2400, Scale::Twips);
    p.fralvl2 = StaffFrame(ov, "fralvl2", "Developers", 10080, 6135, QColor(0, 0, 128));
    p.lblCloseACP = MakeControl<ClickLabel>(ov, "lblCloseACP", 11760, 120, 255, 255, QStringLiteral("X"));
    p.lblCloseACP->setAlignment(Qt::AlignCenter);
    p.lblCloseACP->setAttribute(Qt::WA_TranslucentBackground);
    SetForeColor(p.lblCloseACP, QColor(224, 224, 224));
    p.lblCloseACP->hide();
    // The "X" acts exactly as letting go of F1.
    QObject::connect(p.lblCloseACP, &ClickLabel::clicked, ov, [] { KeyUp(VirtualKeyOfF(1), 1); });

    // Emptied first so that a second build cannot leave old entries in front, which would shift
    // every index against kButtons.
    p.buttons.clear();
    // Counts the buttons placed so far, indexed by frame number; element 0 goes unused because
    // quick buttons take their places from kQuickPlaces.
    int row[3] = {0, 0, 0};
    size_t quick = 0;
    for (const StaffButtonRow &b : kButtons) {
        QWidget *parent = b.frame == 1 ? static_cast<QWidget *>(p.fralvl1) : b.frame == 2 ? static_cast<QWidget *>(p.fralvl2) : ov->picOnline;
        const double left = b.frame ? 120 : kQuickPlaces[quick].left;
        // The count is read and then advanced, so the first button sits at 240 and each next one
        // 240 lower. The fifteenth "Mappers" button lands at 240 + 14 * 240 = 3600 and, being 255
        // high, ends at 3855, inside the frame's 3975. A longer list needs a taller frame.
        const double top = b.frame ? 240 + row[b.frame]++ * 240 : kQuickPlaces[quick].top;
        const double width = b.frame ? 1335 : 435;
        // Advanced only after both left and top have been read, so the two come from the same
        // entry.
        if (!b.frame)
            ++quick;
        auto *button = MakeControl<QPushButton>(parent, b.name, left, top, width, 255, QString::fromLatin1(b.caption));
        button->setEnabled(b.gate.kind == StaffGate::Always);
        // The online list's panel is not hidden along with the staff panel, so these buttons must
        // be hidden one by one.
        if (!b.frame)
            button->hide();
        // Points into the static table, so the click handler can keep it for as long as the button
        // lives. It hides the row counters of the outer scope.
        const StaffButtonRow *row = &b;
        QObject::connect(button, &QPushButton::clicked, ov, [row] {
            // The label is built from the control's name, such as "cmdWarn_Click".
            Guard("frmOV", std::string(row->name) + "_Click", [row] { row->action(); });
        });
        p.buttons.emplace_back(button);
    }
}

// Makes no check of access, so a panel that is open can be closed even after the player's level
// has dropped.
void Close(StaffPanelControls &p)
{
    FrmOV *ov = frmOV();
    for (QWidget *w : {static_cast<QWidget *>(ov->fraPlayerName), static_cast<QWidget *>(ov->fraSpriteNum),
                       static_cast<QWidget *>(ov->fraMapNum), static_cast<QWidget *>(p.lblCloseACP.data()),
                       static_cast<QWidget *>(p.fralvl1.data()), static_cast<QWidget *>(p.fralvl2.data())})
        w->hide();
    for (size_t i = 0; i < p.buttons.size(); ++i) {
        // Ungated buttons are skipped because they stay enabled from Build onward.
        if (kButtons[i].gate.kind != StaffGate::Always)
            p.buttons[i]->setEnabled(false);
        if (kButtons[i].frame == 0)
            p.buttons[i]->hide();
    }
}

// Rights are read at this moment and not watched afterwards. Since nothing here disables or hides
// a button, a panel already open must go through Close first for a withdrawn right to take effect.
void Open(StaffPanelControls &p)
{
    // Below access level 1 nothing is shown, not even the ungated Info button, and the panel still
    // counts as closed.
    if (GetPlayerAccess(MyIndex) < 1)
        return;
    // Opening only enables: a button whose gate is shut keeps the state closing left.
    for (size_t i = 0; i < p.buttons.size(); ++i) {
        if (!RightGateOpen(kButtons[i].gate))
            continue;
        p.buttons[i]->setEnabled(true);
        if (kButtons[i].frame == 0)
            p.buttons[i]->show();
    }
    FrmOV *ov = frmOV();
    for (QWidget *w : {static_cast<QWidget *>(ov->fraPlayerName), static_cast<QWidget *>(ov->fraSpriteNum),
                       static_cast<QWidget *>(ov->fraMapNum), static_cast<QWidget *>(p.lblCloseACP.data()),
                       static_cast<QWidget *>(p.fralvl1.data()), static_cast<QWidget *>(p.fralvl2.data())}) {
        w->show();
        // Brings the control in front of its siblings on the game window, which might otherwise
        // cover it.
        w->raise();
    }
}

} // namespace

// The span views the static table, so it and the row pointers taken from it stay valid for the
// whole run.
std::span<const StaffButtonRow> StaffButtons()
{
    return kButtons;
}

// The "Mappers" frame stands for the whole set: its QPointer is null before the first build and
// turns null again if the frame is destroyed, and either case makes the next call build anew.
StaffPanelControls &StaffPanel()
{
    static StaffPanelControls panel;
    if (!panel.fralvl1)
        Build(panel);
    return panel;
}

// Builds the panel if needed, then finds the button by the index of its row. The name must match
// exactly, case included; an unknown name gives nullptr, which the caller has to check.
QPushButton *StaffButton(std::string_view name)
{
    StaffPanelControls &p = StaffPanel();
    for (size_t i = 0; i < p.buttons.size(); ++i)
        if (name == kButtons[i].name)
            return p.buttons[i];
    return nullptr;
}

bool StaffPanelOpen()
{
    // isHidden reports whether the frame itself was hidden, not whether it can be seen now, so an
    // open panel still counts as open while the game window is hidden or minimised. No separate
    // flag is kept.
    return !frmOV()->fraPlayerName->isHidden();
}

std::string ChosenPlayer()
{
    // The index is tested first so that text left in the box without a chosen line does not pass
    // for a player.
    return ToAnsi(frmOV()->cmbPlayer->currentIndex() < 0 ? QString() : frmOV()->cmbPlayer->currentText());
}

void ToggleAdminPanel()
{
    // Fetched before either branch, since Close and Open use the built controls without testing
    // them for null.
    StaffPanelControls &p = StaffPanel();
    if (StaffPanelOpen())
        Close(p);
    else
        Open(p);
}

} // namespace ov
