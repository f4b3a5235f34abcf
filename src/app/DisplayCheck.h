#pragma once
// While it lives (the application object being made), the toolkit's fatal
// error, its way of giving up when it finds no display to show windows on,
// ends Termora with "termora: no display found" and exit code 1 instead of
// an abort and a core dump. Other messages pass as before.

namespace termora::launch {

class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
};

}  // namespace termora::launch
