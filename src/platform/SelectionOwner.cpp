/*
 * Checks whether the owner of a named X11 selection responds, on a connection of its own to the
 * display in $DISPLAY. selectionOwnerAnswers interns the selection's atom and looks up its owner.
 * It then creates a 1x1 input-only window on the chosen screen's root and asks the owner to
 * convert the selection to TARGETS. noticeArrives drains events until a SelectionNotify for that
 * window comes or the limit passes. Each step that cannot ask returns true, and the unique_ptr
 * deleter closes the connection on every return.
 */
#include "platform/SelectionOwner.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace termora::x11 {
namespace {

// Deleter for the Connection alias, so that every early return from selectionOwnerAnswers still
// disconnects.
struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// Interns with only_if_exists 0, so the server creates the atom when absent; a failed reply gives
// XCB_ATOM_NONE. xcb replies are malloc'd, hence std::free as the deleter.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// XCB_NONE stands both for a selection without an owner and for a failed reply, and the caller
// treats the two alike.
xcb_window_t ownerOf(xcb_connection_t* connection, xcb_atom_t selection) {
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr), &std::free);
    return reply ? reply->owner : XCB_NONE;
}

// Waits for the owner's notice that it converted (or refused) the request.
bool noticeArrives(xcb_connection_t* connection, xcb_window_t requestor, std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    // The deadline is fixed once, so unrelated events arriving in between never stretch the total
    // wait past the limit.
    const auto end = Clock::now() + limit;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            // The 0x7F mask drops the bit that marks an event delivered through SendEvent, which
            // is how an owner sends its SelectionNotify.
            const bool notice = (event->response_type & 0x7F) == XCB_SELECTION_NOTIFY &&
                                reinterpret_cast<xcb_selection_notify_event_t*>(event)->requestor == requestor;
            std::free(event);
            if (notice) return true;
        }
        // The time left is recomputed every round: with a 500 ms limit and 320 ms gone, poll waits
        // at most 180 ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0 || xcb_connection_has_error(connection) != 0) return false;
        // Sleeps on the connection's socket until data arrives or the time left runs out, then the
        // loop drains the queue again.
        pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
        ::poll(&wait, 1, static_cast<int>(left));
    }
}

}  // namespace

bool selectionOwnerAnswers(const char* selection, std::chrono::milliseconds limit) {
    int screenNumber = 0;
    const Connection connection(xcb_connect(nullptr, &screenNumber));
    // No display to ask means nothing to wait for, so the caller may go ahead.
    if (xcb_connection_has_error(connection.get()) != 0) return true;
    xcb_connection_t* const c = connection.get();
    const xcb_atom_t selectionAtom = atomNamed(c, selection);
    if (selectionAtom == XCB_ATOM_NONE || ownerOf(c, selectionAtom) == XCB_NONE) return true;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    // screenNumber comes from $DISPLAY, e.g. ":0.1" gives 1, so the iterator steps once to the
    // second root.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
    if (screens.rem == 0) return true;
    // A window of our own receives the owner's notice.
    const xcb_window_t requestor = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, requestor, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Only the notice matters: the property named for the answer is never read.
    xcb_convert_selection(c, requestor, selectionAtom, atomNamed(c, "TARGETS"), atomNamed(c, "TERMORA_SELECTION_CHECK"),
                          XCB_CURRENT_TIME);
    // Without the flush the requests would sit in the client buffer while noticeArrives waits.
    xcb_flush(c);
    return noticeArrives(c, requestor, limit);
}

}  // namespace termora::x11
