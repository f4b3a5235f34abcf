#pragma once
// The messages between a later start of Termora and the running one, over
// the user's private local socket: one JSON object on one line each way, at
// most kMaxMessageBytes long. A request looks a term up, explains a passage
// on the Explain Text page, brings the window
// to the front, or asks what the window shows (the search box, the result
// counter); the answer says whether it was done. A request carries the
// moment its sender stops waiting: one that arrives later (the running
// Termora was stopped meanwhile) is refused, not carried out behind the
// back of a sender that has reported a failure.

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

namespace termora::instance {

// Room for a passage to explain (launch::kMaxPassageLength characters),
// every one of them escaped.
inline constexpr qsizetype kMaxMessageBytes = 1024 * 1024;

struct Request {
    enum class Kind { Lookup, Show, Status, Explain };
    Kind kind = Kind::Show;
    QString term;  // Lookup: the term; Explain: the passage
    // Milliseconds of the system's steady clock after which the request is
    // no longer wanted; none: wanted whenever it arrives.
    std::optional<qint64> deadline;
    bool operator==(const Request&) const = default;
};

// The steady clock's time now, as deadlines count it (one clock for every
// process of the machine).
qint64 steadyMilliseconds();

// True when the request's sender has stopped waiting for it.
bool hasExpired(const Request& request);

// What the window that takes the requests shows.
struct WindowState {
    bool dictionaryInFront = false;
    bool rightToLeft = false;  // the window laid out mirrored
    QString find;              // the search box
    QString counter;           // the result counter
    bool operator==(const WindowState&) const = default;
};

struct Answer {
    bool ok = true;
    QString error;                     // why it was refused, when not ok
    std::optional<WindowState> state;  // the answer to Status
    bool operator==(const Answer&) const = default;
};

// One line each, ending in "\n".
QByteArray encodeRequest(const Request& request);
QByteArray encodeAnswer(const Answer& answer);

// The message of one line (its line end removed), or why it is refused.
std::variant<Request, QString> decodeRequest(const QByteArray& line);
std::variant<Answer, QString> decodeAnswer(const QByteArray& line);

}  // namespace termora::instance
