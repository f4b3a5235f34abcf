/*
 * Runs explainText over short texts against a fixed FixtureMeanings source and checks the Glossary
 * it returns. The tests cover which meaning ranks first and the shared words behind it, and a
 * text's own definition beating the dictionary. They also cover a short form defined twice
 * splitting its uses, misses with their nearest keys, heading capitals left out, row order, and a
 * progress callback that can stop the reading.
 */
#include "explain/TextExplanation.h"

#include "common/FixtureMeanings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace termora::explain;
using termora::testing::FixtureMeanings;

namespace {

FixtureMeanings fixture() {
    FixtureMeanings source;
    // Meanings are listed in the dictionary's order, which stays when the text shares nothing with
    // them; the first DAC meaning names MAC, itself a key, for the related-term case.
    source.meanings["DAC"] = {"Discretionary Access Control (Unix, Linux, MAC)", "Digital to Analog Converter (electronics)"};
    source.meanings["IP"] = {"Internet Protocol [version 4] (RFC 791)", "intellectual property (legal)"};
    source.meanings["ATM"] = {"Asynchronous Transfer Mode", "At The Moment (slang)", "Automatic Teller Machine"};
    source.meanings["TCP"] = {"Transmission Control Protocol"};
    source.meanings["PM"] = {"Project Management system", "Power Management (kernel)"};
    source.meanings["OS"] = {"Operating System"};
    source.meanings["FS"] = {"File System"};
    source.meanings["MAC"] = {"Media Access Control"};
    source.suggestions["TPC"] = {"TCP", "TPM"};
    return source;
}

// Returns the nth row (from zero) with that short form, or null. nth-- compares before it
// decrements, so with nth = 1 the first match sees 1 and is skipped and the second sees 0 and is
// returned.
const GlossaryEntry* row(const Glossary& glossary, const std::string& shortForm, std::size_t nth = 0) {
    for (const GlossaryEntry& entry : glossary.entries) {
        if (entry.shortForm == shortForm && nth-- == 0) return &entry;
    }
    return nullptr;
}

std::vector<std::size_t> linesOf(const GlossaryEntry& entry) {
    std::vector<std::size_t> lines;
    for (const Use& use : entry.uses) lines.push_back(use.line);
    return lines;
}

struct RankingCase {
    const char* text;
    const char* shortForm;
    const char* firstMeaning;
    // Expected sharedWords of the top-ranked meaning: plain words lowercased and singular
    // ("electronics" gives "electronic"), a short form such as MAC kept as written.
    std::vector<std::string> why;
};

class RankedByContext : public ::testing::TestWithParam<RankingCase> {};

TEST_P(RankedByContext, PutsTheMeaningTheTextSharesWordsWithFirst) {
    const Glossary glossary = explainText(GetParam().text, fixture());
    const GlossaryEntry* entry = row(glossary, GetParam().shortForm);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->from, MeaningFrom::Dictionary);
    EXPECT_EQ(entry->meaning, GetParam().firstMeaning);
    ASSERT_FALSE(entry->meanings.empty());
    EXPECT_EQ(entry->meanings.front().sharedWords, GetParam().why);
}

// In the PM case "kernel" and "power" are shared only with Power Management, while "system" also
// occurs in other meanings. In "The DAC is a converter." the one shared word leaves the first
// meaning first and reports no words.
INSTANTIATE_TEST_SUITE_P(
    Table, RankedByContext,
    ::testing::Values(
        RankingCase{"The DAC is an analog converter; its electronics are cheap.", "DAC",
                    "Digital to Analog Converter (electronics)", {"analog", "converter", "electronic"}},
        // a plural "s" and a capital: the text's last word is read to its end
        RankingCase{"The DAC is an Analog converter in electronics", "DAC", "Digital to Analog Converter (electronics)",
                    {"analog", "converter", "electronic"}},
        RankingCase{"Patents guard IP: legal costs, legal fights over intellectual property.", "IP",
                    "intellectual property (legal)", {"legal", "intellectual", "property"}},
        // a related term: an abbreviation the meaning names and the text uses
        RankingCase{"DAC differs from MAC.", "DAC", "Discretionary Access Control (Unix, Linux, MAC)", {"MAC"}},
        // nothing shared, or a common word or two: the dictionary's first meaning stays first
        RankingCase{"Each IP is written here.", "IP", "Internet Protocol [version 4] (RFC 791)", {}},
        RankingCase{"The DAC is a converter.", "DAC", "Discretionary Access Control (Unix, Linux, MAC)", {}},
        // the rarer shared word weighs more than words every meaning has
        RankingCase{"The PM of the OS and FS: kernel power, a kernel system.", "PM", "Power Management (kernel)",
                    {"kernel", "power"}}));

