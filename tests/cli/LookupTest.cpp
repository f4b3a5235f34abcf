/*
 * Tests the in-process parts of termora-lookup: argument parsing into LookupOptions, lookUp
 * followed by printHits in each output form, appendJsonText, and OutputBuffer. All printing goes
 * through the helper through, which points an OutputBuffer at a pipe and reads back what arrived,
 * so one expected text can be checked at several buffer capacities. fixtureLines and fixtureAlone
 * build their objects once, as function statics shared by every test. look builds the options and
 * calls lookUp, and printed hands the hits to printHits, so most checks are one look followed by
 * one printed.
 */
#include "cli/JsonText.h"
#include "cli/Lookup.h"
#include "cli/LookupOptions.h"
#include "cli/OutputBuffer.h"
#include "common/FixtureStore.h"

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace termora::cli {
namespace {

using Args = std::vector<std::string>;

// A table of cases: ok says whether parsing must succeed, and the other fields are checked only
// then. It shows that options may follow the term, that "--" makes "--odd" a term, that "-" sets
// termsFromInput even after "--", that "--meth" is taken as --method and that a repeated --json is
// accepted.
TEST(LookupArguments, ParsesOptionsAndRejectsBadOnes) {
    const struct {
        Args args;
        bool ok;
        SearchMethod method;
        bool same;
        int length;
        OutputForm form;
        const char* term;
        bool fromInput;
    } cases[] = {
        {{"ram"}, true, SearchMethod::Exact, true, 0, OutputForm::Lines, "ram", false},
        {{"--method", "related", "sap"}, true, SearchMethod::Related, true, 0, OutputForm::Lines, "sap", false},
        {{"--method", "text", "x"}, true, SearchMethod::ContainingText, true, 0, OutputForm::Lines, "x", false},
        {{"--any-length", "--method", "anagram", "mta"}, true, SearchMethod::Anagram, false, 0, OutputForm::Lines, "mta", false},
        {{"--length", "3", "--keys-only", "mta"}, true, SearchMethod::Exact, true, 3, OutputForm::KeysOnly, "mta", false},
        {{"--count", "x"}, true, SearchMethod::Exact, true, 0, OutputForm::Count, "x", false},
        {{"--json", "--json", "x"}, true, SearchMethod::Exact, true, 0, OutputForm::Json, "x", false},
        {{"--", "--odd"}, true, SearchMethod::Exact, true, 0, OutputForm::Lines, "--odd", false},
        {{"--count", "-"}, true, SearchMethod::Exact, true, 0, OutputForm::Count, "-", true},
        {{"--", "-"}, true, SearchMethod::Exact, true, 0, OutputForm::Lines, "-", true},
        {{"--method=related", "ram"}, true, SearchMethod::Related, true, 0, OutputForm::Lines, "ram", false},
        {{"ram", "--length=3", "--count"}, true, SearchMethod::Exact, true, 3, OutputForm::Count, "ram", false},
        {{"--meth", "text", "x"}, true, SearchMethod::ContainingText, true, 0, OutputForm::Lines, "x", false},
        {{"--no-user=yes", "x"}, false, {}, {}, {}, {}, "", false},
        {{}, false, {}, {}, {}, {}, "", false},
        {{"a", "b"}, false, {}, {}, {}, {}, "", false},
        {{"--method"}, false, {}, {}, {}, {}, "", false},
        {{"--method", "fuzzy", "a"}, false, {}, {}, {}, {}, "", false},
        {{"--length", "20", "a"}, false, {}, {}, {}, {}, "", false},
        {{"--length", "-1", "a"}, false, {}, {}, {}, {}, "", false},
        {{"--length", "3x", "a"}, false, {}, {}, {}, {}, "", false},
        {{"--colour", "a"}, false, {}, {}, {}, {}, "", false},
        {{"--count", "--json", "a"}, false, {}, {}, {}, {}, "", false},
        {{"--keys-only", "--count", "a"}, false, {}, {}, {}, {}, "", false},
    };
    for (const auto& c : cases) {
        const ParseResult result = parseLookupArguments(c.args);
        // The last argument, or "(none)" for the empty case, labels a failure so the case can be
        // found.
        ASSERT_EQ(result.options.has_value(), c.ok) << (c.args.empty() ? "(none)" : c.args.back());
        // For a rejected case only the presence of an error message is checked here; the exact
        // text of one message is checked once, at the end.
        if (!c.ok) {
            EXPECT_FALSE(result.error.empty());
            continue;
        }
        EXPECT_EQ(result.options->method, c.method);
        EXPECT_EQ(result.options->sameLength, c.same);
        EXPECT_EQ(result.options->length, c.length);
        EXPECT_EQ(result.options->form, c.form);
        EXPECT_EQ(result.options->term, c.term);
        EXPECT_EQ(result.options->termsFromInput, c.fromInput);
    }
    // help, version and the userEntries default are not in the table, so they are checked one call
    // each.
    EXPECT_TRUE(parseLookupArguments({"--help"}).options->help);
    EXPECT_TRUE(parseLookupArguments({"--version"}).options->version);
    EXPECT_TRUE(parseLookupArguments({"x"}).options->userEntries);
    EXPECT_FALSE(parseLookupArguments({"--no-user", "x"}).options->userEntries);
    EXPECT_EQ(parseLookupArguments({"--count", "--json", "a"}).error, "choose one of --keys-only, --count and --json");
}

// What went through an output buffer of the given capacity, read back
// through a pipe (large enough for these tests).
std::string through(std::size_t capacity, const std::function<void(OutputBuffer&)>& write) {
    int pipe[2];
    // A failed pipe yields text that matches no expected output, so the test fails instead of
    // writing to a bad descriptor.
    if (::pipe(pipe) != 0) return "(no pipe)";
    OutputBuffer out(pipe[1], capacity);
    write(out);
    // flush reports 0 on success and otherwise an errno value, which KeepsTheFirstFailure shows as
    // ENOSPC.
    EXPECT_EQ(out.flush(), 0);
    ::close(pipe[1]);
    std::string text;
    char buffer[4096];
    // read returns 0 only because the write end was closed first. Since everything is written
    // before anything is read in one thread, the whole output must fit in the pipe.
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(got));
    ::close(pipe[0]);
    return text;
}

// The fixture's lines as termora-lookup prints them.
const ShownLines& fixtureLines() {
    // It is static because shown() hands out a reference into it, which must stay valid for every
    // caller.
    static const ShownLineSet shown(fixture::store().entries());
    return shown.shown();
}

// The fixture alone.
const Dictionary& fixtureAlone() {
    static const Dictionary dictionary(fixture::store().entries());
    return dictionary;
}

// What printHits writes.
std::string printed(OutputForm form, const std::vector<DictionaryHit>& hits, std::size_t capacity = 16 * 1024,
                    const Dictionary& dictionary = fixtureAlone()) {
    // The default capacity of 16 KiB holds these outputs; callers pass small capacities to check
    // that output split over many writes is unchanged.
    return through(capacity, [&](OutputBuffer& out) { printHits(dictionary, fixtureLines(), form, hits, out); });
}

std::vector<DictionaryHit> look(const char* term, SearchMethod method, bool same, int length = 0,
                                const Dictionary& dictionary = fixtureAlone()) {
    LookupOptions options;
    options.method = method;
    options.sameLength = same;
    // 0 applies no length filter, as the 13 hits at full length show against the 4 hits with 2.
    options.length = length;
    return lookUp(dictionary, options, term);
}

TEST(LookupPrint, EveryFormOfTheHitsInKeyOrder) {
    // With sameLength false the anagram search also returns shorter keys such as A and TA: 13 hits
    // in all, sorted with lowercase, suffixed and punctuated keys among the others.
    const auto mta = look("mta", SearchMethod::Anagram, false);
    EXPECT_EQ(printed(OutputForm::KeysOnly, mta), "A\nAM\nAMT\natm [1]\nATM [2]\natm.\nM&A\nMAT\nMTA\nT-M\nTA\nTAM\nTMA\n");
    EXPECT_EQ(printed(OutputForm::Count, mta), "13\n");
    // M&A and T-M pass a length of 2, so the length is not the byte count of the key.
    EXPECT_EQ(printed(OutputForm::KeysOnly, look("mta", SearchMethod::Anagram, false, 2)), "AM\nM&A\nT-M\nTA\n");
    // With no hits, Count still prints "0" but Lines prints nothing.
    EXPECT_EQ(printed(OutputForm::Count, {}), "0\n");
    EXPECT_EQ(printed(OutputForm::Lines, {}), "");

    EXPECT_EQ(printed(OutputForm::Lines, look("damhik", SearchMethod::Related, true)),
              "DAMHIK, IJK\tDon't Ask Me How I Know, I Just Know\n");
    EXPECT_EQ(printed(OutputForm::Lines, look("abl [1]", SearchMethod::Related, true)),
              "AbL [1]\tArbeitsgemeinschaft B\xc3\xa4uerliche Landwirtschaft eV (Germany)\n");
    // Hits apart in key order and next to each other, in pieces of any size.
    const auto ram = look("ram", SearchMethod::Exact, true);
    const std::string ramLines = printed(OutputForm::Lines, ram);
    // The first 32 bytes are the whole RAM line and the start of RAMAC, so the hits come out next
    // to each other with no separator.
    EXPECT_EQ(ramLines.substr(0, 32), "RAM\tRandom Access Memory\nRAMAC\tR");
    // A capacity of 10 is smaller than one line, so lines are split across writes, and the result
    // must still match.
    EXPECT_EQ(printed(OutputForm::Lines, ram, 10), ramLines);
    // A capacity of 1 is the extreme case, with every byte its own piece.
    EXPECT_EQ(printed(OutputForm::Lines, look("a", SearchMethod::Related, true), 1),
              printed(OutputForm::Lines, look("a", SearchMethod::Related, true)));

    EXPECT_EQ(printed(OutputForm::Json, look("asap", SearchMethod::Exact, true)),
              "{\"key\": \"ASAP\", \"meanings\": [\"As Soon As Possible\", \"Army Substance Abuse Program\", "
              "\"Always Say A Prayer\"]}\n");
    // As with "ram", the exact method returns keys that begin with the term, so "dam" finds
    // "DAMHIK, IJK".
    EXPECT_EQ(printed(OutputForm::Json, look("dam", SearchMethod::Exact, true)),
              "{\"key\": \"DAMHIK, IJK\", \"meanings\": [\"Don't Ask Me How I Know, I Just Know\"]}\n");
}

// The user's entries beside the fixture's: a built-in entry with the user's
// meanings once, in its place, and the user's own keys among the others, in
// every form and with the length filter.
TEST(LookupPrint, TheUsersEntriesInTheirPlaces) {
    // "ram" is lowercase yet joins the built-in RAM; "\x02" in ZZQ's meaning is printed as an
    // apostrophe, as in the JsonText cases.
    const std::vector<UserEntry> user = {{"ram", "Rapid Access Mine"}, {"RAMZ", "Random Zoo"},
                                         {"RAMZES", "<1> a <2> b"}, {"ZZQ", "Zed\x02s"}};
    const Dictionary data(fixture::store().entries(), user);
    const auto ram = look("ram", SearchMethod::Exact, true, 0, data);
    // A capacity of 16 forces several writes for these seven keys.
    EXPECT_EQ(printed(OutputForm::KeysOnly, ram, 16, data), "RAM\nRAMAC\nRAMDAC\nRAML\nRAMP\nRAMZ\nRAMZES\n");
    // RAM's two meanings are numbered <1> and <2>, built-in first, while RAMZES's own "<1> a <2>
    // b" is left as it is.
    EXPECT_EQ(printed(OutputForm::Lines, ram, 16, data),
              "RAM\t<1> Random Access Memory <2> Rapid Access Mine\n"
              "RAMAC\tRandom Access Method of Accounting and Control\n"
              "RAMDAC\tRandom Access Memory Digital-to-Analog Converter\n"
              "RAML\tRESTful API Modeling Language\nRAMP\tRamp Up\nRAMZ\tRandom Zoo\nRAMZES\t<1> a <2> b\n");
    EXPECT_EQ(printed(OutputForm::Count, ram, 16, data), "7\n");
    // A length of 4 keeps RAML, RAMP and RAMZ and drops RAM and the longer keys.
    EXPECT_EQ(printed(OutputForm::KeysOnly, look("ram", SearchMethod::Exact, true, 4, data), 16, data),
              "RAML\nRAMP\nRAMZ\n");
    // The phrase matches only the user's meaning, yet the hit shows both of RAM's meanings as
    // separate JSON strings.
    EXPECT_EQ(printed(OutputForm::Json, look("access mine", SearchMethod::ContainingText, true, 0, data), 16, data),
              "{\"key\": \"RAM\", \"meanings\": [\"Random Access Memory\", \"Rapid Access Mine\"]}\n");
    EXPECT_EQ(printed(OutputForm::Lines, look("zqz", SearchMethod::Anagram, true, 0, data), 16, data), "ZZQ\tZed's\n");
    EXPECT_EQ(printed(OutputForm::KeysOnly, look("zz", SearchMethod::Related, true, 0, data), 16, data), "ZZQ\n");
}

TEST(JsonText, ValidForAnyBytes) {
    const struct {
        std::string bytes;
        const char* json;
    } cases[] = {
        {"plain text, long enough for whole words", "plain text, long enough for whole words"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"C:\\dir", "C:\\\\dir"},
        {"Don\x02t", "Don't"},
        {"tab\there, line\nend, cr\r, bell\a, esc\x1b, del\x7f", "tab\\there, line\\nend, cr\\r, bell\\u0007, esc\\u001b, del\\u007f"},
        {std::string("nul\0!", 5), "nul\\u0000!"},
        {"\x80 \x85 \x81 \x9d \xe9\xc9", "\xe2\x82\xac \xe2\x80\xa6 \\u0081 \\u009d \xc3\xa9\xc3\x89"},
        {"1234567\"1234567\\12345678\x01", "1234567\\\"1234567\\\\12345678\\u0001"},  // at the edges of eight
        {"", ""},
    };
    for (const auto& c : cases) {
        // The leading "[" checks that appendJsonText appends to the string instead of replacing
        // it.
        std::string out = "[";
        appendJsonText(out, c.bytes);
        EXPECT_EQ(out, std::string("[") + c.json) << c.bytes;
    }
}

TEST(OutputBuffer, WritesEverythingInOrder) {
    // It is static, like words below, so the text passed to appendLasting outlives the buffer
    // until through has flushed it.
    static const std::string lasting = "LASTING";
    EXPECT_EQ(through(8, [](OutputBuffer& out) {
                  out.append("abc");
                  out.appendLasting(lasting);
                  out.append("defgh");         // fills the buffer
                  out.append("0123456789ab");  // larger than the buffer: written at once
                  // An empty lasting piece adds nothing and must not disturb the order.
                  out.appendLasting("");
                  out.append("x");
              }),
              "abcLASTINGdefgh0123456789abx");
    // More pieces than one gathering write takes.
    static const std::vector<std::string> words = [] {
        std::vector<std::string> w;
        for (int i = 0; i < 3000; ++i) w.push_back(std::to_string(i) + ",");
        return w;
    }();
    // The expected text is each number, then its comma, then ";", 3000 times.
    std::string all;
    for (const std::string& word : words) all += word + ";";
    EXPECT_EQ(through(64, [](OutputBuffer& out) {
                  for (const std::string& word : words) {
                      out.appendLasting(word);
                      out.append(";");
                  }
              }),
              all);
}

TEST(OutputBuffer, KeepsTheFirstFailure) {
    // On Linux every write to /dev/full fails with ENOSPC.
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    // A capacity of 4 makes the six bytes of "abcdef" larger than the buffer.
    OutputBuffer failing(full, 4);
    failing.append("abcdef");
    failing.appendLasting("more");
    EXPECT_EQ(failing.flush(), ENOSPC);
    // After a failure, more data and a second flush still report the first error.
    failing.append("again");
    EXPECT_EQ(failing.flush(), ENOSPC);
    ::close(full);
}

}  // namespace
}  // namespace termora::cli
