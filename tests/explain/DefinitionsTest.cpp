/*
 * Checks the search for definitions in prose. findShortForms first picks the short forms, and
 * findDefinitions then pairs each one with a long form. The pairing comes from a surrounding
 * pattern (brackets either way, "or", "stands for", "known as", a heading dash) together with the
 * letter rule, which limits how many words back the long form may reach. Near misses check that a
 * pattern alone, without the letters in order, gives nothing. wordWindow and sameLongForm are
 * tested on their own.
 */
#include "explain/Definitions.h"
#include "explain/LetterRule.h"
#include "explain/ShortFormScan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace termora::explain;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The definitions come out in the order findDefinitions returns them, as (short form, long form)
// pairs.
Pairs definitionsOf(const std::string& text) {
    Pairs found;
    for (const Definition& d : findDefinitions(text, findShortForms(text))) found.emplace_back(d.shortForm, d.longForm);
    return found;
}

struct DefinitionCase {
    const char* text;
    Pairs definitions;
};

class DefinitionsInText : public ::testing::TestWithParam<DefinitionCase> {};

TEST_P(DefinitionsInText, AreFoundByTheirPatternAndTheLetterRule) {
    EXPECT_EQ(definitionsOf(GetParam().text), GetParam().definitions) << GetParam().text;
}

// Within the patterns, a plural short form such as ACLs is stored as ACL. A leading "the" and
// anything after a comma are left out of the long form. Digits (P2P) and small letters (kB) are
// allowed in short forms.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DefinitionsInText,
    ::testing::Values(
        DefinitionCase{"Files use Discretionary Access Control (DAC) here.", {{"DAC", "Discretionary Access Control"}}},
        DefinitionCase{"It uses the Hypertext Transfer Protocol [HTTP].", {{"HTTP", "Hypertext Transfer Protocol"}}},
        DefinitionCase{"Each access control list (ACL; see below) and, wrapped over lines, the Domain\nName System (DNS).",
                       {{"ACL", "access control list"}, {"DNS", "Domain Name System"}}},
        DefinitionCase{"Plural: access control lists (ACLs).", {{"ACL", "access control lists"}}},
        DefinitionCase{"DAC (Discretionary Access Control) is old.", {{"DAC", "Discretionary Access Control"}}},
        DefinitionCase{"NFS (the Network File System, v4) works.", {{"NFS", "Network File System"}}},
        DefinitionCase{"BIOS (which stands for Basic Input/Output System) boots.",
                       {{"BIOS", "Basic Input/Output System"}}},
        DefinitionCase{"An ACL, or access control list, grants.", {{"ACL", "access control list"}}},
        DefinitionCase{"TCP stands for Transmission Control Protocol and is reliable.",
                       {{"TCP", "Transmission Control Protocol"}}},
        DefinitionCase{"\"API\" means \"application programming interface\".",
                       {{"API", "application programming interface"}}},
        DefinitionCase{"FHS is short for Filesystem Hierarchy Standard.", {{"FHS", "Filesystem Hierarchy Standard"}}},
        DefinitionCase{"the Debian Free Software Guidelines, known as DFSG, say",
                       {{"DFSG", "Debian Free Software Guidelines"}}},
        DefinitionCase{"a Secure Shell, abbreviated SSH, login", {{"SSH", "Secure Shell"}}},
        DefinitionCase{"## DNS - Domain Name System\nText.", {{"DNS", "Domain Name System"}}},
        DefinitionCase{"* MTA \xE2\x80\x94 Mail Transfer Agent\n", {{"MTA", "Mail Transfer Agent"}}},
        DefinitionCase{"Peer-to-Peer (P2P) and kilobyte (kB).", {{"P2P", "Peer-to-Peer"}, {"kB", "kilobyte"}}},
        DefinitionCase{"Hypertext Transfer Protocol (HTTP) and HyperText Markup Language (HTML)",
                       {{"HTTP", "Hypertext Transfer Protocol"}, {"HTML", "HyperText Markup Language"}}}));

// Every case here must yield no definition at all.
INSTANTIATE_TEST_SUITE_P(
    NearMisses, DefinitionsInText,
    ::testing::Values(
        // the letters are not there in order, the first at a word's start
        DefinitionCase{"Open a datagram (UDP) connection.", {}},
        DefinitionCase{"the scheduling of processes (CPU)", {}},
        DefinitionCase{"TCP (see below) and SSH (see RFC 4251).", {}},
        DefinitionCase{"the transport protocols (TCP, UDP)", {}},
        // the long form would need more words than the window allows
        DefinitionCase{"Internet and various other kinds of very wide area Protocol (IP)", {}},
        // a title line above is no part of the long form
        DefinitionCase{"PSTN Modem\nA point to point (PPP) link", {}},
        // a dash inside a line is no heading's definition
        DefinitionCase{"We use DNS - Domain Name System - here.", {}},
        // the short form is no long form of itself
        DefinitionCase{"the TCP stack (TCP)", {}}));

// Two letters allow 4 words and five allow 10, but ten allow only 15. So past short lengths the
// window grows by less than twice the letter count.
TEST(LetterRule, WindowGrowsWithTheShortForm) {
    EXPECT_EQ(wordWindow(2), 4u);
    EXPECT_EQ(wordWindow(5), 10u);
    EXPECT_EQ(wordWindow(10), 15u);
}

// Long forms match when they differ only in case, runs of blanks, a hyphen for a blank, or a
// plural ending. A different word breaks the match.
TEST(LongForms, AreTheSameAsideFromCaseBlanksHyphensAndPlural) {
    EXPECT_TRUE(sameLongForm("Access Control List", "access  control-lists"));
    EXPECT_FALSE(sameLongForm("Access Control List", "Access Control Lock"));
}

}  // namespace
