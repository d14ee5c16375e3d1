// The content search's answers: each becomes one line of the search window,
// with its kind and number kept on the line.
#include "handlers/handlers.h"

#include "editors/content_search.h"
#include "editors/frm_search.h"

namespace ov {

void Data_SearchMap(const Fields &Parse)
{
    // Only a search the open window sent has answers to show.
    if (!frmSearchLoaded())
        return;
    FrmSearch *f = frmSearch();
    if (const auto answer = ReadSearchAnswer(Parse, f->SearchedItem()))
        f->AddAnswer(*answer);
}

} // namespace ov
