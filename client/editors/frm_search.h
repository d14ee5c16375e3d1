// The staff's content search window: asks the server where an item, key, NPC
// or shop is used or which maps lead to a map, lists the answers, warps to an
// answer's map or follows a shop or NPC answer into a search of its maps, and
// opens or deletes the chosen item, NPC or shop. Not modal: it stays beside
// the game.
#pragma once

#include "editors/content_search.h"
#include "editors/editor_flow.h"
#include "platform/ui/controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <string>

namespace ov {

class FrmSearch : public PictureForm {
    Q_OBJECT
public:
    FrmSearch();
    void Form_Load();

    QGroupBox *fraSearch, *fraItemOptions, *fraKeyOptions, *fraNpcOptions, *fraShopOptions;
    std::array<QRadioButton *, 6> optType{}; // 1 to 5: Item, Key, Npc, Map, Shop
    QRadioButton *optMapSpawn, *optNpcDrop, *optInShop, *optKeyOnMap, *optNpcOnMap, *optShopOnMap;
    QComboBox *cmbItem, *cmbNpc, *cmbShop;
    ClickLabel *lblMap;
    QLineEdit *txtMapNum, *txtSearch;
    QPushButton *cmdEdit, *cmdDelete, *cmdSearch;
    QListWidget *lstMaps;
    QListWidget *lstMapsUN; // the answers' numbers, line by line; never shown
    QPushButton *cmdOk, *cmdWarp, *cmdCopy, *cmdCancel;

    // A type button: the controls of that type.
    void ChooseType(SearchType type);
    SearchType Type() const { return type_; }
    ItemOption ChosenItemOption() const;
    // "Search": empties the answers and sends the search of the chosen type.
    void SendSearch();
    // "Search" beside the name box: the next entry of the visible list by name, then its search.
    void FindEntry();
    // "Jump To" on the chosen answer.
    void JumpTo();
    // "Copy": every answer to the clipboard.
    void CopyAnswers();
    // "Edit" and "X" on the chosen entry of the visible list.
    void EditChosen();
    void DeleteChosen();

    // An answer of the search last sent; answers of an earlier search, or
    // of none, are left out.
    void AddAnswer(const SearchAnswer &a);
    // The kind of the search last sent (0 before the first).
    int32_t SentKind() const { return sentKind_; }
    // The item list's entry of the item that search was about.
    const std::string &SearchedItem() const { return searchedItem_; }

private:
    // The visible record list and its kind; none with the type "Map".
    QComboBox *VisibleList(EditorKind *kind) const;
    // The chosen record of the visible list (0: none), after the rights
    // check of Edit or Delete, which says when the right is missing.
    int32_t ChosenRecord(bool deleting, EditorKind &kind) const;

    SearchType type_ = SearchType::Item;
    int32_t sentKind_ = 0;
    std::string searchedItem_;
};

FrmSearch *frmSearch();
bool frmSearchLoaded();

} // namespace ov
