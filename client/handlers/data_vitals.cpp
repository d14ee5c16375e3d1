// The own vitals and experience: PlayerHP, PlayerMP, PlayerSP, ExpInfo and
// PlayerExp set the record, the value and percentage labels, their colours
// and the bar pictures of the skin.
#include "handlers/handlers.h"

#include "core/player_accessors.h"
#include "core/tables.h"
#include "gameplay/frm_ov.h"
#include "handlers/slot_check.h"
#include "platform/text.h"
#include "platform/win1252.h"
#include "skin/skin_values.h"

#include "platform/numbers.h"

#include <cmath>

namespace ov {
namespace {

// One vital: where it is stored and shown.
struct Vital {
    const char *procedure;
    int32_t PlayerRec::*max;
    void (*set)(int32_t, int32_t);
    int32_t (*get)(int32_t);
    ClickLabel *FrmOV::*value;
    ClickLabel *FrmOV::*percent;
    PictureForm *FrmOV::*bar; // nullptr: no bar picture
    const char *barFolder;
};

const Vital kHP{"Data_PlayerHP", &PlayerRec::MaxHP, SetPlayerHP, GetPlayerHP, &FrmOV::lblHP, &FrmOV::lblHPPercent,
                &FrmOV::picHP, "hp"};
const Vital kMP{"Data_PlayerMP", &PlayerRec::MaxMP, SetPlayerMP, GetPlayerMP, &FrmOV::lblMP, &FrmOV::lblMPPercent,
                &FrmOV::picMP, "mp"};
const Vital kSP{"Data_PlayerSP", &PlayerRec::MaxSP, SetPlayerSP, GetPlayerSP, &FrmOV::lblSP, &FrmOV::lblSPPercent,
                nullptr, nullptr};

// The whole percentage, rounded down, computed exactly (29 of 100 is 29).
int64_t Percentage(int64_t value, int64_t max)
{
    const int64_t scaled = value * 100;
    int64_t p = scaled / max;
    if (scaled % max != 0 && scaled < 0)
        --p;
    return p;
}

// The bar picture of a percentage: 10 when full, 1 up to 19 %, else the
// first digit (20 % to 29 % picture 2 and so on).
int BarPicture(int64_t p)
{
    if (p == 100)
        return 10;
    if (p <= 9)
        return 1;
    return std::to_string(p)[0] - '0';
}

QColor PercentColour(int64_t p)
{
    if (p >= 11 && p <= 20)
        return QColor(255, 255, 0);
    if (p <= 10)
        return QColor(255, 0, 0);
    return SkinColour(FontColor);
}

void ApplyVital(const Vital &v, const Fields &Parse)
{
    const int32_t max = Parse.Number<int32_t>(1);
    const int32_t value = Parse.Number<int32_t>(2);
    if (!InRange(v.procedure, "own player slot", MyIndex, 1, MAX_PLAYERS))
        return;
    Player[MyIndex].*v.max = max;
    v.set(MyIndex, value);
    if (max <= 0)
        return;
    FrmOV *ov = frmOV();
    const int32_t now = v.get(MyIndex);
    (ov->*v.value)->setText(QString::number(now) + "/" + QString::number(max));
    const int64_t p = Percentage(now, max);
    if (v.bar) {
        const std::string file = std::string("\\") + v.barFolder + "\\" + std::to_string(BarPicture(p)) + ".bmp";
        (ov->*v.bar)->SetPicture(SkinFilePicture(file));
    }
    (ov->*v.percent)->setText(QString::number(p) + "%");
    const QColor colour = PercentColour(p);
    SetForeColor(ov->*v.value, colour);
    SetForeColor(ov->*v.percent, colour);
}

// Field n as a whole strict number with its decimals (no rounding).
double StrictDecimal(const Fields &Parse, size_t n)
{
    const auto v = StrictValue(Parse.Text(n));
    if (!v)
        throw PacketFailure(errPacketTypeMismatch, "Type mismatch (field " + std::to_string(n) + ")");
    return *v;
}

// "n%" of experience against the next level; a level at 0 shows 0 %.
QString ExpPercent(double exp, double next)
{
    if (next == 0)
        return QStringLiteral("0%");
    return FromAnsi(NumberText(std::nearbyint(exp / next * 100)) + "%");
}

} // namespace

void Data_PlayerHP(const Fields &Parse)
{
    ApplyVital(kHP, Parse);
}

void Data_PlayerMP(const Fields &Parse)
{
    ApplyVital(kMP, Parse);
}

void Data_PlayerSP(const Fields &Parse)
{
    ApplyVital(kSP, Parse);
}

void Data_SendExp(const Fields &Parse)
{
    Parse.Strict<int32_t>(1);
    Parse.Strict<int32_t>(2);
    FrmOV *ov = frmOV();
    ov->lblExp->setText(FromAnsi(std::string(Parse.Text(3)) + "/" + std::string(Parse.Text(4))));
    const double exp = StrictDecimal(Parse, 3);
    const double next = StrictDecimal(Parse, 4);
    ov->lblExp->setToolTip(ExpPercent(exp, next));
    ov->lblTNL->setText(FromAnsi(NumberText(next - exp)));
}

void Data_PlayerExp(const Fields &Parse)
{
    FrmOV *ov = frmOV();
    ov->lblExp->setText(FromAnsi(NumberText(Parse.Value(1)) + "/" + NumberText(Parse.Value(2))));
    ov->lblExp->setToolTip(ExpPercent(StrictDecimal(Parse, 1), StrictDecimal(Parse, 2)));
}

} // namespace ov
