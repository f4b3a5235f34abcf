#pragma once
// Whether the program that owns an X11 selection answers at all. Reading a
// selection through the toolkit waits five seconds for each of its steps,
// fifteen in all, when its owner hangs (a stopped or busy program); asking
// the owner once on a connection of our own, with a bound of our own, tells
// such an owner apart first.

#include <chrono>

namespace termora::x11 {

// True when the selection ("PRIMARY", "CLIPBOARD") of the display in
// $DISPLAY has an owner that answers a request for its formats within the
// limit, or has no owner, or the display cannot be asked (nothing to wait
// for); false when the owner lets the limit pass.
bool selectionOwnerAnswers(const char* selection, std::chrono::milliseconds limit);

}  // namespace termora::x11
