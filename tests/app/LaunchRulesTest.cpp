// The start's rules: the command line, the selected text made a term, and
// the hand-over messages.

#include "app/CommandLine.h"
#include "app/InstanceProtocol.h"
#include "app/SelectionTerm.h"
#include "search/LookupTerm.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>

// Failures show texts as text.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace termora {
namespace {

using Args = std::vector<std::string>;
using launch::CommandLine;

// Each case is run through parseCommandLine. Its options must equal the expected CommandLine, and
// its error text must contain the given words. For example, "-style=fusion" is split into "-style"
// and "fusion" for the toolkit, and "--display" is passed on as "-display".
TEST(CommandLine, ReadsTermsSelectionHelpAndTheToolkitsOptions) {
    // This is a TERM exactly at the length limit. The table accepts it as it stands and rejects it
    // with one more "x" added.
    const std::string longest(kMaxTermLength, 'x');
    using Toolkit = std::vector<std::string>;
    // One row per argument list. Rows under the comment "Usage errors" expect no options at all
    // and words from the message.
    const struct {
        Args args;
        std::optional<CommandLine> expected;  // nothing: a usage error
        // Words the parser's error text must contain, checked with std::string::find.
        const char* error;
    } cases[] = {
        {{}, CommandLine{}, ""},
        {{"ram"}, CommandLine{false, false, "ram", false, {}}, ""},
        {{"teller machine"}, CommandLine{false, false, "teller machine", false, {}}, ""},
        {{"caf\xc3\xa9"}, CommandLine{false, false, "caf\xc3\xa9", false, {}}, ""},
        {{""}, CommandLine{false, false, "", false, {}}, ""},
        {{"-"}, CommandLine{false, false, "-", false, {}}, ""},
        {{"--", "-ram"}, CommandLine{false, false, "-ram", false, {}}, ""},
        {{longest}, CommandLine{false, false, longest, false, {}}, ""},
        {{"--selection"}, CommandLine{false, true, std::nullopt, false, {}}, ""},
        {{"--help"}, CommandLine{true, false, std::nullopt, false, {}}, ""},
        {{"-h", "ram"}, CommandLine{true, false, "ram", false, {}}, ""},
        {{"--version"}, CommandLine{false, false, std::nullopt, true, {}}, ""},
        // The toolkit's options, with their values, go to the toolkit alone.
        {{"-session", "1f2e", "ram"}, CommandLine{false, false, "ram", false, Toolkit{"-session", "1f2e"}}, ""},
        {{"--display", ":1", "--selection"}, CommandLine{false, true, std::nullopt, false, Toolkit{"-display", ":1"}}, ""},
        {{"-style=fusion", "-reverse", "ram"},
         CommandLine{false, false, "ram", false, Toolkit{"-style", "fusion", "-reverse"}}, ""},
        {{"-platform", "offscreen"}, CommandLine{false, false, std::nullopt, false, Toolkit{"-platform", "offscreen"}}, ""},
        {{"-title", "X", "--version"}, CommandLine{false, false, std::nullopt, true, Toolkit{"-title", "X"}}, ""},
        {{"-icon", "x.png", "-name", "n", "ram"},
         CommandLine{false, false, "ram", false, Toolkit{"-icon", "x.png", "-name", "n"}}, ""},
        {{"-stylesheet", "a\xff.qss"}, CommandLine{false, false, std::nullopt, false, Toolkit{"-stylesheet", "a\xff.qss"}}, ""},
        // After "--" nothing is the toolkit's: a TERM spelt as its option stays a TERM.
        {{"--", "-reverse"}, CommandLine{false, false, "-reverse", false, {}}, ""},
        {{"-reverse", "--", "-stylesheet=x.qss"}, CommandLine{false, false, "-stylesheet=x.qss", false, Toolkit{"-reverse"}}, ""},
        // Usage errors.
        {{"--bogus"}, std::nullopt, "unknown option \"--bogus\""},
        {{"-x", "ram"}, std::nullopt, "unknown option \"-x\""},
        {{"--bogus=1"}, std::nullopt, "unknown option \"--bogus=1\""},
        {{"ram", "atm"}, std::nullopt, "more than one TERM given: \"atm\""},
        {{"--selection", "ram"}, std::nullopt, "--selection takes no TERM"},
        {{"-display"}, std::nullopt, "-display needs a value"},
        {{"--reverse=yes"}, std::nullopt, "--reverse takes no value"},
        {{"-title", "--reverse=1", "-y"}, std::nullopt, "unknown option \"-y\""},  // a value is no option
        {{longest + "x"}, std::nullopt, "TERM is longer than 256 characters"},
        {{"a\tb"}, std::nullopt, "TERM holds a control character (U+0009)"},
        {{"ram\xff"}, std::nullopt, "TERM is not valid UTF-8"},
    };
    for (const auto& c : cases) {
        const auto result = launch::parseCommandLine(c.args);
        // Labels a failure with the first argument, or "(none)" for the empty list, so a failing
        // row can be found in the table.
        const std::string shown = c.args.empty() ? "(none)" : c.args.front();
        // Comparing two std::optional values needs operator== on CommandLine. A nullopt row passes
        // only if the parser also gives no options.
        EXPECT_EQ(result.options, c.expected) << shown;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << shown << ": " << result.error;
    }
}

TEST(SelectionTerm, FirstLineTrimmedAtMostAHundredCharacters) {
    // A hundred characters ending in "b", so the kept part is shown to end exactly at the cut.
    const QString hundred = QString(99, QLatin1Char('a')) + QStringLiteral("b");
    // A character outside the Basic Multilingual Plane, held as two QChars (a surrogate pair).
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    const struct {
        QString selected;
        QString term;
    } cases[] = {
        {"RAM", "RAM"},
        {"  RAM \n", "RAM"},
        {"\n\n  RAM\nrandom access memory", "RAM"},
        {"RAM\r\nmemory", "RAM"},
        {QStringLiteral("RAM\u2029memory"), "RAM"},
        {"random\taccess", "random access"},
        {hundred + "cd", hundred},
        {QString(99, QLatin1Char('a')) + " x", QString(99, QLatin1Char('a'))},               // no blank left at the cut
        {QString(99, QLatin1Char('a')) + clef + "z", QString(99, QLatin1Char('a')) + clef},  // a character, not a half
        {"", ""},
        {" \t\n ", ""},
    };
    // In the clef row, 99 "a"s plus the clef make 100 characters but 101 QChars, and the clef is
    // kept. So the term's limit counts characters, not UTF-16 units.
    for (const auto& c : cases) EXPECT_EQ(launch::termFromSelection(c.selected), c.term) << c.selected.toStdString();
}

// isPassage holds for more than one line that is not blank, or for more than three words. "point
// of sale" has three words and is not a passage. "the RAM\tchip  here" has four and is one. Blank
// lines around a single word do not count as lines.
TEST(SelectionTerm, APassageIsMoreThanOneLineOrMoreThanThreeWords) {
    const struct {
        QString selected;
        bool passage;
    } cases[] = {
        {"RAM", false},
        {"  RAM \n", false},
        {"point of sale", false},
        {"the RAM\tchip  here", true},
        {"RAM\nmemory", true},
        {"RAM\r\nmemory", true},
        {QStringLiteral("RAM\u2029memory"), true},
        {"\n\n  RAM\n\n", false},
        {"Files use Discretionary Access Control (DAC).", true},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(launch::isPassage(c.selected), c.passage) << c.selected.toStdString();
}

// passageFromSelection trims only the outside of the passage. The newline between its two
// sentences stays.
TEST(SelectionTerm, APassageIsTrimmedAndCutWithoutHalvingACharacter) {
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    EXPECT_EQ(launch::passageFromSelection("  The TCP port.\nIts DNS name. \n"), "The TCP port.\nIts DNS name.");
    // Plain ASCII ten past the limit is cut to exactly kMaxPassageLength QChars.
    const QString longPassage = QString(launch::kMaxPassageLength + 10, QLatin1Char('a'));
    EXPECT_EQ(launch::passageFromSelection(longPassage).size(), launch::kMaxPassageLength);
    // The cut would fall between the two halves of the clef.
    const QString straddling = QString(launch::kMaxPassageLength - 1, QLatin1Char('a')) + clef + "b";
    // The clef's first half would be unit kMaxPassageLength - 1 and its second half would be unit
    // kMaxPassageLength. Both halves are dropped, leaving kMaxPassageLength - 1 QChars. Unlike a
    // term, the passage's limit is counted in UTF-16 units.
    EXPECT_EQ(launch::passageFromSelection(straddling), QString(launch::kMaxPassageLength - 1, QLatin1Char('a')));
}

using instance::Answer;
using instance::Request;
using instance::WindowState;

// Each request must encode to a single line and decode back to an equal value. This must hold even
// with quotes, backslashes, tabs, CR/LF, U+0007 and a deadline beyond 32 bits inside it.
TEST(InstanceProtocol, MessagesSurviveTheirLine) {
    for (const Request& request : {Request{Request::Kind::Lookup, QStringLiteral("caf\u00e9 \"x\" \\"), {}},
                                   Request{Request::Kind::Lookup, QString(), 1'000'000'000'123},
                                   Request{Request::Kind::Show, {}, {}}, Request{Request::Kind::Status, {}, 0},
                                   Request{Request::Kind::Explain, QStringLiteral("A line\tof TCP.\n\u00e9\r\nMore."), {}},
                                   Request{Request::Kind::Explain, QString(launch::kMaxPassageLength, QChar(0x7)), {}}}) {
        const QByteArray line = instance::encodeRequest(request);
        // The newline ends the message. The count below shows that the newlines inside the text
        // were escaped and not written out.
        ASSERT_TRUE(line.endsWith('\n'));
        EXPECT_EQ(line.count('\n'), 1);
        // decodeRequest is given the line without its newline. std::get throws if it returned an
        // error text instead of a Request.
        EXPECT_EQ(std::get<Request>(instance::decodeRequest(line.chopped(1))), request);
    }
    // Three answers are round-tripped: the default one, a refusal with its reason, and a success
    // whose WindowState holds a newline and a counter text.
    for (const Answer& answer :
         {Answer{}, Answer{false, QStringLiteral("refused"), std::nullopt},
          Answer{true, {}, WindowState{true, true, QStringLiteral("ram\n"), QStringLiteral("[ 1 / 7 ]")}}}) {
        const QByteArray line = instance::encodeAnswer(answer);
        EXPECT_EQ(line.count('\n'), 1);
        EXPECT_EQ(std::get<Answer>(instance::decodeAnswer(line.chopped(1))), answer);
    }
}

TEST(InstanceProtocol, RefusesWhatIsNoSoundRequest) {
    const struct {
        QByteArray line;
        const char* problem;
    } cases[] = {
        {"", "no JSON object"},
        {"lookup ram", "no JSON object"},
        {"[\"lookup\"]", "no JSON object"},
        {"{\"request\":\"lookup\",\"term\":\"ram\"", "no JSON object"},
        {"{\"request\":\"quit\"}", "unknown request \"quit\""},
        {"{\"term\":\"ram\"}", "unknown request \"\""},
        {"{\"request\":\"lookup\"}", "the lookup has no term"},
        {"{\"request\":\"show\",\"deadline\":\"soon\"}", "the deadline is no number"},
        {"{\"request\":\"lookup\",\"term\":5}", "the lookup has no term"},
        {"{\"request\":\"lookup\",\"term\":\"a\\tb\"}", "the term holds a control character (U+0009)"},
        {"{\"request\":\"lookup\",\"term\":\"\\ud800\"}", "the term is not valid UTF-16"},
        {"{\"request\":\"lookup\",\"term\":\"" + QByteArray(300, 'x') + "\"}",
         "the term is longer than 256 characters"},
        {"{\"request\":\"show\",\"pad\":\"" + QByteArray(instance::kMaxMessageBytes, 'x') + "\"}",
         "longer than 1048576 bytes"},
        {"{\"request\":\"explain\"}", "the explain request has no text"},
        {"{\"request\":\"explain\",\"text\":\" \\n \"}", "the explain request has no text"},
        {"{\"request\":\"explain\",\"text\":\"TCP \\ud800\"}", "the text is not valid UTF-16"},
        {"{\"request\":\"explain\",\"text\":\"" + QByteArray(launch::kMaxPassageLength + 1, 'x') + "\"}",
         "the text is longer than 100000 characters"},
    };
    for (const auto& c : cases) {
        const auto decoded = instance::decodeRequest(c.line);
        // Only the first 60 bytes are shown, since some rows are over a megabyte long.
        ASSERT_TRUE(std::holds_alternative<QString>(decoded)) << c.line.left(60).toStdString();
        EXPECT_TRUE(std::get<QString>(decoded).contains(QString::fromUtf8(c.problem)))
            << std::get<QString>(decoded).toStdString();
    }
}

// A request with no deadline never expires. A deadline a minute ahead on the steadyMilliseconds
// clock has not expired, and one a millisecond past it has. The clock is read once, and the
// minute's margin keeps the middle check from turning true while it runs.
TEST(InstanceProtocol, ARequestExpiresAtItsDeadline) {
    const qint64 now = instance::steadyMilliseconds();
    EXPECT_FALSE(instance::hasExpired(Request{Request::Kind::Show, {}, {}}));
    EXPECT_FALSE(instance::hasExpired(Request{Request::Kind::Show, {}, now + 60'000}));
    EXPECT_TRUE(instance::hasExpired(Request{Request::Kind::Show, {}, now - 1}));
}

}  // namespace
}  // namespace termora
