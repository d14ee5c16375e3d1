// The item information box: its controls at their design places (twips), and
// showing, hiding, filling and dragging it.
#include "panels/frm_item_info.h"

#include "core/globals.h"
#include "gameplay/frm_ov.h"
#include "platform/font_families.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/keys.h"
#include "platform/win1252.h"

#include <QWindow>

namespace ov {
namespace {

// Keeps one item box that is filled, shown and hidden separately. FillItemInfo copies prepared
// texts, the name's colour and the bar's state into the controls, and ShowItemInfo places the box
// once and shows it. Closing by the "X" or Escape just hides it, so its texts and the place it was
// dragged to last as long as the form stays loaded. HideItemInfo and ItemInfoShown ask g_Form
// whether a box is loaded before they reach for it.
FormSlot<FrmItemInfo> g_Form;

constexpr double kWidth = 2595, kHeight = 3300, kLineWidth = 2600, kLineHeight = 240;
// The bar fills the gap between the class line, which ends at 720 + 240 = 960, and the durability
// line at 1200.
constexpr double kBarLeft = 300, kBarTop = 960, kBarHeight = 210;
// The second value is the top of the speed line, 240 twips or one line higher, for items whose
// requirements take over that line.
constexpr double kRequirementTop = 2640, kRequirementTopWithoutSpeed = 2400;

QFont Face(const char *face, double points, bool bold)
{
    return FaceFont(face, points, bold);
}

// Each line starts at the left edge and spans the box, so the centred alignment centres the text
// in the window. Callers give a height where one line's 240 twips are not enough.
ClickLabel *Line(QWidget *parent, const char *name, double top, const QColor &colour, double height = kLineHeight)
{
    auto *l = MakeControl<ClickLabel>(parent, name, 0, top, kLineWidth, height, QString());
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setFont(Face("Verdana", 8.25, true));
    SetForeColor(l, colour);
    return l;
}

// Track and fill get the same place and full width; FillItemInfo later narrows the fill.
ShapeBox *Bar(QWidget *parent, const char *name, const QColor &fill)
{
    auto *s = MakeControl<ShapeBox>(parent, name, kBarLeft, kBarTop, kDurabilityBarWidth, kBarHeight);
    s->fillColor = fill;
    s->borderColor = QColor(128, 128, 128);
    return s;
}

// The lowest byte is red, then green, then blue, and the top byte is ignored: 0xFF8040 gives red
// 64, green 128, blue 255.
QColor FromColourValue(uint32_t v)
{
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

} // namespace

FrmItemInfo::FrmItemInfo() : PictureForm(frmOV())
{
    setObjectName("frmItemInfo");
    setWindowTitle(FromAnsi(GameName + " (Item Info)"));
    // Borderless, owned by the game window, kept out of the taskbar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    SetWidth(this, kWidth, Scale::Twips);
    SetHeight(this, kHeight, Scale::Twips);
    SetBackColor(this, Qt::black);
    picBack = MakeControl<PictureForm>(this, "picBack", 0, 0, kWidth, kHeight);
    SetBackColor(picBack, Qt::black);
    // The strip ends at 2255, short of the "X" at 2400, so pressing the "X" does not start a drag.
    lblMove = MakeControl<PictureForm>(picBack, "lblMove", 0, 0, 2255, 165);
    lblMove->setCursor(Qt::SizeAllCursor);
    lblClose = MakeControl<ClickLabel>(picBack, "lblClose", 2400, 0, 195, 195, QStringLiteral("X"));
    lblClose->setFont(Face("Verdana", 6.75, false));
    SetForeColor(lblClose, Qt::white);
    lblClose->setCursor(Qt::PointingHandCursor);

    // Taller than the other lines for its larger font: 150 + 330 = 480 is where the type line
    // begins.
    IName = Line(picBack, "IName", 150, Qt::white, 330);
    IName->setFont(Face("Arial", 11.25, true));
    IType = Line(picBack, "IType", 480, Qt::white);
    IClass = Line(picBack, "IClass", 720, QColor(128, 128, 128));
    // Created before the fill, because later siblings are stacked above earlier ones; in the other
    // order the black track would cover the red bar. Both share one object name and differ by
    // their "index" property.
    shpDurTrack = Bar(picBack, "shpDur", Qt::black);
    shpDurTrack->setProperty("index", 1);
    shpDurFill = Bar(picBack, "shpDur", QColor(192, 0, 0));
    shpDurFill->setProperty("index", 0);
    IDurability = Line(picBack, "IDurability", 1200, Qt::white);
    IStrength = Line(picBack, "IStrength", 1440, Qt::white);
    ISTRBonus = Line(picBack, "ISTRBonus", 1680, Qt::white);
    IDEFBonus = Line(picBack, "IDEFBonus", 1920, Qt::white);
    IMAGIBonus = Line(picBack, "IMAGIBonus", 2160, Qt::white);
    ISPEEDBonus = Line(picBack, "ISPEEDBonus", 2400, Qt::white);
    // Two lines high and wrapped, since the requirements may not fit in one.
    IREQ = Line(picBack, "IREQ", kRequirementTop, Qt::white, 2 * kLineHeight);
    IREQ->setWordWrap(true);

    connect(lblClose, &ClickLabel::clicked, this, [this] { lblClose_Click(); });
    CloseOnEscape(this, [this] { lblClose_Click(); });
    connect(lblMove, &PictureForm::mouseDown, this, [this](int button, int, int, int) { lblMove_MouseDown(button); });
}

// Hiding keeps the form and its "placed" mark, so the next ShowItemInfo leaves the box where it
// was.
void FrmItemInfo::lblClose_Click()
{
    hide();
}

// Other buttons do nothing. windowHandle is null as long as no native window exists, hence the
// second test.
void FrmItemInfo::lblMove_MouseDown(int button)
{
    // The window manager moves the borderless box as if its caption were dragged.
    if (button == vbLeftButton && windowHandle())
        windowHandle()->startSystemMove();
}

FrmItemInfo *frmItemInfo() { return g_Form.Get(); }

void ShowItemInfo()
{
    FrmItemInfo *box = frmItemInfo();
    if (!box->isVisible()) {
        // Beside the game window's right edge the first time.
        const QRect ov = frmOV()->frameGeometry();
        // An unset property reads as null, which marks a box not placed yet. For a game window
        // from 100 with width 800, right() is 899, so a box 173 wide is put at 726, inside that
        // edge.
        if (box->property("placed").isNull()) {
            box->move(ov.right() - box->width(), ov.top() + 40);
            box->setProperty("placed", true);
        }
    }
    box->show();
}

void HideItemInfo()
{
    if (g_Form.Loaded())
        frmItemInfo()->hide();
}

// Loaded is tested first so that asking about the box does not go through g_Form.Get when there is
// none.
bool ItemInfoShown()
{
    return g_Form.Loaded() && frmItemInfo()->isVisible();
}

// Can run while the box is hidden, so a caller may fill it first and show it afterwards.
void FillItemInfo(const ItemInfoText &text)
{
    FrmItemInfo *box = frmItemInfo();
    SetForeColor(box->IName, FromColourValue(text.nameColour));
    const std::pair<ClickLabel *, const std::string *> lines[] = {
        {box->IName, &text.name},           {box->IType, &text.type},
        {box->IClass, &text.cls},           {box->IDurability, &text.durability},
        {box->IStrength, &text.strength},   {box->ISTRBonus, &text.strBonus},
        {box->IDEFBonus, &text.defBonus},   {box->IMAGIBonus, &text.magiBonus},
        {box->ISPEEDBonus, &text.speedBonus}, {box->IREQ, &text.requirements},
    };
    // All ten labels are written each time; an empty string clears what the previous item left
    // there.
    for (auto [label, line] : lines)
        label->setText(FromAnsi(*line));
    // Set on both outcomes, because the previous item may have moved the label.
    SetTop(box->IREQ, text.requirementsOnSpeedLine ? kRequirementTopWithoutSpeed : kRequirementTop, Scale::Twips);
    box->shpDurTrack->setVisible(text.barShown);
    box->shpDurFill->setVisible(text.barShown);
    // The width matters just for a visible bar; a hidden one keeps its old width until an item
    // with a bar is filled in.
    if (text.barShown)
        SetWidth(box->shpDurFill, text.barFill, Scale::Twips);
}

} // namespace ov
