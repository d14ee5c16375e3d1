// The player trade window's controls and the routing of its clicks.
#include "panels/frm_player_trade.h"

#include "core/globals.h"
#include "core/guard.h"
#include "gameplay/frm_ov.h"
#include "panels/player_trade.h"
#include "platform/font_families.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/keys.h"
#include "platform/ui/owned_window.h"
#include "platform/win1252.h"

namespace ov {
namespace {

// Builds the trade window once and turns label clicks into trade actions. The constructor lays out
// three lists with headings above them and a row of labels that act as buttons below. OnClick ties
// each of those labels to an action without arguments, run under Guard, so the window itself keeps
// no trade state. g_Form holds the window: frmPlayerTrade() fetches it, and frmPlayerTradeLoaded()
// answers whether it is there without fetching it.
FormSlot<FrmPlayerTrade> g_Form;

constexpr const char *kModule = "frmPlayerTrade";

// White text because the form is black. Headings and buttons are made alike; a caption reacts to
// clicks only once it is passed to OnClick.
ClickLabel *Caption(QWidget *parent, const char *name, double left, double top, double width, const char *text)
{
    auto *l = MakeControl<ClickLabel>(parent, name, left, top, width, 255, QString::fromLatin1(text));
    l->setFont(FaceFont("Verdana", 8.25, true));
    SetForeColor(l, Qt::white);
    return l;
}

QListWidget *List(QWidget *parent, const char *name, double left)
{
    auto *l = MakeControl<QListWidget>(parent, name, left, 360, 2400, 3300);
    l->setStyleSheet(QStringLiteral("QListWidget { background: white; color: black; }"));
    return l;
}

// `action` is a plain function pointer, so a lambda given here can capture nothing. `procedure` is
// kept as a pointer until the click, so it must be a string literal or live as long as the form.
void OnClick(FrmPlayerTrade *form, ClickLabel *label, const char *procedure, void (*action)())
{
    QObject::connect(label, &ClickLabel::clicked, form, [procedure, action] { Guard(kModule, procedure, action); });
}

} // namespace

FrmPlayerTrade::FrmPlayerTrade()
{
    setObjectName("frmPlayerTrade");
    // Over the game window, without a frame and without a taskbar entry.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    OwnWindow(this, frmOV());
    setWindowTitle(FromAnsi(GameName + " (Trading)"));
    // Three lists of 2400 and four gaps of 120 make 7680; a change to a list's width or left edge
    // must keep to this sum.
    SetWidth(this, 7680, Scale::Twips);
    SetHeight(this, 4440, Scale::Twips);
    SetBackColor(this, Qt::black);
    lblYourItems = Caption(this, "lblYourItems", 120, 90, 2400, "Your Items");
    lblYourTradeItems = Caption(this, "lblYourTradeItems", 2640, 90, 2400, "Your Trade Items");
    lblTradeFor = Caption(this, "lblTradeFor", 5160, 90, 2400, "Trade For");
    PlayerInv1 = List(this, "PlayerInv1", 120);
    Items1 = List(this, "Items1", 2640);
    Items2 = List(this, "Items2", 5160);
    Command3 = Caption(this, "Command3", 120, 3840, 1200, "Select");
    lblRemove = Caption(this, "lblRemove", 2640, 3840, 1200, "Remove");
    lblTrade = Caption(this, "lblTrade", 3960, 3840, 1800, "Confirm Trade");
    Command5 = Caption(this, "Command5", 6480, 3840, 1080, "Close");

    OnClick(this, Command3, "Command3_Click", [] { OfferSelectedItem(); });
    OnClick(this, lblRemove, "lblRemove_Click", [] { RemoveSelectedOffer(); });
    OnClick(this, lblTrade, "lblTrade_Click", [] { ConfirmTrade(); });
    OnClick(this, Command5, "Command5_Click", [] { CloseTrade(); });
    // Escape goes through the Close label's signal instead of closing the window directly, so it
    // runs the same guarded CloseTrade as a click.
    CloseOnEscape(this, [this] { emit Command5->clicked(); });
}

FrmPlayerTrade *frmPlayerTrade()
{
    return g_Form.Get();
}
bool frmPlayerTradeLoaded()
{
    return g_Form.Loaded();
}

} // namespace ov
