// The boxes packet handlers open: the server's alerts and questions, which
// never open inside another box but wait their turn (see server_boxes.cpp).
#pragma once

#include "platform/msgbox.h"

#include <cstddef>
#include <functional>
#include <string_view>

namespace ov {

// A box a packet handler opens. It shows at once when no box is up, else it
// waits its turn; `answered` runs with the answer when the player gives it,
// which may be after the handler has returned, so it must act on the state of
// that moment. A failure inside `answered` is reported here, under the one
// guard, and goes no further.
void ServerMsgBox(std::string_view prompt, int buttons, std::string_view title,
                  std::function<void(int answer)> answered = {});

// Work posted to the event loop whenever a server box opens, so that it runs
// inside the box's own loop: the receive loop hands over the packets that
// were already waiting behind the one whose handler opened the box.
void SetServerBoxOpening(std::function<void()> work);

// Forgets the server's questions, for the connection that asked them is gone:
// the waiting ones are dropped unshown, and the answer to the one up now, if
// it is a question, runs nothing. Alerts still show.
void DropServerQuestions();

// Server boxes waiting for their turn.
size_t WaitingServerBoxes();
// Forgets the waiting boxes (a fresh start: tests, the fuzz targets).
void ForgetWaitingServerBoxes();

} // namespace ov
