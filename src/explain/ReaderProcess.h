#pragma once
// Running the document reader on a document: its text comes back on a
// pipe, bounded in size and time; what went wrong, as the reader said it.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace termora::explain {

struct ReaderOutcome {
    enum class Ending { Done, Refused, TooLong, TooMuchText, Crashed, NotStarted, Stopped };
    Ending ending = Ending::Done;
    std::string text;     // standard output, when Done
    std::string message;  // the reader's first line on standard error, or why it did not start
    int signal = 0;       // when Crashed
};

// Runs program with arguments, the open descriptor as its standard input;
// stops it after the timeout, beyond maxText bytes of output, or once
// stopRequested (when given) answers true, which is asked a few times a second.
ReaderOutcome runReader(const std::string& program, const std::vector<std::string>& arguments, int input,
                        std::size_t maxText, std::chrono::milliseconds timeout,
                        const std::function<bool()>& stopRequested = {});

}  // namespace termora::explain
