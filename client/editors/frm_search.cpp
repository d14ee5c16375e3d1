// The content search window: its type buttons and options, the record lists,
// the answers with "Jump To" and "Copy", and Edit and Delete of the chosen
// record.
#include "editors/frm_search.h"

#include "core/clear_records.h"
#include "core/editor_flags.h"
#include "core/globals.h"
#include "core/guard.h"
#include "core/tables.h"
#include "core/user_rights.h"
#include "editors/editor_controls.h"
#include "editors/editor_flow.h"
#include "net/connection.h"
#include "net/packet_codes.h"
#include "net/requests_staff.h"
#include "platform/msgbox.h"
#include "platform/numbers.h"
#include "platform/ui/control_values.h"
#include "platform/ui/form_slot.h"
#include "platform/ui/list_entries.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_utils.h"
#include "platform/win1252.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace ov {
namespace {

// Sends content searches to the server, lists the answers and lets the user act on them. The
// chosen type decides which list and options are in sight, and most actions start from that: a
// search reads its value there, and Edit and Delete take their record and its kind from the list
// that is not hidden. Each search notes its request kind, and answers of another kind are dropped
// when they arrive. An answer carries its kind and number, so a jump can either warp to a map or
// turn a shop or NPC into a new search.
FormSlot<FrmSearch> g_Form;

constexpr const char *kForm = "frmSearch";
constexpr int kLineRole = Qt::UserRole;      // an answer's kind
constexpr int kNumberRole = Qt::UserRole + 1; // its map or record number

// What Edit and Delete need of each record list.
struct ListRights {
    // One right covers both editing and deleting a kind of record; only the message of refusal
    // differs.
    EditorKind kind;
    Right edit;
    const char *editRefused, *deleteRefused;
};
const ListRights kListRights[] = {
    {EditorKind::Shop, Right::CanEditShops, "You do not have rights to edit shops!",
     "You do not have rights to delete shops!"},
    {EditorKind::Item, Right::CanEditItems, "You do not have rights to edit items!",
     "You do not have rights to delete items!"},
    {EditorKind::Npc, Right::CanEditNpcs, "You do not have rights to edit npcs!",
     "You do not have rights to delete npcs!"},
};

// Any kind without a row gets the first one, the shop rights. VisibleList yields only the three
// kinds in the table, so a new list there needs a row here too.
const ListRights &RightsOf(EditorKind kind)
{
    for (const ListRights &r : kListRights)
        if (r.kind == kind)
            return r;
    return kListRights[0];
}

// Any kind other than item and shop is taken as an NPC, which fits the three lists of this window
// and no others.
std::string RecordName(EditorKind kind, int32_t n)
{
    if (kind == EditorKind::Item)
        return Item[n].Name.Trimmed();
    return kind == EditorKind::Shop ? Shop[n].Name.Trimmed() : Npc[n].Name.Trimmed();
}

// Enter in the name box runs the finder.
class EnterFilter : public QObject {
public:
    // The form is the parent, so the filter is destroyed with it and form_ stays valid for the
    // filter's whole life.
    explicit EnterFilter(FrmSearch *form) : QObject(form), form_(form) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The type has to be tested first: only a key press may be cast to QKeyEvent below.
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(e)->key();
        // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter, so
        // both are accepted.
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        Guard(kForm, "txtSearch_KeyPress", [this] { form_->FindEntry(); });
        // Returning true ends the event here, so the text box does not handle the key as well.
        return true;
    }

private:
    FrmSearch *form_;
};

} // namespace

