// The options window's controls and the value rules of its boxes.
#include "menus/frm_options.h"

#include "core/render_options.h"
#include "platform/numbers.h"

namespace ov {
namespace {

FrmOptions *g_Form = nullptr;

QCheckBox *Check(QWidget *parent, const char *name, const char *caption, int row)
{
    return MakeControl<QCheckBox>(parent, name, 240, 240 + row * 300, 3000, 255, QString::fromLatin1(caption));
}

// Copies what the drawing reads from the boxes into the snapshot.
void FillRenderOptions(const FrmOptions &o)
{
    RenderOptions.DisableNight = CheckValue(o.chkDisableNight) == 1;
    RenderOptions.ChatBubble = CheckValue(o.chkChatBubble) == 1;
    RenderOptions.NpcName = CheckValue(o.chkNpcName) == 1;
    RenderOptions.HPBar = CheckValue(o.chkHPBar) == 1;
    RenderOptions.ShowFps = CheckValue(o.chkShowFps) == 1;
    RenderOptions.PlayerNames = CheckValue(o.chkPlayerNames) == 1;
    RenderOptions.Volume = o.scrlVolume->value();
}

} // namespace

FrmOptions::FrmOptions()
{
    setObjectName("frmOptions");
    setWindowTitle("Options");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetWidth(this, 7200, Scale::Twips);
    SetHeight(this, 6600, Scale::Twips);
    int row = 0;
    chkDisableNight = Check(this, "chkDisableNight", "Disable Night", row++);
    chkDisableAutorun = Check(this, "chkDisableAutorun", "Disable Autorun", row++);
    chkMusic = Check(this, "chkMusic", "Enable Music", row++);
    chkSFX = Check(this, "chkSFX", "Enable Sound Effects", row++);
    chkChatBubble = Check(this, "chkChatBubble", "Enable Chat Bubble", row++);
    chkNpcName = Check(this, "chkNpcName", "Show Npc Names", row++);
    chkHPBar = Check(this, "chkHPBar", "Show Player HP Bars", row++);
    chkShowFps = Check(this, "chkShowFps", "Show FPS", row++);
    chkVisualInv = Check(this, "chkVisualInv", "Visual Inventory", row++);
    chkWinMax = Check(this, "chkWinMax", "Maximize Window", row++);
    chkPMWindow = Check(this, "chkPMWindow", "Private Message Window", row++);
    chkPlayerNames = Check(this, "chkPlayerNames", "Show Player Names", row++);
    chkLogChat = Check(this, "chkLogChat", "Log Chat", row++);
    chkTimestamps = Check(this, "chkTimestamps", "Chat Timestamps", row++);
    chkWASD = Check(this, "chkWASD", "Move with W, A, S, D", row++);
    chkItemDescriptions = Check(this, "chkItemDescriptions", "Item Descriptions", row++);
    chkBlockPMs = Check(this, "chkBlockPMs", "Block Private Messages", row++);
    for (QCheckBox *box : findChildren<QCheckBox *>())
        box->setTristate(true);
    scrlVolume = MakeControl<QScrollBar>(this, "scrlVolume", 3600, 240, 255, 2400, Qt::Vertical);
    scrlVolume->setRange(1, 255);
    scrlVolume->setValue(100);
    lblVolume = MakeControl<ClickLabel>(this, "lblVolume", 3960, 1200, 600, 255);
    imgRenderValue = MakeControl<ImageBox>(this, "imgRenderValue", 120, 5760, 120, 240);
    // Every change of a box, by the player or by code, reaches the snapshot.
    for (QCheckBox *box : findChildren<QCheckBox *>())
        connect(box, &QCheckBox::stateChanged, this, [this] { FillRenderOptions(*this); });
    connect(scrlVolume, &QScrollBar::valueChanged, this, [this] { FillRenderOptions(*this); });
    FillRenderOptions(*this);
}

FrmOptions *frmOptions()
{
    if (!g_Form)
        g_Form = new FrmOptions;
    return g_Form;
}

void SetCheckValue(QCheckBox *box, double value)
{
    auto v = RoundToFit<int16_t>(value);
    if (!v || *v < 0 || *v > 2)
        throw PropertyError("Invalid property value");
    box->setCheckState(*v == 0 ? Qt::Unchecked : *v == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

int CheckValue(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void SetScrollValue(QScrollBar *bar, double value)
{
    auto v = RoundToFit<int16_t>(value);
    if (!v)
        throw PropertyError("Overflow", 6);
    if (*v < bar->minimum() || *v > bar->maximum())
        throw PropertyError("Invalid property value");
    bar->setValue(*v);
}

} // namespace ov

