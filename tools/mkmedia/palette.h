// The one palette every default picture is drawn from, so the sheets look like
// one game. Pure black is kept out of it: black is the see-through colour key.
#pragma once

#include <QColor>

namespace mkmedia {

// See-through background of every sheet.
inline const QColor kKey(0, 0, 0);

// Outlines and dark details.
inline const QColor kInk(34, 28, 44);
inline const QColor kShadow(70, 60, 84);

// Greys and whites.
inline const QColor kStoneDark(96, 94, 110);
inline const QColor kStone(140, 138, 150);
inline const QColor kStoneLight(190, 188, 196);
inline const QColor kPaper(246, 240, 222);
inline const QColor kPaperShade(216, 206, 184);
inline const QColor kWhite(252, 252, 248);

// Metals.
inline const QColor kSteelDark(92, 104, 124);
inline const QColor kSteel(158, 172, 190);
inline const QColor kSteelLight(214, 224, 236);
inline const QColor kGoldDark(170, 112, 30);
inline const QColor kGold(234, 182, 56);
inline const QColor kGoldLight(252, 226, 120);

// Wood, leather and skin.
inline const QColor kWoodDark(94, 58, 34);
inline const QColor kWood(142, 94, 52);
inline const QColor kWoodLight(190, 138, 82);
inline const QColor kLeather(120, 74, 44);
inline const QColor kSkin(238, 192, 152);
inline const QColor kSkinShade(200, 146, 108);
inline const QColor kHairBrown(104, 64, 36);
inline const QColor kHairBlond(226, 186, 86);

// Colours.
inline const QColor kRedDark(128, 28, 36);
inline const QColor kRed(206, 52, 48);
inline const QColor kRedLight(244, 120, 100);
inline const QColor kOrange(236, 130, 40);
inline const QColor kYellow(250, 214, 70);
inline const QColor kGreenDark(38, 100, 56);
inline const QColor kGreen(82, 170, 70);
inline const QColor kGreenLight(160, 220, 110);
inline const QColor kBlueDark(36, 58, 128);
inline const QColor kBlue(62, 112, 204);
inline const QColor kBlueLight(130, 184, 244);
inline const QColor kCyan(110, 214, 226);
inline const QColor kPurpleDark(76, 40, 110);
inline const QColor kPurple(138, 80, 180);
inline const QColor kPurpleLight(196, 150, 236);
inline const QColor kPink(240, 130, 170);

// The night tile: the view is multiplied by it, so it darkens toward blue.
inline const QColor kNight(104, 108, 164);

} // namespace mkmedia
