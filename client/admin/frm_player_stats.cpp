// The staff statistics window's controls.
#include "admin/frm_player_stats.h"

#include "core/globals.h"
#include "core/panel_state.h"
#include "core/tables.h"
#include "platform/text.h"
#include "platform/ui/form_slot.h"
#include "platform/win1252.h"

namespace ov {
namespace {

FormSlot<FrmPlayerStats> g_Form;

QLineEdit *Box(QWidget *parent, const char *name, int row, int column = 0)
{
    return MakeControl<QLineEdit>(parent, name, 1560 + column * 2880, 600 + row * 420, 1320, 315);
}

ClickLabel *Caption(QWidget *parent, const char *text, int row, int column = 0)
{
    auto *l = MakeControl<ClickLabel>(parent, "", 240 + column * 2880, 630 + row * 420, 1260, 255,
                                      QString::fromLatin1(text));
    l->setObjectName(QString());
    return l;
}

} // namespace

FrmPlayerStats::FrmPlayerStats()
{
    setObjectName("frmPlayerStats");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(FromAnsi(GameName + " (Player Stats)"));
    SetWidth(this, 6000, Scale::Twips);
    SetHeight(this, 4560, Scale::Twips);
    lblName = MakeControl<ClickLabel>(this, "lblName", 240, 120, 5400, 315, QStringLiteral("Stats for"));
    struct Row {
        QLineEdit **box;
        const char *name, *caption;
    };
    const Row rows[] = {
        {&txtName, "txtName", "Name"},          {&txtLevel, "txtLevel", "Level"},
        {&txtExp, "txtExp", "Experience"},      {&txtPK, "txtPK", "PK"},
        {&txtSTR, "txtSTR", "Strength"},        {&txtDEF, "txtDEF", "Defense"},
        {&txtSPEED, "txtSPEED", "Speed"},       {&txtMAGI, "txtMAGI", "Magic"},
        {&txtPOINTS, "txtPOINTS", "Points"},    {&txtGuild, "txtGuild", "Guild"},
        {&txtGuildAccess, "txtGuildAccess", "Guild rank"},
        {&txtGuildAcronym, "txtGuildAcronym", "Guild tag"},
        {&txtPass, "txtPass", "Password"},      {&txtSerial, "txtSerial", "Serial"},
    };
    int i = 0;
    for (const Row &r : rows) {
        const int row = i % 7, column = i / 7;
        Caption(this, r.caption, row, column);
        *r.box = Box(this, r.name, row, column);
        ++i;
    }
    // Kept for the save request only: masked, and not editable or copyable.
    txtPass->setEchoMode(QLineEdit::Password);
    txtPass->setEnabled(false);
    lblIP = MakeControl<ClickLabel>(this, "lblIP", 240, 3600, 2700, 255);
    cmbClass = MakeControl<QComboBox>(this, "cmbClass", 3120, 3600, 2520, 315);
}

FrmPlayerStats *frmPlayerStats() { return g_Form.Get(); }
bool frmPlayerStatsLoaded() { return g_Form.Loaded(); }

void RefreshPlayerStatsWindow()
{
    const PlayerStatsEditRec &e = PlayerStatsEdit;
    FrmPlayerStats *f = frmPlayerStats();
    f->cmbClass->clear();
    for (int32_t k = Class.First; k <= Class.Last; ++k) {
        const std::string name = Class[k].Name.Trimmed();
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
    f->txtPass->setText(FromAnsi(e.Password));
    f->txtSerial->setText(FromAnsi(e.Serial));
    if (e.ClassIndex < 0 || e.ClassIndex >= f->cmbClass->count())
        throw PropertyError("Invalid property value: class " + std::to_string(e.ClassIndex));
    f->cmbClass->setCurrentIndex(e.ClassIndex);
    f->txtGuildAcronym->setText(FromAnsi(e.GuildAcronym));
}

} // namespace ov
