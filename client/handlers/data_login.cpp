// The server's answers to the account menu: the alert, the character list, the
// class list and class table, the login confirmation and entering the game.
#include "handlers/handlers.h"

#include "core/database.h"
#include "core/error_report.h"
#include "core/fixed_text.h"
#include "core/globals.h"
#include "core/player_records.h"
#include "core/server_boxes.h"
#include "core/tables.h"
#include "gameplay/game_init.h"
#include "gameplay/frm_ov.h"
#include "menus/frm_main_menu.h"
#include "menus/frm_menu.h"
#include "menus/frm_send_get_data.h"
#include "menus/menu_accounts.h"
#include "menus/menu_chars.h"
#include "menus/menu_state.h"
#include "net/record_fields.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "skin/skin_loader.h"
#include "skin/skin_values.h"

#include <utility>
#include <vector>


namespace ov {
namespace {

// Field n, or the empty text past the fields received.
std::string_view FieldOr(const Fields &Parse, size_t n)
{
    return n <= Parse.Count() ? Parse.Text(n) : std::string_view();
}

// One slot of the character list from its ten fields starting at b.
CharRow ReadCharRow(const Fields &Parse, size_t b)
{
    CharRow row;
    const std::string_view name = FieldOr(Parse, b);
    row.taken = HasLetters(name) || StrictValue(name).has_value();
    if (!row.taken)
        return row;
    const std::string_view prefix = FieldOr(Parse, b + 4);
    row.name = HasLetters(prefix) ? TrimText(std::string(prefix) + " " + TrimText(name)) : TrimText(name);
    row.className = std::string(FieldOr(Parse, b + 1));
    row.level = NumberText(Val(FieldOr(Parse, b + 2)));
    row.sprite = NumberText(Val(FieldOr(Parse, b + 3)));
    row.str = NumberText(Val(FieldOr(Parse, b + 5)));
    row.def = NumberText(Val(FieldOr(Parse, b + 6)));
    row.speed = NumberText(Val(FieldOr(Parse, b + 7)));
    row.magi = NumberText(Val(FieldOr(Parse, b + 8)));
    return row;
}

constexpr size_t kCharListFields = 30;

} // namespace

void StopLoginResend()
{
    EndMenuWait();
}

void Data_AlertMsg(const std::string &text)
{
    EndMenuWait();
    LoginRefused();
    if (InGame) {
        // The game goes on: the message shows over the game window.
        if (frmSendGetDataLoaded())
            frmSendGetData()->hide();
        ServerMsgBox(text, vbOKOnly, GameName);
        return;
    }
    FrmMainMenu *title = frmMainMenu();
    title->SetPicture(SkinPicture("\\Menu"));
    frmMenu()->hide();
    if (frmOVLoaded())
        frmOV()->hide();
    frmSendGetData()->hide();
    title->show();
    title->imgResize->SetPicture(title->PictureSource());
    SetWidth(title, GetWidth(title->imgResize, Scale::Twips), Scale::Twips);
    SetHeight(title, GetHeight(title->imgResize, Scale::Twips), Scale::Twips);
    LoadTitleButtons();
    ServerMsgBox(text, vbOKOnly, GameName);
}

void Data_AllChars(const Fields &Parse)
{
    EndMenuWait();
    LoginAccepted();
    FrmMenu *m = frmMenu();
    m->show();
    m->picChars->show();
    for (int s = 1; s <= 3; ++s)
        ShowCharRow(s - 1, ReadCharRow(Parse, static_cast<size_t>(10 * (s - 1) + 1)));
    frmSendGetData()->hide();
    const std::string preferred = GetSetting("DefaultCharacter");
    if (preferred == "1" || preferred == "2" || preferred == "3")
        SelectCharRow(preferred[0] - '0');
    else
        SelectCharRow(CharSlot != 0 ? CharSlot : HighlightRow());
    m->picChars->setFocus();
    if (Parse.Count() < kCharListFields) {
        ReportError(kHandlerModule, "Data_AllChars", errSubscriptOutOfRange,
                    "The character list holds " + std::to_string(Parse.Count()) + " of its 30 fields");
        ServerMsgBox("The server sent an incomplete character list; slots it did not describe show as free.",
                     vbOKOnly, GameName);
    }
}

void Data_NewCharClasses(const Fields &)
{
    EndMenuWait();
    FrmMenu *m = frmMenu();
    frmSendGetData()->hide();
    m->picNewCharacter->show();
    m->show();
    RefreshClassList();
}

void Data_ClassesData(const Fields &Parse)
{
    const int16_t last = Parse.Number<int16_t>(1);
    // Read whole first: a bad field keeps nothing of the packet. Only the
    // classes the packet holds are read apart, not a copy of the whole table
    // (which may have tens of thousands of classes).
    std::vector<ClassRec> read;
    for (int32_t k = 0; k <= last; ++k) {
        const size_t i = 2 + 9 * static_cast<size_t>(k);
        // Classes past the table or past the fields received are not stored.
        if (!Class.Has(k) || i + 8 > Parse.Count())
            break;
        read.push_back(std::as_const(Class)[k]);
        ReadRecordFields(Parse, i, read.back(), ClassInfoFields());
    }
    for (size_t k = 0; k < read.size(); ++k)
        Class[static_cast<int32_t>(k)] = std::move(read[k]);
}

void Data_Login(const Fields &Parse)
{
    const int32_t index = Parse.Number<int32_t>(1);
    if (index < 1 || index > MAX_PLAYERS) {
        ReportError(kHandlerModule, "Data_Login", errSubscriptOutOfRange,
                    "Player slot " + std::to_string(index) + " is outside 1 to " + std::to_string(MAX_PLAYERS));
        AbandonMenuRequest("The server's answer could not be used. Please try again.");
        return;
    }
    MyIndex = index;
    // From here the game's data follows; only a lost connection ends the wait.
    if (!InGame)
        BeginMenuWait(MenuWait::Loading);
    frmSendGetData()->show();
    frmMenu()->picChars->hide();
    frmMenu()->hide();
    SetStatus("loading");
}

void Data_InGame(const Fields &)
{
    EndMenuWait();
    if (InGame) {
        frmOV()->show();
        frmSendGetData()->hide();
        return;
    }
    InGame = true;
    GameInit();
}

} // namespace ov
