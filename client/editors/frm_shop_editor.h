// The shop editor: a shop's name, greetings, repairs, bank switch, rates and
// what it buys, and its 45 trade slots. The slots show as a list; one set of
// fields edits the chosen slot ("Update " writes them into the editor's copy
// of the shop, so Cancel leaves the shop as it was).
#pragma once

#include "core/tables.h"
#include "editors/editor_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <string>

namespace ov {

class FrmShopEditor : public RecordEditor<Shop> {
public:
    FrmShopEditor();
    void Form_Load();

    QLineEdit *txtName, *txtJoinSay, *txtLeaveSay, *txtBuyRate, *txtSellRate;
    QCheckBox *chkFixesItems, *chkBank;
    QComboBox *cmbType;
    QListWidget *lstTradeItem;
    // The chosen slot's fields.
    QComboBox *cmbItemGive, *cmbItem2Give, *cmbItemGet, *cmbClass;
    QLineEdit *txtItemGiveValue, *txtItem2GiveValue, *txtItemGetValue, *txtLevelReq;
    QCheckBox *chkValue;
    QPushButton *cmdUpdate, *cmdOk, *cmdCancel;

    // The list of the copy's 45 slots, the chosen line kept.
    void UpdateShopTradeList();
    // The chosen slot into the fields (a double click on the list).
    void LoadSlot();
    // The fields into the chosen slot of the copy; false, with a message, when a box is refused.
    bool UpdateSlot();
    // "Use Item Value" ticked or cleared.
    void UseItemValue();

protected:
    void Fill() override;
    void Collect(Rec &r) override;
    Refusal Problem(const Rec &r) const override;
};

FrmShopEditor *frmShopEditor();
bool frmShopEditorLoaded();

// Opens the editor modal on shop EditorIndex (its record message calls it).
void ShopEditorInit();

// A slot's line in the trade list ("Empty Trade Slot" when it trades nothing).
std::string TradeSlotLine(const ShopRec &shop, int32_t slot);

} // namespace ov
