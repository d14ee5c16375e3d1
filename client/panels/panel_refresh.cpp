// Redrawing the inventory and equipment panels from the own record.
#include "panels/panel_refresh.h"

#include "core/console_colors.h"
#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "platform/numbers.h"
#include "platform/ui/text_fit.h"
#include "platform/win1252.h"
#include "render/surfaces.h"

#include <algorithm>
#include <array>
#include <string>

namespace ov {
namespace {

// Redraws the item boxes and durability labels from the own player's record. Both panels share
// RefreshItemBox, which decides from the box's present picture whether to empty it or draw an
// icon. The equipment panel first gathers the worn item numbers in the order of picEquip, then
// pairs the first four with their labels. Console colours come packed with red in the lowest byte
// and are split here.
QColor Console(int32_t code)
{
    const uint32_t c = *ConsoleColor(code);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// A box that holds a picture is emptied; one over an item shows its icon.
void RefreshItemBox(PictureForm *box, int32_t itemNum)
{
    if (!box->PictureSource().IsNull())
        box->SetPicture(QPixmap());
    else if (itemNum != 0)
        DrawItemIcon(box, itemNum);
    else
        box->SetPicture(QPixmap());
}

// One durability label and the tip of its box, for worn item `worn`.
struct WornGear {
    // Item number, 0 when nothing is worn.
    int32_t worn;
    int32_t durability;
    PictureForm *box;
    ClickLabel *label;
    // Label text for an empty slot or an item number outside the table.
    const char *none;
};

// The durability labels are drawn for "40/50": "No Weapon" and
// "Indestructible" widen them.
void SetDurabilityText(ClickLabel *label, const QString &text)
{
    label->setText(text);
    WidenToText(label);
}

void RefreshDurability(const WornGear &g, const QColor &textColor)
{
    // Has is asked before the table is indexed, so an unknown number ends as null just like an
    // empty slot.
    const ItemRec *item = g.worn != 0 && Item.Has(g.worn) ? &Item[g.worn] : nullptr;
    if (!item) {
        SetDurabilityText(g.label, QString::fromLatin1(g.none));
        SetForeColor(g.label, textColor);
        return;
    }
    g.box->setToolTip(FromAnsi(item->Name.Trimmed() + " - " + Str(item->Data2)));
    const std::string text = TrimText(Str(g.durability) + "/" + Str(item->Data1));
    if (ToAnsi(g.label->text()) == text)
        return;
    // The word set here never equals a text such as 40/50, so the comparison above does not stop
    // these items; the inner check avoids setting the same word on each refresh.
    if (item->Data3 > 0) {
        if (g.label->text() != QLatin1String("Indestructible"))
            SetDurabilityText(g.label, QStringLiteral("Indestructible"));
        SetForeColor(g.label, textColor);
        return;
    }
    // The limits are points, not a share of the maximum: 11 and up keeps the text colour, 6 to 10
    // takes colour 14, 5 and below colour 12. A full 10/10 therefore already shows colour 14.
    if (g.durability > 10)
        SetForeColor(g.label, textColor);
    else if (g.durability >= 6)
        SetForeColor(g.label, Console(14));
    else
        SetForeColor(g.label, Console(12));
    SetDurabilityText(g.label, FromAnsi(text));
}

} // namespace

QColor SkinTextColor(std::string_view fontColor)
{
    std::array<int, 3> rgb{};
    size_t start = 0;
    for (int &part : rgb) {
        // Start passes the end only after a part without a comma. After a trailing comma it equals
        // the size, which is still a valid, empty part.
        if (start > fontColor.size())
            break;
        const size_t comma = fontColor.find(',', start);
        const std::string_view text =
            fontColor.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        // For "300,20" the parts become 255 and 20, and the third stays 0.
        part = std::clamp(static_cast<int>(LenientOr<int16_t>(text, 0)), 0, 255);
        start = comma == std::string_view::npos ? fontColor.size() + 1 : comma + 1;
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

void DrawItemIcon(PictureForm *box, int32_t itemNum)
{
    if (!Item.Has(itemNum) || ItemSheet.IsNull())
        return;
    // A picture beyond the sheet shows as the empty cell just below it.
    const QRect cell = ItemCell(Item[itemNum].Pic).value_or(QRect(0, ItemSheet.Height(), PIC_X, PIC_Y));
    box->DrawOnBox(ItemSheet.Image(), cell, QRect(0, 0, PIC_X, PIC_Y));
}

void RefreshInventoryPanel()
{
    FrmOV *ov = frmOV();
    // Boxes count from 0 and inventory slots from 1, so box 0 shows slot 1.
    for (int32_t i = 0; i < MAX_INV; ++i)
        RefreshItemBox(ov->picInvItem[static_cast<size_t>(i)], GetPlayerInvItemNum(MyIndex, i + 1));
}

void RefreshEquipmentPanel(const QColor &textColor)
{
    FrmOV *ov = frmOV();
    // The order must match picEquip and the gear rows below, which pick their item by position.
    const std::array<int32_t, 6> worn = {GetPlayerHelmet(MyIndex), GetPlayerArmor(MyIndex), GetPlayerWeapon(MyIndex),
                                         GetPlayerShield(MyIndex), GetPlayerEquip4(MyIndex), GetPlayerEquip5(MyIndex)};
    for (size_t i = 0; i < worn.size(); ++i) {
        PictureForm *box = ov->picEquip[i];
        if (worn[i] != 0) {
            RefreshItemBox(box, worn[i]);
        } else {
            SetBackColor(box, Qt::black);
            box->ClearDrawing(); // a new background colour wipes what was drawn
        }
    }
    const std::array<WornGear, 4> gear = {{
        {worn[0], GetPlayerHelmetDur(MyIndex), ov->picEquip[0], ov->lblHelmDur, "No Helmet"},
        {worn[1], GetPlayerArmorDur(MyIndex), ov->picEquip[1], ov->lblArmorDur, "No Armor"},
        {worn[2], GetPlayerWeaponDur(MyIndex), ov->picEquip[2], ov->lblWepDur, "No Weapon"},
        {worn[3], GetPlayerShieldDur(MyIndex), ov->picEquip[3], ov->lblShieldDur, "No Shield"},
    }};
    for (const WornGear &g : gear)
        RefreshDurability(g, textColor);
    // The last two boxes have no durability label, so their tip is set here and holds the name
    // alone.
    for (size_t i = 4; i < worn.size(); ++i)
        if (worn[i] != 0 && Item.Has(worn[i]))
            ov->picEquip[i]->setToolTip(FromAnsi(Item[worn[i]].Name.Trimmed()));
}

} // namespace ov