// Creates the controls and connects them. The lists are still empty and nothing is hidden by type
// yet; Form_Load does both.
FrmSearch::FrmSearch()
{
    setObjectName("frmSearch");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    SetWidth(this, 6600, Scale::Twips);
    SetHeight(this, 6000, Scale::Twips);

    fraSearch = MakeControl<QGroupBox>(this, "fraSearch", 120, 60, 1800, 2040, QStringLiteral("Search"));
    const char *const types[] = {"Item", "Key", "Npc", "Map", "Shop"};
    // The types count from 1 and t is cast straight to SearchType, so the captions must stand in
    // the order of that enumeration's values: "Npc" is number 3.
    for (int t = 1; t <= 5; ++t) {
        optType[size_t(t)] = MakeControl<QRadioButton>(fraSearch, "optType", 120, 240 + 340 * (t - 1), 1500, 300,
                                                       QString::fromLatin1(types[t - 1]));
        optType[size_t(t)]->setProperty("index", t);
        // Uses clicked, which a change by setChecked does not send, so ChooseType can set the
        // button itself without being called again.
        connect(optType[size_t(t)], &QRadioButton::clicked, this,
                [this, t] { Guard(kForm, "optType_Click", [this, t] { ChooseType(SearchType(t)); }); });
    }
    optType[1]->setChecked(true);

    // All the option frames take the same place; ChooseType leaves at most one of them visible.
    auto options = [this](const char *name, const char *title) {
        return MakeControl<QGroupBox>(this, name, 2040, 60, 2040, 1320, QString::fromLatin1(title));
    };
    fraItemOptions = options("fraItemOptions", "Items");
    optMapSpawn = MakeControl<QRadioButton>(fraItemOptions, "optMapSpawn", 120, 240, 1800, 300, QStringLiteral("Spawned"));
    optNpcDrop = MakeControl<QRadioButton>(fraItemOptions, "optNpcDrop", 120, 580, 1800, 300, QStringLiteral("Dropped"));
    optInShop = MakeControl<QRadioButton>(fraItemOptions, "optInShop", 120, 920, 1800, 300, QStringLiteral("Shops"));
    optMapSpawn->setChecked(true);
    fraKeyOptions = options("fraKeyOptions", "Key");
    optKeyOnMap = MakeControl<QRadioButton>(fraKeyOptions, "optKeyOnMap", 120, 240, 1800, 300, QStringLiteral("Maps"));
    fraNpcOptions = options("fraNpcOptions", "Npc");
    optNpcOnMap = MakeControl<QRadioButton>(fraNpcOptions, "optNpcOnMap", 120, 240, 1800, 300, QStringLiteral("Maps"));
    fraShopOptions = options("fraShopOptions", "Shop");
    optShopOnMap = MakeControl<QRadioButton>(fraShopOptions, "optShopOnMap", 120, 240, 1800, 300, QStringLiteral("Maps"));

    // The record lists and the map box share one place.
    cmbItem = MakeControl<QComboBox>(this, "cmbItem", 2040, 1500, 3240, 315);
    cmbNpc = MakeControl<QComboBox>(this, "cmbNpc", 2040, 1500, 3240, 315);
    cmbShop = MakeControl<QComboBox>(this, "cmbShop", 2040, 1500, 3240, 315);
    lblMap = MakeControl<ClickLabel>(this, "lblMap", 2040, 1530, 600, 255, QStringLiteral("Map:"));
    txtMapNum = MakeControl<QLineEdit>(this, "txtMapNum", 2700, 1500, 1200, 315);
    cmdEdit = MakeControl<QPushButton>(this, "cmdEdit", 5340, 1500, 600, 315, QStringLiteral("Edit"));
    cmdDelete = MakeControl<QPushButton>(this, "cmdDelete", 5940, 1500, 420, 315, QStringLiteral("X"));
    txtSearch = MakeControl<QLineEdit>(this, "txtSearch", 2040, 1860, 3240, 315);
    cmdSearch = MakeControl<QPushButton>(this, "cmdSearch", 5340, 1860, 1020, 315, QStringLiteral("Search"));
    txtSearch->installEventFilter(new EnterFilter(this));

    lstMaps = MakeControl<QListWidget>(this, "lstMaps", 120, 2280, 6240, 2880);
    // Holds just the numbers of the answers, row by row beside lstMaps, and is never in sight.
    lstMapsUN = MakeControl<QListWidget>(this, "lstMapsUN", 120, 2280, 600, 600);
    lstMapsUN->hide();
    cmdOk = MakeControl<QPushButton>(this, "cmdOk", 120, 5280, 1440, 435, QStringLiteral("Search"));
    cmdWarp = MakeControl<QPushButton>(this, "cmdWarp", 1680, 5280, 1440, 435, QStringLiteral("Jump To"));
    cmdCopy = MakeControl<QPushButton>(this, "cmdCopy", 3240, 5280, 1440, 435, QStringLiteral("Copy"));
    cmdCancel = MakeControl<QPushButton>(this, "cmdCancel", 4800, 5280, 1560, 435, QStringLiteral("Cancel"));

    // Connects a button to a member function and runs it inside Guard under the given procedure
    // name.
    auto wire = [this](QPushButton *b, const char *procedure, void (FrmSearch::*action)()) {
        connect(b, &QPushButton::clicked, this, [this, procedure, action] {
            Guard(kForm, procedure, [this, action] { (this->*action)(); });
        });
    };
    wire(cmdOk, "cmdOk_Click", &FrmSearch::SendSearch);
    wire(cmdSearch, "cmdSearch_Click", &FrmSearch::FindEntry);
    wire(cmdWarp, "cmdWarp_Click", &FrmSearch::JumpTo);
    wire(cmdCopy, "cmdCopy_Click", &FrmSearch::CopyAnswers);
    wire(cmdEdit, "cmdEdit_Click", &FrmSearch::EditChosen);
    wire(cmdDelete, "cmdDelete_Click", &FrmSearch::DeleteChosen);
    connect(cmdCancel, &QPushButton::clicked, this, [] { Guard(kForm, "cmdCancel_Click", [] { g_Form.Unload(); }); });
}

