// The options window's controls and events; every change reaches the
// drawing's snapshot, and the events hand their work to options_settings.
#include "menus/frm_options.h"

#include "core/globals.h"
#include "core/guard.h"
#include "core/render_options.h"
#include "gameplay/chat_tabs.h"
#include "platform/ui/window_utils.h"
#include "menus/options_settings.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/keys.h"
#include "platform/win1252.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLinearGradient>
#include <QPainter>

namespace ov {
namespace {

// Builds a two-page settings window in code, ties its controls to the settings functions and
// mirrors part of its state into the global RenderOptions. The constructor creates the controls
// first, then connects their signals, then fills the snapshot once by hand. After that, a change
// of a check box or of the volume copies the whole set again through FillRenderOptions. Button,
// tab and frame-rate handlers run their work inside Guard. Positions and sizes are given in twips,
// 15 to a pixel.
FormSlot<FrmOptions> g_Form;

const QColor kPageBack(0, 0, 0);
const QColor kPageText(255, 255, 255);
const QColor kButtonGrey(192, 192, 192);

// Left edge and size are fixed, so a caller picks only the row. Rows on the General page lie 240
// twips (16 pixels) apart while a box is 255 high, so neighbouring boxes share one pixel line. The
// page must belong to the form, because the constructor later finds the boxes with findChildren to
// connect them.
QCheckBox *Check(QWidget *page, const char *name, const char *caption, double top)
{
    auto *box = MakeControl<QCheckBox>(page, name, 240, top, 2040, 255, QString::fromLatin1(caption));
    SetForeColor(box, kPageText);
    return box;
}

ClickLabel *Text(QWidget *parent, const char *name, const char *caption, double left, double top, double width,
                 double height)
{
    auto *label = MakeControl<ClickLabel>(parent, name, left, top, width, height, QString::fromLatin1(caption));
    SetForeColor(label, kPageText);
    label->setWordWrap(true);
    return label;
}

QPushButton *Button(QWidget *parent, const char *name, const char *caption, double left, double top, double width)
{
    auto *button = MakeControl<QPushButton>(parent, name, left, top, width, 255, QString::fromLatin1(caption));
    SetBackColor(button, kButtonGrey);
    return button;
}

// The bar runs from slow (cool) to smooth (warm); the knob is a raised slider.
QPixmap BarPicture(QSize size)
{
    // A new pixmap's pixels are undefined until painted, so the gradient has to cover the full
    // rectangle before the frame is drawn.
    QPixmap bar(size);
    QPainter p(&bar);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(40, 90, 160));
    g.setColorAt(1, QColor(200, 70, 40));
    p.fillRect(bar.rect(), g);
    p.setPen(QColor(220, 220, 220));
    // With a one-pixel pen drawRect reaches one pixel beyond the rectangle's width and height.
    // Taking one off each keeps the right and bottom edges visible: a bar 145 pixels wide gets its
    // right edge at x 144.
    p.drawRect(bar.rect().adjusted(0, 0, -1, -1));
    return bar;
}

QPixmap KnobPicture(QSize size)
{
    QPixmap knob(size);
    QPainter p(&knob);
    p.fillRect(knob.rect(), QColor(200, 200, 200));
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, 0, size.width() - 1, 0);
    p.drawLine(0, 0, 0, size.height() - 1);
    // The dark edges come after the light ones and so take the two corners they share, top right
    // and bottom left.
    p.setPen(QColor(90, 90, 90));
    p.drawLine(size.width() - 1, 0, size.width() - 1, size.height() - 1);
    p.drawLine(0, size.height() - 1, size.width() - 1, size.height() - 1);
    return knob;
}

// Copies what the drawing reads from the boxes into the snapshot.
void FillRenderOptions(const FrmOptions &o)
{
    // All seven values are copied whichever control changed, so one handler serves every box. A
    // box without a line here, such as chkMusic, still triggers the copy but changes nothing in
    // the snapshot; a new setting for the drawing needs its own line.
    RenderOptions.DisableNight = IsTicked(o.chkDisableNight);
    RenderOptions.ChatBubble = IsTicked(o.chkChatBubble);
    RenderOptions.NpcName = IsTicked(o.chkNpcName);
    RenderOptions.HPBar = IsTicked(o.chkHPBar);
    RenderOptions.ShowFps = IsTicked(o.chkShowFps);
    RenderOptions.PlayerNames = IsTicked(o.chkPlayerNames);
    RenderOptions.Volume = o.scrlVolume->value();
}

// A press position in twips on a control.
double TwipsOf(int pixels)
{
    // At 1440 twips to the inch and 96 pixels to the inch, a pixel is 15 twips: a press at pixel
    // 20 gives 300.
    return pixels * 15.0;
}

} // namespace

