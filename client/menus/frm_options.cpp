// The options window's controls; every change reaches the drawing's snapshot.
#include "menus/frm_options.h"

#include "core/render_options.h"
#include "platform/ui/form_slot.h"

namespace ov {
namespace {

FormSlot<FrmOptions> g_Form;

QCheckBox *Check(QWidget *parent, const char *name, const char *caption, int row)
{
    return MakeControl<QCheckBox>(parent, name, 240, 240 + row * 300, 3000, 255, QString::fromLatin1(caption));
}

// Copies what the drawing reads from the boxes into the snapshot.
void FillRenderOptions(const FrmOptions &o)
{
    RenderOptions.DisableNight = IsTicked(o.chkDisableNight);
    RenderOptions.ChatBubble = IsTicked(o.chkChatBubble);
    RenderOptions.NpcName = IsTicked(o.chkNpcName);
    RenderOptions.HPBar = IsTicked(o.chkHPBar);
    RenderOptions.ShowFps = IsTicked(o.chkShowFps);
    RenderOptions.PlayerNames = IsTicked(o.chkPlayerNames);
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

FrmOptions *frmOptions() { return g_Form.Get(); }

} // namespace ov