// Entry 0 of each list stands for none, so a position in a list is the record number. ChooseType
// comes after the filling because it chooses entry 0 of the item list.
void FrmSearch::Form_Load()
{
    setWindowTitle(FromAnsi(GameName + " (Search)"));
    FillNumberedList(cmbItem, "No Item", 1, Item.Last, [](int32_t n) { return Item[n].Name.Trimmed(); });
    FillNumberedList(cmbNpc, "No Npc", 1, Npc.Last, [](int32_t n) { return Npc[n].Name.Trimmed(); });
    FillNumberedList(cmbShop, "No Shop", 1, Shop.Last, [](int32_t n) { return Shop[n].Name.Trimmed(); });
    ChooseType(SearchType::Item);
    CentreWindow(this);
}

// Makes the type current and shows its controls. It is called by the type buttons, on loading and
// by JumpTo, so it also sets the button, which the last two have not touched.
void FrmSearch::ChooseType(SearchType type)
{
    type_ = type;
    optType[size_t(type)]->setChecked(true);
    // Items and keys are chosen from the same list; only their option frames differ.
    const bool items = type == SearchType::Item || type == SearchType::Key;
    cmbItem->setVisible(items);
    cmbNpc->setVisible(type == SearchType::Npc);
    cmbShop->setVisible(type == SearchType::Shop);
    lblMap->setVisible(type == SearchType::Map);
    txtMapNum->setVisible(type == SearchType::Map);
    fraItemOptions->setVisible(type == SearchType::Item);
    fraKeyOptions->setVisible(type == SearchType::Key);
    fraNpcOptions->setVisible(type == SearchType::Npc);
    fraShopOptions->setVisible(type == SearchType::Shop);
    if (type == SearchType::Key)
        optKeyOnMap->setChecked(true);
    if (type == SearchType::Npc)
        optNpcOnMap->setChecked(true);
    if (type == SearchType::Shop)
        optShopOnMap->setChecked(true);
    // The item list goes back to none at each change of type, while the NPC and shop lists keep
    // their choice.
    cmbItem->setCurrentIndex(0);
}

