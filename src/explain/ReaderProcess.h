#pragma once
// Running the document reader on a document: its text comes back on a
// pipe, bounded in size and time; what went wrong, as the reader said it.

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace termora::explain {

struct ReaderOutcome {
    enum class Ending { Done, Refused, TooLong, TooMuchText, Crashed, NotStarted };
    Ending ending = Ending::Done;
    std::string text;     // standard output, when Done
    std::string message;  // the reader's first line on standard error, or why it did not start
    int signal = 0;       // when Crashed
};

// Runs program with arguments, the open descriptor as its standard input;
// stops it after the timeout or beyond maxText bytes of output.
ReaderOutcome runReader(const std::string& program, const std::vector<std::string>& arguments, int input,
                        std::size_t maxText, std::chrono::milliseconds timeout);

}  // namespace termora::explain
