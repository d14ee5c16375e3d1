// The player trade window: the own inventory, the own offer and the other
// player's offer side by side, with Select, Remove, Confirm Trade and Close.
// The server opens and closes it; its clicks go to panels/player_trade.
#pragma once

#include "platform/ui/controls.h"

#include <QListWidget>

namespace ov {

class FrmPlayerTrade : public PictureForm {
    Q_OBJECT
public:
    FrmPlayerTrade();

    QListWidget *PlayerInv1; // line k: inventory slot k + 1
    QListWidget *Items1;     // line k: own offer slot k + 1
    QListWidget *Items2;     // line k: the other player's offer slot k + 1
    ClickLabel *lblYourItems, *lblYourTradeItems, *lblTradeFor;
    ClickLabel *Command3;  // "Select": offers the chosen inventory line
    ClickLabel *lblRemove; // frees the chosen own offer slot
    ClickLabel *lblTrade;  // "Confirm Trade": green while the own confirmation stands
    ClickLabel *Command5;  // "Close": asks the server to end the trade
};

FrmPlayerTrade *frmPlayerTrade();
bool frmPlayerTradeLoaded();

} // namespace ov