// The line-1 definition supplies meaning and origin, and that "(DAC)" counts as the first use; the
// dictionary's two meanings stay in meanings to pick from.
TEST(Glossary, PrefersTheTextsOwnDefinitionAndGivesEveryUse) {
    const Glossary glossary =
        explainText("Files use Discretionary Access Control (DAC).\nDAC is old.\nDAC again.", fixture());
    const GlossaryEntry* dac = row(glossary, "DAC");
    ASSERT_NE(dac, nullptr);
    EXPECT_EQ(dac->from, MeaningFrom::Text);
    EXPECT_EQ(dac->meaning, "Discretionary Access Control");
    EXPECT_EQ(dac->origin, "defined in the text, line 1");
    EXPECT_EQ(linesOf(*dac), (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(dac->meanings.size(), 2u);  // the dictionary's, to pick from
}

TEST(Glossary, KeepsBothDefinitionsOfAShortFormDefinedTwiceEachForTheUsesAfterIt) {
    const Glossary glossary = explainText(
        "ATM here.\nThe Asynchronous Transfer Mode (ATM) is fast.\nATM cells.\n"
        "An Automatic Teller Machine (ATM) pays.\nThe ATM is empty.\nAgain, the Asynchronous Transfer Mode (ATM).",
        fixture());
    const GlossaryEntry* first = row(glossary, "ATM", 0);
    const GlossaryEntry* second = row(glossary, "ATM", 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(row(glossary, "ATM", 2), nullptr);
    EXPECT_EQ(first->meaning, "Asynchronous Transfer Mode");
    EXPECT_EQ(linesOf(*first), (std::vector<std::size_t>{1, 2, 3, 6}));
    EXPECT_EQ(second->meaning, "Automatic Teller Machine");
    EXPECT_EQ(second->definedAtLine, 4u);
    EXPECT_EQ(linesOf(*second), (std::vector<std::size_t>{4, 5}));
}

TEST(Glossary, SaysNotFoundWithTheNearestKeys) {
    const Glossary glossary = explainText("A TPC run.", fixture());
    const GlossaryEntry* tpc = row(glossary, "TPC");
    ASSERT_NE(tpc, nullptr);
    EXPECT_EQ(tpc->from, MeaningFrom::NotFound);
    EXPECT_EQ(tpc->origin, "not found");
    EXPECT_EQ(tpc->suggestions, (std::vector<std::string>{"TCP", "TPM"}));
}

TEST(Glossary, LeavesOutCapitalsOfHeadingsButKeepsShortFormsUsedInProse) {
    const Glossary glossary = explainText("NETWORK SETUP WITH TCP\nThe TCP port.\n", fixture());
    std::vector<std::string> shortForms;
    for (const GlossaryEntry& entry : glossary.entries) shortForms.push_back(entry.shortForm);
    EXPECT_EQ(shortForms, (std::vector<std::string>{"TCP"}));
    EXPECT_EQ(linesOf(glossary.entries.front()), (std::vector<std::size_t>{1, 2}));
}

TEST(Glossary, TellsItsProgressAndStopsWhenAsked) {
    const std::string text = "Files use Discretionary Access Control (DAC). TCP, ATM and kB.";
    std::vector<std::pair<std::size_t, std::size_t>> told;
    // The callback gets (done, total), and returning true lets the reading go on; the result is an
    // optional glossary.
    const auto whole = explainText(text, fixture(), [&](std::size_t done, std::size_t total) {
        told.emplace_back(done, total);
        return true;
    });
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->entries.size(), explainText(text, fixture()).entries.size());
    // Two steps a short form: its meanings asked for, then ranked.
    const std::size_t steps = 2 * whole->entries.size();
    ASSERT_EQ(told.size(), steps + 1);
    for (std::size_t k = 0; k < told.size(); ++k) EXPECT_EQ(told[k], std::make_pair(k, steps));

    // The callback first returns false when done reaches stopAt, so it runs stopAt + 1 times; even
    // stopAt = steps, the last call, yields no glossary.
    for (const std::size_t stopAt : {std::size_t{0}, std::size_t{1}, steps - 1, steps}) {
        std::size_t calls = 0;
        EXPECT_FALSE(explainText(text, fixture(), [&](std::size_t done, std::size_t) {
            ++calls;
            return done < stopAt;
        })) << stopAt;
        EXPECT_EQ(calls, stopAt + 1) << "the reading goes no further once told to stop";
    }
}

TEST(Glossary, ListsShortFormsInTheReadersOrder) {
    const Glossary glossary = explainText("kB, TCP, ATM, IP and ATM.", fixture());
    std::vector<std::string> shortForms;
    for (const GlossaryEntry& entry : glossary.entries) shortForms.push_back(entry.shortForm);
    // Rows are sorted by short form without regard to case, so kB falls between IP and TCP, and
    // ATM used twice gives one row.
    EXPECT_EQ(shortForms, (std::vector<std::string>{"ATM", "IP", "kB", "TCP"}));
}

}  // namespace
