// The server's two scripts: each message opens the script editor on its text.
#include "admin/frm_editor.h"
#include "handlers/handlers.h"

namespace ov {

// Field 1 is the whole script; the file name comes from the code, never from
// the message.
void Data_MainScript(const Fields &Parse)
{
    OpenScriptEditor(ScriptKind::Main, std::string(Parse.Text(1)));
}

void Data_SettingsScript(const Fields &Parse)
{
    OpenScriptEditor(ScriptKind::Settings, std::string(Parse.Text(1)));
}

} // namespace ov