// Spawned is the answer when neither of the other two buttons is set.
ItemOption FrmSearch::ChosenItemOption() const
{
    if (optInShop->isChecked())
        return ItemOption::Shops;
    return optNpcDrop->isChecked() ? ItemOption::Dropped : ItemOption::Spawned;
}

// Works out the number to search for, notes what was asked and sends it. FindEntry and JumpTo also
// end here after choosing an entry.
void FrmSearch::SendSearch()
{
    // Every search, a refused one too, starts from empty answer lists.
    lstMaps->clear();
    lstMapsUN->clear();
    int32_t value = 0;
    switch (type_) {
    case SearchType::Item:
    case SearchType::Key:
        // A list with nothing chosen reports -1, which is sent as 0, the same as its none entry.
        value = std::max(cmbItem->currentIndex(), 0);
        break;
    case SearchType::Npc:
        value = std::max(cmbNpc->currentIndex(), 0);
        break;
    case SearchType::Map:
        // Text that can not be read as a number counts as map 0.
        value = LenientOr<int32_t>(ToAnsi(txtMapNum->text()), 0);
        break;
    case SearchType::Shop:
        value = cmbShop->currentIndex();
        // For a shop, both the none entry and no choice at all stop the search before anything is
        // sent.
        if (value < 1) {
            MsgBox("You must select an item before pressing search!", vbOKOnly, kProgramTitle);
            return;
        }
        break;
    }
    // Must be noted for each search sent, because AddAnswer compares every answer with it.
    sentKind_ = SearchRequestKind(type_, ChosenItemOption());
    searchedItem_ = ToAnsi(cmbItem->currentText());
    SendPacket(PacketCode::SearchMap, {sentKind_, value});
}

// Adds one line of the answer. An answer whose kind is not that of the last search sent, such as a
// late one after a change of type, is dropped.
void FrmSearch::AddAnswer(const SearchAnswer &a)
{
    if (a.kind != sentKind_)
        return;
    // The line and its number go in together, and the line keeps both.
    auto *line = new QListWidgetItem(FromAnsi(a.line));
    line->setData(kLineRole, a.kind);
    line->setData(kNumberRole, a.number);
    // addItem gives the line to the list widget, which deletes it when SendSearch clears the list.
    lstMaps->addItem(line);
    lstMapsUN->addItem(QString::number(a.number));
}

// Finds the record list in use and, if asked, its kind. With the map type there is none: the
// result is null and kind stays as it was.
QComboBox *FrmSearch::VisibleList(EditorKind *kind) const
{
    const std::pair<QComboBox *, EditorKind> lists[] = {
        {cmbShop, EditorKind::Shop}, {cmbItem, EditorKind::Item}, {cmbNpc, EditorKind::Npc}};
    for (const auto &[list, k] : lists)
        if (!list->isHidden()) {
            if (kind)
                *kind = k;
            return list;
        }
    return nullptr;
}

// Looks in the visible list for the text in the name box, starting from the chosen entry. A find
// is chosen and searched for at once; without one, both the choice and the answers stay as they
// are.
void FrmSearch::FindEntry()
{
    // The item list first, as the window tests them.
    QComboBox *list = !cmbItem->isHidden() ? cmbItem : !cmbNpc->isHidden() ? cmbNpc : !cmbShop->isHidden() ? cmbShop : nullptr;
    if (!list)
        return;
    const int found = FindEntryByName(ListEntries(list), list->currentIndex(), ToAnsi(txtSearch->text()));
    if (found < 0)
        return;
    list->setCurrentIndex(found);
    SendSearch();
}

