// The DICT servers' answers as a text's meanings: which rows are asked for,
// which take the answers and how, and the servers' meanings ranked for the
// text with their server named.

#include "meanings/ServerMeanings.h"

#include <gtest/gtest.h>

namespace termora {
namespace {

using explain::GlossaryEntry;
using explain::MeaningFrom;
using explain::RankedMeaning;

GlossaryEntry row(std::string shortForm, MeaningFrom from) {
    GlossaryEntry entry;
    entry.shortForm = std::move(shortForm);
    entry.from = from;
    entry.origin = from == MeaningFrom::NotFound ? "not found" : "dictionary";
    if (from == MeaningFrom::NotFound) entry.suggestions = {"ZQX"};
    return entry;
}

TEST(ServerMeanings, OnlyTheShortFormsNotFoundAreAskedEachOnce) {
    explain::Glossary glossary;
    glossary.entries = {row("ATM", MeaningFrom::Dictionary), row("DAC", MeaningFrom::Text),
                        row("DAC", MeaningFrom::Text), row("QQZX", MeaningFrom::NotFound),
                        row("ZQXW", MeaningFrom::NotFound)};
    EXPECT_EQ(missingShortForms(glossary), (std::vector<std::string>{"QQZX", "ZQXW"}));
    EXPECT_EQ(glossaryShortForms(glossary), (std::vector<std::string>{"ATM", "DAC", "QQZX", "ZQXW"}));
}

TEST(ServerMeanings, ARowNotFoundTakesTheServersMeaningsAndNoOtherRowDoes) {
    const std::vector<RankedMeaning> meanings = {{"a team word", "dict://team.example/glossary", {}, 2.0, 0},
                                                 {"another", "dict://other.example", {}, 0.0, 1}};
    const struct {
        GlossaryEntry entry;
        std::string shortForm;
        std::vector<RankedMeaning> meanings;
        bool taken;
    } cases[] = {
        {row("ZQXW", MeaningFrom::NotFound), "ZQXW", meanings, true},
        {row("ZQXW", MeaningFrom::NotFound), "ZQXV", meanings, false},  // another short form's answer
        {row("ZQXW", MeaningFrom::NotFound), "zqxw", meanings, false},  // the rows are by their spelling
        {row("ZQXW", MeaningFrom::NotFound), "ZQXW", {}, false},        // the servers know nothing
        {row("ZQXW", MeaningFrom::Dictionary), "ZQXW", meanings, false},
        {row("ZQXW", MeaningFrom::Text), "ZQXW", meanings, false},
    };
    for (const auto& c : cases) {
        GlossaryEntry entry = c.entry;
        EXPECT_EQ(takeServerMeanings(entry, c.shortForm, c.meanings), c.taken) << c.shortForm;
        EXPECT_EQ(fromServer(entry), c.taken) << c.shortForm;
        if (!c.taken) {
            EXPECT_EQ(entry.origin, c.entry.origin);
            EXPECT_EQ(entry.from, c.entry.from);
            continue;
        }
        EXPECT_EQ(entry.from, MeaningFrom::Dictionary);
        EXPECT_EQ(entry.meaning, "a team word");
        EXPECT_EQ(entry.origin, "dict://team.example/glossary");
        EXPECT_EQ(entry.meanings.size(), 2u);
        EXPECT_TRUE(entry.suggestions.empty());  // no "did you mean" beside a meaning
    }
}

TEST(ServerMeanings, TheServersMeaningsAreRankedForTheTextWithTheirServerNamed) {
    const std::vector<dictclient::RemoteEntry> entries = {
        // Numbered as dictd's articles number several meanings.
        {"ZQXW", "dict://team.example/glossary", {"1. Zesty Quince Xmas Wreath", "2. Zone Queue Exchange Window"}},
        {"zqxw", "dict://other.example:2629", {"Zero Queue eXchange Wire (TCP)"}},
    };
    const struct {
        std::string text;
        std::vector<std::string> shortForms;
        std::vector<std::string> order;
    } cases[] = {
        // Nothing in common with the text: the servers' order.
        {"The ZQXW is here.", {"ZQXW"}, {"Zesty Quince", "Zone Queue", "Zero Queue"}},
        // A meaning sharing the text's words comes first.
        {"The ZQXW: every queue of the exchange, each window, the queue again.",
         {"ZQXW"},
         {"Zone Queue", "Zesty Quince", "Zero Queue"}},
        // A related term of the text weighs most.
        {"The ZQXW over TCP.", {"TCP", "ZQXW"}, {"Zero Queue", "Zesty Quince", "Zone Queue"}},
    };
    for (const auto& c : cases) {
        const std::vector<RankedMeaning> ranked = rankedServerMeanings(entries, "ZQXW", c.text, c.shortForms);
        ASSERT_EQ(ranked.size(), c.order.size()) << c.text;
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            EXPECT_EQ(ranked[i].text.substr(0, c.order[i].size()), c.order[i]) << c.text;
            EXPECT_EQ(ranked[i].origin, ranked[i].text.starts_with("Zero") ? "dict://other.example:2629"
                                                                           : "dict://team.example/glossary");
        }
    }
    EXPECT_TRUE(rankedServerMeanings({}, "ZQXW", "The ZQXW.", {"ZQXW"}).empty());
    // A number that begins no numbered meaning stays.
    const std::vector<RankedMeaning> kept =
        rankedServerMeanings({{"ZQXW", "dict://team.example", {"3.5 inch drive"}}}, "ZQXW", "", {});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].text, "3.5 inch drive");
}

}  // namespace
}  // namespace termora
