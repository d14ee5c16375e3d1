// The reading pop-ups' messages: a book's page, a sign and an NPC's
// conversation. Each handler reads every field first, so a bad field leaves
// the tables and the panel as they were; a book or conversation number
// outside its table is reported once and changes nothing.
#include "core/tables.h"
#include "gameplay/book_panel.h"
#include "gameplay/npc_convo.h"
#include "handlers/handlers.h"
#include "handlers/slot_check.h"

namespace ov {

void Data_Book(const Fields &Parse)
{
    const double next = Parse.Value(5);
    const int16_t nextBook = Parse.Strict<int16_t>(5);
    const int32_t num = Parse.Strict<int32_t>(6);
    if (!InRange("Data_Book", "book number", num, Books.First, Books.Last))
        return;
    BookPage page;
    page.header = Parse.Trimmed(2);
    page.page1 = Parse.Trimmed(3);
    page.page2 = Parse.Trimmed(4);
    page.number = Parse.Text(6);
    page.hasNext = next > 0 && next <= MAX_BOOKS;
    page.quest = Parse.Value(7) > 0;
    Books[num].NextBook = nextBook;
    ShowBookPage(page);
}

void Data_SendSign(const Fields &Parse)
{
    ShowSign({std::string(Parse.Trimmed(1)), std::string(Parse.Trimmed(2)), std::string(Parse.Trimmed(3)),
              std::string(Parse.Trimmed(4))});
}

void Data_Scripting(const Fields &Parse)
{
    const int16_t n = Parse.Number<int16_t>(1);
    const int32_t sprite = Parse.Number<int32_t>(14);
    if (!InRange("Data_Scripting", "conversation number", n, Script.First, Script.Last))
        return;
    ScriptRec &r = Script[n];
    r.Name = Parse.Trimmed(2);
    r.Say = Parse.Trimmed(3);
    FixedText<255> *answers[] = {&r.Question1, &r.Question2, &r.Question3, &r.Question4, &r.Question5,
                                 &r.Response1, &r.Response2, &r.Response3, &r.Response4, &r.Response5};
    for (size_t i = 0; i < std::size(answers); ++i)
        *answers[i] = Parse.Trimmed(4 + i);
    ConvoNum = n;
    ConvoSprite = sprite;
    ShowConversation();
}

} // namespace ov
