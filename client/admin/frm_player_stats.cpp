// The staff statistics editor.
#include "admin/frm_player_stats.h"

#include "admin/staff_checks.h"
#include "core/globals.h"
#include "core/guard.h"
#include "core/panel_state.h"
#include "core/tables.h"
#include "net/requests_records.h"
#include "net/requests_staff.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_entries.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"

#include <QRegularExpressionValidator>

#include <limits>
#include <utility>

namespace ov {
namespace {

// Lets staff look up one character's record and send an edited copy back. A search only sends a
// request; the reply lands in the shared PlayerStatsEdit, from which RefreshPlayerStatsWindow
// fills the boxes. Saving runs PlayerStatsProblem over the boxes, lays their values over a copy of
// PlayerStatsEdit, sends that copy and unloads the window. The record must therefore be stored
// before the window is refreshed, and sent before it is unloaded, because unloading wipes the
// password.
FormSlot<FrmPlayerStats> g_Form;
constexpr const char *kForm = "frmPlayerStats";
constexpr double kRowTop = 1680, kRowStep = 330;

struct Row {
    // A pointer to the form's member, so the constructor's one loop can create the box and store
    // it in the right field.
    QLineEdit *FrmPlayerStats::*box;
    const char *name, *caption;
    int limit; // what a user may type; 0: no limit
};
// The order here is the order on screen, one row every kRowStep from kRowTop down.
const Row kRows[] = {
    {&FrmPlayerStats::txtName, "txtName", "Name:", 20},
    {&FrmPlayerStats::txtPass, "txtPass", "Password:", 20},
    {&FrmPlayerStats::txtSerial, "txtSerial", "Serial:", 20},
    {&FrmPlayerStats::txtLevel, "txtLevel", "Level:", 5},
    {&FrmPlayerStats::txtExp, "txtExp", "Experience:", 10},
    {&FrmPlayerStats::txtPK, "txtPK", "P K:", 0},
    {&FrmPlayerStats::txtSTR, "txtSTR", "STR:", 7},
    {&FrmPlayerStats::txtDEF, "txtDEF", "DEF:", 7},
    {&FrmPlayerStats::txtSPEED, "txtSPEED", "SPEED :", 7},
    {&FrmPlayerStats::txtMAGI, "txtMAGI", "MAGI:", 7},
    {&FrmPlayerStats::txtPOINTS, "txtPOINTS", "Stat Points:", 0},
    {&FrmPlayerStats::txtGuild, "txtGuild", "Guild:", 20},
    {&FrmPlayerStats::txtGuildAcronym, "txtGuildAcronym", "Guild Acronym:", 7},
    {&FrmPlayerStats::txtGuildAccess, "txtGuildAccess", "Guild Access:", 1},
};

// The numbers of the save, each checked to 0..top: the text must read as a number.
struct NumberBox {
    QLineEdit *FrmPlayerStats::*box;
    // The record keeps doubles, which hold every 32-bit whole number exactly.
    double PlayerStatsEditRec::*field;
    int64_t top;
};
// Held in 64 bits so that NumberIn compares without narrowing: 2147483648 is parsed, found above
// the top and refused.
constexpr int64_t kTop = std::numeric_limits<int32_t>::max();
// PlayerStatsProblem and SavePlayerStats both walk this table, so a box is checked and saved
// against the same top. Guild access has its own range and message and is handled apart in both.
const NumberBox kNumbers[] = {
    {&FrmPlayerStats::txtLevel, &PlayerStatsEditRec::Level, kTop},
    {&FrmPlayerStats::txtExp, &PlayerStatsEditRec::Exp, kTop},
    {&FrmPlayerStats::txtPK, &PlayerStatsEditRec::PK, 255},
    {&FrmPlayerStats::txtSTR, &PlayerStatsEditRec::STR, kTop},
    {&FrmPlayerStats::txtDEF, &PlayerStatsEditRec::DEF, kTop},
    {&FrmPlayerStats::txtSPEED, &PlayerStatsEditRec::SPEED, kTop},
    {&FrmPlayerStats::txtMAGI, &PlayerStatsEditRec::MAGI, kTop},
    {&FrmPlayerStats::txtPOINTS, &PlayerStatsEditRec::Points, kTop},
};

// The box as a whole number in 0..top, or nothing.
std::optional<int32_t> NumberIn(const QLineEdit *box, int64_t top)
{
    const auto n = StrictTo<int64_t>(ToAnsi(box->text()));
    if (!n || *n < 0 || *n > top)
        return std::nullopt;
    // Loses nothing: the tops passed in are kTop, 255 and 9, all within 32 bits.
    return static_cast<int32_t>(*n);
}

} // namespace

FrmPlayerStats::FrmPlayerStats()
{
    setObjectName(kForm);
    // CustomizeWindowHint drops the default title bar buttons, and no close button is asked for;
    // Cancel and Escape both end in UnloadPlayerStats, which also clears the password.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    SetBackColor(this, QColor(118, 106, 227));
    setAutoFillBackground(true);
    SetWidth(this, 3480, Scale::Twips);
    SetHeight(this, 7785, Scale::Twips);
    lblName = MakeControl<ClickLabel>(this, "lblName", 120, 120, 3240, 255, QStringLiteral("Stats for NAME"));
    MakeCaption(this, "Name :", 120, 480 + 30, 1320);
    txtSearchName = MakeControl<QLineEdit>(this, "txtSearchName", 840, 480, 1680, 285);
    txtSearchName->setMaxLength(20);
    cmdSearch = MakeControl<QPushButton>(this, "cmdSearch", 2580, 480, 780, 285, QStringLiteral("Search"));
    MakeCaption(this, "Acct :", 120, 840 + 30, 1320);
    txtAccount = MakeControl<QLineEdit>(this, "txtAccount", 840, 840, 1680, 285);
    txtAccount->setMaxLength(20);
    cmdAcctSearch = MakeControl<QPushButton>(this, "cmdAcctSearch", 2580, 840, 780, 285, QStringLiteral("Search"));
    lblIP = MakeControl<ClickLabel>(this, "lblIP", 120, 1260, 3240, 255, QStringLiteral("IP"));
    // Runs down the form: fourteen rows from 1680 bring it to 6300 for the class list, and 330 +
    // 120 more puts the buttons at 6750.
    double top = kRowTop;
    for (const Row &r : kRows) {
        MakeCaption(this, r.caption, 120, top + 30, 1320);
        QLineEdit *box = MakeControl<QLineEdit>(this, r.name, 1500, top, 1860, 285);
        // What a user may type; a reply's longer text still shows whole (and Save refuses it).
        if (r.limit)
            box->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("^.{0,%1}$").arg(r.limit)), box));
        this->*r.box = box;
        top += kRowStep;
    }
    // Carried for the save only: masked, and neither editable nor copyable.
    txtPass->setEchoMode(QLineEdit::Password);
    txtPass->setReadOnly(true);
    txtPass->setEnabled(false);
    MakeCaption(this, "Class:", 120, top + 30, 1320);
    cmbClass = MakeControl<QComboBox>(this, "cmbClass", 1500, top, 1860, 315);
    top += kRowStep + 120;
    cmdSave = MakeControl<QPushButton>(this, "cmdSave", 120, top, 1560, 375, QStringLiteral("Save"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 1800, top, 1560, 375, QStringLiteral("Cancel"));

    // Reads the box at the moment of the click or Enter, not when the handler is wired.
    auto search = [](QLineEdit *box) { SearchPlayerStats(TrimText(ToAnsi(box->text()))); };
    connect(cmdSearch, &QPushButton::clicked, this,
            [this, search] { Guard(kForm, "cmdSearch_Click", [&] { search(txtSearchName); }); });
    // Enter in the name box searches; the key goes no further.
    connect(txtSearchName, &QLineEdit::returnPressed, this,
            [this, search] { Guard(kForm, "txtSearchName_KeyPress", [&] { search(txtSearchName); }); });
    connect(cmdAcctSearch, &QPushButton::clicked, this,
            [this, search] { Guard(kForm, "cmdAcctSearch_Click", [&] { search(txtAccount); }); });
    connect(cmdSave, &QPushButton::clicked, this, [] { Guard(kForm, "cmdSave_Click", [] { SavePlayerStats(); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [] { Guard(kForm, "cmdCancel_Click", [] { UnloadPlayerStats(); }); });
    // Goes through the button so that Escape takes the same guarded path as a click.
    CloseOnEscape(this, [this] { cmdCancel->click(); });
}

void FrmPlayerStats::Form_Load()
{
    setWindowTitle(FromAnsi(GameName + " (Stats Editor)"));
    CentreWindow(this);
}

FrmPlayerStats *frmPlayerStats() { return g_Form.Get(); }
bool frmPlayerStatsLoaded() { return g_Form.Loaded(); }
void UnloadPlayerStats()
{
    g_Form.Unload();
    // The reply's password is not kept past the window it came for.
    PlayerStatsEdit.Password.clear();
}

void RefreshPlayerStatsWindow()
{
    const PlayerStatsEditRec &e = PlayerStatsEdit;
    FrmPlayerStats *f = frmPlayerStats();
    // The window can be refreshed while open, so the rows of the last fill go first or the classes
    // would be listed twice.
    f->cmbClass->clear();
    for (int32_t k = Class.First; k <= Class.Last; ++k) {
        const std::string name = std::as_const(Class)[k].Name.Trimmed(); // reading makes no record
        if (HasLetters(name))
            f->cmbClass->addItem(FromAnsi(name));
    }
    f->lblName->setText(FromAnsi("Stats for " + e.Name));
    f->txtName->setText(FromAnsi(e.Name));
    const std::pair<QLineEdit *, double> numbers[] = {
        {f->txtLevel, e.Level}, {f->txtExp, e.Exp},   {f->txtPK, e.PK},         {f->txtSTR, e.STR},
        {f->txtDEF, e.DEF},     {f->txtSPEED, e.SPEED}, {f->txtMAGI, e.MAGI}, {f->txtPOINTS, e.Points},
        {f->txtGuildAccess, e.GuildAccess},
    };
    for (auto [box, value] : numbers)
        box->setText(FromAnsi(NumberText(value)));
    f->txtGuild->setText(FromAnsi(e.Guild));
    f->lblIP->setText(FromAnsi(e.IP));
    // Only fills the masked box; the check and the save read the password from PlayerStatsEdit
    // instead.
    f->txtPass->setText(FromAnsi(e.Password));
    f->txtSerial->setText(FromAnsi(e.Serial));
    // ClassIndex is taken as a row of the list just filled, and Save reads currentIndex back the
    // same way. With five rows 0 to 4 pass; with an empty list no value does.
    if (e.ClassIndex < 0 || e.ClassIndex >= f->cmbClass->count())
        throw PropertyError("Invalid property value: class " + std::to_string(e.ClassIndex));
    f->cmbClass->setCurrentIndex(e.ClassIndex);
    f->txtGuildAcronym->setText(FromAnsi(e.GuildAcronym));
}

void SearchPlayerStats(const std::string &name)
{
    if (ConnectedToSend())
        SendPlayerStatsSearch(name);
}

std::string PlayerStatsProblem()
{
    FrmPlayerStats *f = frmPlayerStats();
    for (const NumberBox &n : kNumbers)
        if (!NumberIn(f->*n.box, n.top))
            return "Values must be greater than 0 and cannot exceed 2147483647.";
    if (!NumberIn(f->txtGuildAccess, 9))
        return "Guild access must be between 0 and 9.";
    // setText bypasses the validators, so a long reply can stand in a box and is measured again
    // here. ToAnsi gives one byte per character, which makes size() a character count.
    for (const std::string &text : {ToAnsi(f->txtName->text()), ToAnsi(f->txtGuild->text()),
                                    PlayerStatsEdit.Password, ToAnsi(f->txtSerial->text())})
        if (text.size() > 20)
            return "Text lengths cannot exceed 20 characters.";
    if (ToAnsi(f->txtGuildAcronym->text()).size() > 7)
        return "Guild acronym length cannot exceed 7 characters.";
    // The length limit above counts blanks, this one does not: "  Al  " passes as 6 characters
    // there and fails as 2 here.
    if (TrimText(ToAnsi(f->txtName->text())).size() < 3)
        return "Names must be at least 3 characters in length.";
    return {};
}

bool SavePlayerStats()
{
    // Checked before the connection, so a wrong value is reported even when offline.
    const std::string problem = PlayerStatsProblem();
    if (!problem.empty()) {
        MsgBox(problem, vbOKOnly, GameName);
        return false;
    }
    if (!ConnectedToSend())
        return false;
    FrmPlayerStats *f = frmPlayerStats();
    const std::string name = ToAnsi(f->txtName->text()), guild = ToAnsi(f->txtGuild->text()),
                      serial = ToAnsi(f->txtSerial->text()), tag = ToAnsi(f->txtGuildAcronym->text());
    // Starting from a copy sends back what has no edit box, such as IP, as it was received.
    PlayerStatsEditRec s = PlayerStatsEdit;
    // Each dereference relies on PlayerStatsProblem having just passed the same boxes with the
    // same tops; reading an empty optional here would be undefined behaviour.
    for (const NumberBox &n : kNumbers)
        s.*n.field = *NumberIn(f->*n.box, n.top);
    s.Name = name;
    s.Guild = guild;
    s.GuildAccess = *NumberIn(f->txtGuildAccess, 9);
    s.Password = PlayerStatsEdit.Password;
    s.Serial = serial;
    s.ClassIndex = f->cmbClass->currentIndex();
    s.GuildAcronym = tag;
    // Must come before the unload, after which f and its boxes may no longer be used.
    SendSavePlayerStats(s);
    UnloadPlayerStats();
    return true;
}

} // namespace ov
