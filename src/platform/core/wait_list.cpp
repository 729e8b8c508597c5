/*
 * Links waiting awaiters into a ring through the list's head, so that joining and leaving need
 * neither a search nor a null check.
 */
#include "platform/core/wait_list.h"

namespace quor {

void WaitList::Link::Leave() noexcept {
    previous->next = next;
    next->previous = previous;
    // Alone in its own ring, a link can leave again, as its destructor does.
    previous = next = this;
}

void WaitList::Link::JoinBefore(Link& other) noexcept {
    previous = other.previous;
    next = &other;
    previous->next = this;
    other.previous = this;
}

void WaitList::MoveTo(WaitList& other) {
    while (!Empty()) {
        Link& first = *head.next;
        first.Leave();
        first.JoinBefore(other.head);
    }
}

void WaitList::ResumeAll() {
    // A resumed task may destroy this list.
    WaitList due;
    MoveTo(due);
    while (!due.Empty()) {
        auto& first = static_cast<Awaiter&>(*due.head.next);
        first.Leave();
        first.task->Resume();
    }
}

}  // namespace quor
