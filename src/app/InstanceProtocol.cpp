/*
 * Turns requests and answers into single compact JSON lines and back again. Encoding writes fixed
 * keys: "request", "term" or "text" and "deadline" for a request, and "ok", "error" and the four
 * window-state keys for an answer. Decoding goes through objectOf, which refuses oversize or
 * non-object lines, and then checks each field. A caller therefore gets either a usable message or
 * a short reason it can send back. Deadlines are steady-clock milliseconds, which hasExpired
 * compares with steadyMilliseconds.
 */
#include "app/InstanceProtocol.h"

#include "app/SelectionTerm.h"
#include "search/LookupTerm.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>

namespace termora::instance {
namespace {

const QLatin1String kLookup("lookup");
const QLatin1String kShow("show");
const QLatin1String kStatus("status");
const QLatin1String kExplain("explain");

// Compact JSON escapes line breaks inside strings, so the added newline is the only one in the
// message and ends it.
QByteArray line(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n'; }

// The one JSON object of a line, or why it is none.
std::variant<QJsonObject, QString> objectOf(const QByteArray& line) {
    // The size is checked before parsing, so an oversize line costs no JSON work.
    if (line.size() > kMaxMessageBytes) {
        return QStringLiteral("the message is longer than %1 bytes").arg(kMaxMessageBytes);
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    // A valid array or a bare value is refused as well: only an object carries the keys.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return QStringLiteral("the message is no JSON object");
    }
    return document.object();
}

// Why the term of a lookup request cannot be looked up, or nothing.
std::optional<QString> termProblemOf(const QJsonValue& value) {
    // A missing key reads as an undefined value, which is no string, so it lands here.
    if (!value.isString()) return QStringLiteral("the lookup has no term");
    const QString term = value.toString();
    // A lone surrogate would pass the UTF-8 conversion as a replacement character.
    if (!QStringView(term).isValidUtf16()) return QStringLiteral("the term is not valid UTF-16");
    // The reason termProblem gives is appended after "the term ".
    if (const auto problem = termProblem(term.toStdString())) {
        return QStringLiteral("the term ") + QString::fromStdString(*problem);
    }
    return std::nullopt;
}

// Why the text of an explain request cannot be explained, or nothing.
std::optional<QString> passageProblemOf(const QJsonValue& value) {
    // Text that is only whitespace counts as no text.
    if (!value.isString() || value.toString().trimmed().isEmpty())
        return QStringLiteral("the explain request has no text");
    const QString text = value.toString();
    if (!QStringView(text).isValidUtf16()) return QStringLiteral("the text is not valid UTF-16");
    // The size counts UTF-16 units, as kMaxPassageLength does.
    if (text.size() > launch::kMaxPassageLength) {
        return QStringLiteral("the text is longer than %1 characters").arg(launch::kMaxPassageLength);
    }
    return std::nullopt;
}

}  // namespace

qint64 steadyMilliseconds() {
    using namespace std::chrono;
    // The steady clock never goes back when the wall-clock time is set, so deadlines stay
    // comparable.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A request without a deadline never expires. The comparison is strict, so a request arriving at
// exactly its deadline is still carried out.
bool hasExpired(const Request& request) { return request.deadline && steadyMilliseconds() > *request.deadline; }

QByteArray encodeRequest(const Request& request) {
    QJsonObject object;
    switch (request.kind) {
        // Explain keeps its passage in the same term field but sends it under the key "text".
        case Request::Kind::Lookup: object = {{"request", kLookup}, {"term", request.term}}; break;
        case Request::Kind::Show: object = {{"request", kShow}}; break;
        case Request::Kind::Status: object = {{"request", kStatus}}; break;
        case Request::Kind::Explain: object = {{"request", kExplain}, {"text", request.term}}; break;
    }
    // A double holds every millisecond count of the steady clock exactly.
    if (request.deadline) object.insert("deadline", double(*request.deadline));
    return line(object);
}

QByteArray encodeAnswer(const Answer& answer) {
    QJsonObject object{{"ok", answer.ok}};
    // The error is written only for a refusal; decodeAnswer reads a missing one as an empty
    // string.
    if (!answer.ok) object.insert("error", answer.error);
    // A state goes out only when one is set, and its "find" key is what decodeAnswer tests for.
    if (answer.state) {
        object.insert("dictionaryInFront", answer.state->dictionaryInFront);
        object.insert("rightToLeft", answer.state->rightToLeft);
        object.insert("find", answer.state->find);
        object.insert("counter", answer.state->counter);
    }
    return line(object);
}

std::variant<Request, QString> decodeRequest(const QByteArray& line) {
    const auto parsed = objectOf(line);
    if (const auto* problem = std::get_if<QString>(&parsed)) return *problem;
    const QJsonObject& object = std::get<QJsonObject>(parsed);
    std::optional<qint64> deadline;
    // A deadline that is present but not a number refuses the whole request rather than being
    // ignored.
    if (object.contains("deadline")) {
        if (!object.value("deadline").isDouble()) return QStringLiteral("the deadline is no number");
        // Fractions are cut toward zero, e.g. 1500.9 becomes 1500.
        deadline = qint64(object.value("deadline").toDouble());
    }
    // A missing or non-string "request" key gives an empty kind, which falls through to the
    // unknown-request reason.
    const QString kind = object.value("request").toString();
    if (kind == kShow) return Request{Request::Kind::Show, {}, deadline};
    if (kind == kStatus) return Request{Request::Kind::Status, {}, deadline};
    if (kind == kExplain) {
        const QJsonValue text = object.value("text");
        if (const auto problem = passageProblemOf(text)) return *problem;
        return Request{Request::Kind::Explain, text.toString(), deadline};
    }
    // Only the first 40 characters of an unknown kind are echoed, so the refusal stays short.
    if (kind != kLookup) return QStringLiteral("unknown request \"%1\"").arg(kind.left(40));
    const QJsonValue term = object.value("term");
    if (const auto problem = termProblemOf(term)) return *problem;
    return Request{Request::Kind::Lookup, term.toString(), deadline};
}

std::variant<Answer, QString> decodeAnswer(const QByteArray& line) {
    const auto parsed = objectOf(line);
    if (const auto* problem = std::get_if<QString>(&parsed)) return *problem;
    const QJsonObject& object = std::get<QJsonObject>(parsed);
    // An answer without a boolean "ok" is refused; every other key of an answer is optional.
    if (!object.value("ok").isBool()) return QStringLiteral("the answer says neither done nor refused");
    Answer answer{object.value("ok").toBool(), object.value("error").toString(), std::nullopt};
    // Only the presence of "find" decides whether there is a state; the other three fields default
    // to false or empty when absent.
    if (object.contains("find")) {
        answer.state = WindowState{object.value("dictionaryInFront").toBool(), object.value("rightToLeft").toBool(),
                                   object.value("find").toString(), object.value("counter").toString()};
    }
    return answer;
}

}  // namespace termora::instance