// Follows the chosen answer. What its number means depends on its kind: a shop, an NPC or, in the
// remaining cases, a map to warp to.
void FrmSearch::JumpTo()
{
    if (lstMaps->count() == 0)
        return;
    const QListWidgetItem *line = lstMaps->currentItem();
    if (!line) {
        MsgBox("Nothing selected!", vbOKOnly, GameName);
        return;
    }
    // Both values are copied out now because SendSearch below clears the list and so deletes the
    // line.
    const int32_t kind = line->data(kLineRole).toInt(), number = line->data(kNumberRole).toInt();
    if (kind == kSearchItemInShop || kind == kSearchItemDropped) {
        // A shop or an NPC: the search of its maps.
        const bool shop = kind == kSearchItemInShop;
        QComboBox *list = shop ? cmbShop : cmbNpc;
        // Entry 0 is none, so with 11 entries the numbers 1 to 10 are accepted and 11 is refused.
        // The test comes before ChooseType, so a refusal leaves the window unchanged.
        if (number < 1 || number >= list->count()) {
            MsgBox(std::string(shop ? "Shop " : "Npc ") + std::to_string(number) + " is not in the list.", vbOKOnly,
                   GameName);
            return;
        }
        // The type has to be set before the search, since SendSearch reads it to decide which list
        // gives the number.
        ChooseType(shop ? SearchType::Shop : SearchType::Npc);
        list->setCurrentIndex(number);
        SendSearch();
        return;
    }
    SendWarpTo(number);
}

// Copies all the answers, not just the chosen one. The lines pass through ANSI text because
// SearchCopyText works on plain strings.
void FrmSearch::CopyAnswers()
{
    std::vector<std::string> lines;
    for (int i = 0; i < lstMaps->count(); ++i)
        lines.push_back(ToAnsi(lstMaps->item(i)->text()));
    QGuiApplication::clipboard()->setText(FromAnsi(SearchCopyText(lines)));
}

// Gives the record that Edit or Delete is to act on, and its kind. 0 means stop: no list is in
// sight, the right is missing, or no record is chosen. Only the missing right brings a message,
// and it is tested before the choice.
int32_t FrmSearch::ChosenRecord(bool deleting, EditorKind &kind) const
{
    const QComboBox *list = VisibleList(&kind);
    if (!list)
        return 0;
    const ListRights &r = RightsOf(kind);
    if (!HasRight(r.edit)) {
        MsgBox(deleting ? r.deleteRefused : r.editRefused, vbOKOnly, GameName);
        return 0;
    }
    return std::max(list->currentIndex(), 0);
}

void FrmSearch::EditChosen()
{
    EditorKind kind{};
    const int32_t n = ChosenRecord(false, kind);
    if (n < 1)
        return;
    // As a pick in the record picker: this kind's editor is the one wanted,
    // so the record opens it when it comes.
    ClearEditorFlags();
    *KindInfo(kind).flag = true;
    // Comes last, so that the flag is already set when the record arrives.
    AskForRecord(kind, n);
}

// Deletes by blanking the record in the client's table and saving it like an edited one. Every
// refusal comes before the first change.
void FrmSearch::DeleteChosen()
{
    EditorKind kind{};
    const int32_t n = ChosenRecord(true, kind);
    if (n < 1)
        return;
    EditorIndex = n;
    if (MsgBox("Are you sure you wish to delete " + RecordName(kind, n) + "?", vbOKCancel, GameName) != vbOK)
        return;
    // A delete that can not be sent changes nothing here either.
    if (!IsConnected()) {
        MsgBox("You are not connected to the server: nothing was deleted.", vbOKOnly | vbExclamation, GameName);
        return;
    }
    if (kind == EditorKind::Item)
        ClearItem(n);
    else if (kind == EditorKind::Shop)
        Shop[n] = ShopRec{};
    else
        Npc[n] = NpcRec{};
    // save receives only the number, so the blank record has to be in the table before this call.
    KindInfo(kind).save(n);
}

FrmSearch *frmSearch() { return g_Form.Get(); }
// Reports whether the window is loaded without calling Get.
bool frmSearchLoaded() { return g_Form.Loaded(); }

} // namespace ov
