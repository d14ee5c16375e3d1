// The game window's own rules: the chat boxes' height on a resize, the first
// requests once the window is shown, the socket's data arrival, and the
// settings of its load.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>

namespace ov {

// The chat boxes' height for the window's inner height h (pixels) and the
// skin's ChatboxHeight c: c grows with a taller window; a shorter window
// shrinks it while it stays above 0; otherwise nothing (no value).
std::optional<double> ChatBoxHeightFor(double h, double c);

// Gives the five chat boxes their height for the window's present size. A
// ChatboxHeight that is missing or no number fails (the boxes keep theirs).
void ApplyChatBoxHeight();

// The request timer's tick: once the window is shown, asks for the
// statistics and the spells and stops the timer for good.
void RequestTimerTick();

// The socket's data arrival: read and handle it while connected; otherwise
// leave it unread.
void DataArrival(int64_t bytesTotal);

// The game window's outer size in twips, its frame included, as the skin's
// MainWidth and MainHeight count it. The width the program set last is kept
// exactly, so the inventory's width step compares the width it set rather
// than one rounded to pixels and back; a width given by hand (or by
// maximising) reads as the window's own.
void SetMainOuterWidth(double twips);
void SetMainOuterHeight(double twips);
double MainOuterWidth();

// The least inner size the game window can be dragged to: the size its skin
// gives it, but never more than the screen's free area `available` leaves
// inside the window's frame, so that a small desktop can still maximise it.
QSize LeastMainSize(QSize design, QRect available);

// Where the window's frame of outer size `outer` opens: in the middle of the
// screen's free area, or at its top or left edge along a side it does not fit,
// so that its caption and its left side are always on the screen.
QPoint MainWindowPlace(QSize outer, QRect available);

// The leave dialog, over the middle of the game view wherever the skin placed
// the view, above everything else in the window.
void ShowLeaveDialog();

// The window's load: normal or maximised by data.ini Maximize, no drag
// pending, the editor's selection on the first tile, the target cleared; the
// skin's main-window stage when it waits for the window, the chat line
// enabled when WASD is off, and the private-message window owned by it.
void LoadGameWindow();

// What the rest of the program reaches through the game window's module
// whether or not the window exists yet: the chat output, the trade-window
// closer, the key-state watcher and the data arrival. Start-up installs them,
// as the window is made only when first needed.
void InstallGameWindowHooks();

// The window's caption and its game-name label from GameName.
void RefreshGameName();

} // namespace ov
