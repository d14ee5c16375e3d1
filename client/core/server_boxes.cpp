// The turn the server's boxes wait.
//
// A modal box runs an event loop of its own, and packets go on being handled
// inside it (the socket's data is a queued event), so a box a packet handler
// opened at once for every message would open inside the one before: a server
// sending thousands of alerts would stack thousands of event loops until the
// stack ran out. Hence the rule, for every modal window a packet handler opens
// (alerts, questions, input boxes), all of which come through ServerMsgBox:
// - It never opens inside another box. When no box is up it shows at once, as
//   the handler asked; otherwise it waits in a queue and shows when the boxes
//   up have closed, one after the other, from the event loop (so whoever
//   opened the box that closed goes on first). Packets are handled all the
//   while, those already received included (SetServerBoxOpening), so the
//   world stays current and the server's requests are answered.
// - An alert whose text, buttons and title equal one shown or waiting merges
//   into it. The queue holds at most kMostWaiting boxes: a further alert is
//   dropped; a question takes the place of the oldest waiting alert, or, when
//   only questions wait, gets the refusing answer (No, Cancel) at once.
// - A question's answer runs its action when the player answers, with the
//   state of that moment, under one guard. A question of a connection that
//   has ended acts on nothing (DropServerQuestions).
// - Boxes the player's own actions open (MsgBox, InputBox) show at once, even
//   inside another box: the player can act only on the topmost window, so
//   they nest no deeper than the player clicks. A server box waits while any
//   of them is up too, so the server adds at most one level, and only over a
//   modal window that does not count itself (ModalBoxUp).
#include "core/server_boxes.h"

#include "core/guard.h"

#include <QCoreApplication>
#include <QTimer>

#include <deque>
#include <optional>
#include <string>

namespace ov {
namespace {

constexpr size_t kMostWaiting = 16;

struct ServerBox {
    std::string prompt;
    int buttons = 0;
    std::string title;
    std::function<void(int)> answered;

    bool SameAlert(const ServerBox &other) const
    {
        return !answered && !other.answered && prompt == other.prompt && buttons == other.buttons &&
               title == other.title;
    }
};

std::deque<ServerBox> g_Waiting;
std::optional<ServerBox> g_Shown; // the server box up now, when there is one
uint64_t g_QuestionsDropped = 0;  // how often DropServerQuestions ran: a question asked before has no answer
bool g_TurnPosted = false;        // the waiting boxes' turn is posted to the event loop
bool g_Showing = false;           // ShowWaitingBoxes is at work
std::function<void()> g_Opening;
bool g_OpeningPosted = false; // one at a time, however many boxes open before it runs

int RefusalOf(int buttons)
{
    switch (buttons & 7) {
    case vbYesNo: return vbNo;
    case vbOKCancel:
    case vbYesNoCancel: return vbCancel;
    default: return vbOK;
    }
}

// The one place a question's answer runs.
void Answer(const ServerBox &box, int answer)
{
    Guard("modServerBoxes", "ServerMsgBox", [&] { box.answered(answer); });
}

int ShowNow(const ServerBox &box)
{
    g_Shown = box;
    struct Closed {
        ~Closed() { g_Shown.reset(); }
    } closed;
    if (g_Opening && !g_OpeningPosted && QCoreApplication::instance()) {
        g_OpeningPosted = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            g_OpeningPosted = false;
            if (g_Shown && g_Opening) // only inside a box's loop: one answered at once has none
                g_Opening();
        });
    }
    return MsgBox(box.prompt, box.buttons, box.title);
}

void Show(const ServerBox &box)
{
    const uint64_t dropped = g_QuestionsDropped;
    const int answer = ShowNow(box);
    if (box.answered && dropped == g_QuestionsDropped)
        Answer(box, answer);
}

void ShowWaitingBoxes()
{
    g_TurnPosted = false;
    g_Showing = true;
    struct Done {
        ~Done() { g_Showing = false; }
    } done;
    while (ModalBoxesUp() == 0 && !g_Waiting.empty()) {
        const ServerBox next = std::move(g_Waiting.front());
        g_Waiting.pop_front();
        Show(next);
    }
}

// The waiting boxes get their turn once the event loop runs again. This runs
// when a box closes, so it never shows one itself; with no event loop (no
// application, or one shutting down) they wait for the next server box.
void PostTurn()
{
    if (g_TurnPosted || g_Showing || g_Waiting.empty())
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QCoreApplication::closingDown())
        return;
    g_TurnPosted = true;
    QTimer::singleShot(0, app, [] { ShowWaitingBoxes(); });
}

} // namespace

void ServerMsgBox(std::string_view prompt, int buttons, std::string_view title,
                  std::function<void(int answer)> answered)
{
    ServerBox box{std::string(prompt), buttons, std::string(title), std::move(answered)};
    if (ModalBoxesUp() == 0 && g_Waiting.empty()) {
        Show(box);
        return;
    }
    if (g_Shown && box.SameAlert(*g_Shown))
        return;
    for (const ServerBox &w : g_Waiting)
        if (box.SameAlert(w))
            return;
    if (g_Waiting.size() >= kMostWaiting) {
        if (!box.answered)
            return;
        auto alert = g_Waiting.begin();
        while (alert != g_Waiting.end() && alert->answered)
            ++alert;
        if (alert == g_Waiting.end()) {
            Answer(box, RefusalOf(box.buttons));
            return;
        }
        g_Waiting.erase(alert);
    }
    g_Waiting.push_back(std::move(box));
    SetLastBoxClosed(PostTurn);
    if (ModalBoxesUp() > 0)
        return;
    // A turn already posted shows it; with no event loop to post it to, it
    // shows now, from the handler, as a first box would.
    if (QCoreApplication::instance())
        PostTurn();
    else if (!g_Showing)
        ShowWaitingBoxes();
}

void SetServerBoxOpening(std::function<void()> work)
{
    g_Opening = std::move(work);
}

void DropServerQuestions()
{
    ++g_QuestionsDropped;
    std::erase_if(g_Waiting, [](const ServerBox &box) { return static_cast<bool>(box.answered); });
}

size_t WaitingServerBoxes()
{
    return g_Waiting.size();
}

void ForgetWaitingServerBoxes()
{
    g_Waiting.clear();
}

} // namespace ov