FrmOptions::FrmOptions()
{
    setObjectName("frmOptions");
    setWindowTitle("OV (Options)");
    // A fixed frame with a caption and no buttons of its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetWidth(this, 3240, Scale::Twips);
    SetHeight(this, 5295, Scale::Twips);
    // Locks the size that the two calls above have just set, 216 by 353 pixels, so it must follow
    // them.
    setFixedSize(size());
    SetBackColor(this, QColor(0, 0, 0));

    Label3 = MakeControl<ClickLabel>(this, "Label3", 120, 0, 2775, 495,
                                     QString::fromLatin1("Changing these settings will only affect your current character."));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    SetForeColor(Label3, QColor(128, 128, 128));

    const char *tabs[2] = {"General", "Graphics"};
    // The tabs stand side by side, at 120 and 1620 twips, but both pages get the same rectangle.
    // One of them therefore has to be hidden further down.
    for (int i = 0; i < 2; ++i) {
        lblOptions[i] = Text(this, i == 0 ? "lblOptions0" : "lblOptions1", tabs[i], 120 + i * 1500, 480, 1500, 255);
        lblOptions[i]->setAlignment(Qt::AlignCenter);
        lblOptions[i]->setCursor(Qt::PointingHandCursor);
        picOptions[i] = MakeControl<PictureForm>(this, i == 0 ? "picOptions0" : "picOptions1", 120, 720, 3015, 4095);
        SetBackColor(picOptions[i], kPageBack);
    }

    // The General page.
    QWidget *general = picOptions[0];
    chkPlayerNames = Check(general, "chkPlayerNames", "Show Player Names", 120);
    chkNpcName = Check(general, "chkNpcName", "Show Npc Names", 360);
    chkHPBar = Check(general, "chkHPBar", "Show Player HP Bars", 600);
    chkMusic = Check(general, "chkMusic", "Enable Music", 840);
    chkChatBubble = Check(general, "chkChatBubble", "Enable Chat Bubble", 1080);
    chkSFX = Check(general, "chkSFX", "Enable Sound Effects", 1320);
    chkVisualInv = Check(general, "chkVisualInv", "Visual Inventory", 1560);
    chkItemDescriptions = Check(general, "chkItemDescriptions", "Show Item Descriptions", 1800);
    chkBlockPMs = Check(general, "chkBlockPMs", "Block Incoming PMs", 2040);
    chkPMWindow = Check(general, "chkPMWindow", "Show PMs in Window", 2280);
    chkWinMax = Check(general, "chkWinMax", "Start Maximized", 2520);
    chkLogChat = Check(general, "chkLogChat", "Log Chat", 2760);
    chkTimestamps = Check(general, "chkTimestamps", "Chat Timestamps", 3000);
    chkWASD = Check(general, "chkWASD", "WASD Movement", 3240);
    chkDisableNight = Check(general, "chkDisableNight", "Disable Night", 3480);
    chkDisableAutorun = Check(general, "chkDisableAutorun", "Disable Autorun", 3720);
    cmdClearChat = Button(general, "cmdClearChat", "Clear Chat", 1920, 3600, 975);
    ClickLabel *volumeCaption = Text(general, "lblVolumeCaption", "Volume", 2160, 120, 735, 255);
    scrlVolume = MakeControl<QScrollBar>(general, "scrlVolume", 2400, 330, 255, 2775, Qt::Vertical);
    // The range must come before the value: a new scroll bar ends at 99 and would cut 255 down to
    // that. The lowest setting is 1, so the volume read from the bar is never 0.
    scrlVolume->setRange(1, 255);
    scrlVolume->setValue(255);
    // The bar keeps the system's colours: on the black page it would be a
    // black groove, all but invisible.
    QPalette system = QApplication::palette(scrlVolume);
    system.setResolveMask(~QPalette::ResolveMask(0)); // every colour its own, none from the page
    scrlVolume->setPalette(system);
    scrlVolume->setAutoFillBackground(true);
    // The text repeats the bar's starting value by hand, because the connection that keeps the
    // label in step is made only later and misses the setValue above.
    lblVolume = Text(general, "lblVolume", "255", 2160, 3240, 735, 255);
    // Caption and value centred over and under the bar.
    for (ClickLabel *l : {volumeCaption, lblVolume})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The Graphics page.
    QWidget *graphics = picOptions[1];
    chkShowFps = Check(graphics, "chkShowFps", "Show FPS", 240);
    Text(graphics, "lblFpsHelp",
         "This bar sets your FPS rate, higher means smoother gameplay but requires more computer resources.", 120,
         1680, 2775, 735);
    Text(graphics, "lblLower", "Lower", 120, 2460, 735, 195);
    Text(graphics, "lblHigher", "Higher", 2280, 2460, 735, 195);
    picRenderBorder = MakeControl<QWidget>(graphics, "picRenderBorder", 240, 2640, 2415, 375);
    imgRenderBar = MakeControl<ImageBox>(picRenderBorder, "imgRenderBar", 120, 120, 2175, 135);
    imgRenderBar->stretch = true;
    imgRenderBar->SetPicture(BarPicture(imgRenderBar->size()));
    // Created after the bar, the knob lies on top of it, and a press there reaches the knob's own
    // handler instead of the bar's. Its place is relative to picRenderBorder, whose full height it
    // fills, and starts where RenderKnobLeft puts setting 4.
    imgRenderValue = MakeControl<ImageBox>(picRenderBorder, "imgRenderValue", RenderKnobLeft(4), 0, 135, 375);
    imgRenderValue->stretch = true;
    imgRenderValue->SetPicture(KnobPicture(imgRenderValue->size()));
    lblResetDefault = Text(graphics, "lblResetDefault", "reset default", 1440, 3120, 1215, 255);
    QFont underlined = lblResetDefault->font();
    underlined.setUnderline(true);
    lblResetDefault->setFont(underlined);
    lblResetDefault->setCursor(Qt::PointingHandCursor);

    cmdOptionsCancel = Button(this, "cmdOptionsCancel", "Cancel", 120, 4920, 855);
    cmdOptionsOk = Button(this, "cmdOptionsOk", "Ok", 2280, 4920, 855);

    // The General page shows first, its tab highlighted.
    picOptions[1]->hide();
    SetBackColor(lblOptions[0], QColor(0x80, 0x80, 0x80));
    SetBackColor(lblOptions[1], QColor(0x40, 0x40, 0x40));

    // The index is captured by value, as the loop variable no longer exists when a tab is clicked.
    for (int i = 0; i < 2; ++i)
        connect(lblOptions[i], &ClickLabel::clicked, this,
                [i] { Guard("frmOptions", "lblOptions_Click", [i] { ShowOptionsPage(i); }); });
    connect(cmdOptionsOk, &QPushButton::clicked, this, [] { Guard("frmOptions", "cmdOptionsOk_Click", OptionsOk); });
    connect(cmdOptionsCancel, &QPushButton::clicked, this,
            [] { Guard("frmOptions", "cmdOptionsCancel_Click", OptionsCancel); });
    connect(cmdClearChat, &QPushButton::clicked, this,
            [] { Guard("frmOptions", "cmdClearChat_Click", ClearChatBoxes); });
    // Only the horizontal position counts. A result of 0 leaves the frame rate as it is; any other
    // value goes to SetFrameRate.
    connect(imgRenderBar, &ImageBox::mouseDown, this, [](int, int, int x, int) {
        Guard("frmOptions", "imgRenderBar_MouseDown", [x] {
            if (const int setting = FrameRateOfBarPress(TwipsOf(x)))
                SetFrameRate(setting);
        });
    });
    // Here x counts from the knob's left edge, not the bar's, so the press needs a conversion of
    // its own. The knob is 9 pixels wide, which gives 0 to 120 twips.
    connect(imgRenderValue, &ImageBox::mouseDown, this, [](int, int, int x, int) {
        Guard("frmOptions", "imgRenderValue_MouseDown", [x] {
            if (const int setting = FrameRateOfKnobPress(TwipsOf(x)))
                SetFrameRate(setting);
        });
    });
    connect(lblResetDefault, &ClickLabel::clicked, this,
            [] { Guard("frmOptions", "lblResetDefault_Click", ResetFrameRate); });
    connect(scrlVolume, &QScrollBar::valueChanged, this,
            [this](int value) { lblVolume->setText(QString::number(value)); });

    // Every change of a box, by the player or by code, reaches the snapshot.
    for (QCheckBox *box : findChildren<QCheckBox *>())
        connect(box, &QCheckBox::stateChanged, this, [this] { FillRenderOptions(*this); });
    // The scroll bar is no check box, so the loop above passes it by. This is the second handler
    // on the signal; Qt calls them in the order of connection, so the label changes first.
    connect(scrlVolume, &QScrollBar::valueChanged, this, [this] { FillRenderOptions(*this); });
    // The signals report changes only. Without this first copy the snapshot would not match the
    // controls until one of them changed.
    FillRenderOptions(*this);
}

void FrmOptions::Form_Load()
{
    setWindowIcon(ProgramIcon());
    // Replaces the constructor's fixed title. GameName is read at this moment, so it must be set
    // beforehand, and a later change does not reach the title.
    setWindowTitle(FromAnsi(GameName + " (Options)"));
    CloseOnEscape(this);
}

void FrmOptions::closeEvent(QCloseEvent *e)
{
    e->ignore();
    Guard("frmOptions", "cmdOptionsCancel_Click", OptionsCancel);
    // Stands outside the guarded call, so the window goes away without relying on OptionsCancel to
    // hide it. The ignored event leaves that step to this code.
    hide();
}

FrmOptions *frmOptions() { return g_Form.Get(); }

} // namespace ov
