// Integrity of the compiled-in dictionary against its data file.

#include "common/AcronymStore.h"
#include "search/LengthBuckets.h"
#include "store/generated/AcronymCounts.h"
#include "store/KeyRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace termora {
namespace {

// Totals taken from the data file itself: one key per parsed line, meanings summed with
// countMeanings, and per-table counts indexed by the table that bucketOfKey picks for the key.
struct FileCounts {
    int keys = 0;
    int meanings = 0;
    std::array<int, kLetterBucketCount> perTable{};
};

// Reads TERMORA_ACRONYM_DATA line by line. A line that fails to parse is reported and left out of
// every count, so the other checks still run and point at the real cause.
FileCounts countDataFile() {
    std::ifstream in(TERMORA_ACRONYM_DATA, std::ios::binary);
    EXPECT_TRUE(in) << TERMORA_ACRONYM_DATA;
    FileCounts counts;
    std::string line;
    while (std::getline(in, line)) {
        // The file is opened in binary mode, so a CRLF ending leaves a '\r' on the line; dropping
        // it lets files with either line ending parse alike.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto record = parseRecordLine(line);
        EXPECT_TRUE(record) << line;
        if (!record) continue;
        ++counts.keys;
        counts.meanings += countMeanings(record->expansion);
        ++counts.perTable[static_cast<std::size_t>(bucketOfKey(record->key))];
    }
    return counts;
}

// Checks every record where it is stored. Its key must map back to the same table, its stripped
// length must lie between 1 and 19, its meaning text must be followed by a zero byte and must hold
// no plain apostrophe.
TEST(BuiltInData, EveryKeyInItsTableWithAValidLength) {
    const auto& store = AcronymStore::builtIn();
    for (int b = 0; b < kLetterBucketCount; ++b) {
        for (const TSL& record : store.table(b)) {
            EXPECT_EQ(bucketOfKey(record.S), b) << record.S;
            const int length = strippedLength(record.S);
            EXPECT_GE(length, 1) << record.S;
            EXPECT_LE(length, 19) << record.S;
            // Reads the byte just after the view, so the meaning can also be used as a
            // zero-terminated string.
            EXPECT_EQ(record.L.data()[record.L.size()], '\0') << record.S;
            // Apostrophes in meanings are stored as byte 0x02, as "Didn\x02t" below shows, so a
            // plain one must not appear.
            EXPECT_EQ(record.L.find('\''), std::string_view::npos) << record.S;
        }
    }
}

// The key index of a table must have one entry per record. Entry i must point at the very bytes of
// record i's key, not a copy, so a position found in the index is the record's position in the
// table.
TEST(BuiltInData, KeyIndexPositionsAreRecordPositions) {
    const auto& store = AcronymStore::builtIn();
    for (int b = 0; b < kLetterBucketCount; ++b) {
        const auto& index = store.keyIndex(b);
        // ASSERT stops here, because the loop below indexes both arrays with the same i.
        ASSERT_EQ(index.size(), store.table(b).size());
        for (std::size_t i = 0; i < index.size(); ++i) ASSERT_EQ(index[i].data(), store.table(b)[i].S.data());
    }
}

// The record count is checked three ways: the store, the generated constants in data, and the
// file, both in total and per table.
TEST(BuiltInData, CountsAgreeWithTheDataFile) {
    const FileCounts file = countDataFile();
    const auto& store = AcronymStore::builtIn();
    EXPECT_EQ(store.recordCount(), file.keys);
    EXPECT_EQ(data::kAcronymKeyCount, file.keys);
    EXPECT_EQ(data::kAcronymMeaningCount, file.meanings);
    for (int b = 0; b < kLetterBucketCount; ++b) {
        EXPECT_EQ(static_cast<int>(store.table(b).size()), file.perTable[static_cast<std::size_t>(b)]) << b;
        EXPECT_EQ(data::kAcronymTableCounts[static_cast<std::size_t>(b)], file.perTable[static_cast<std::size_t>(b)]);
    }
    // Floors on the totals, so a truncated file that happened to agree with equally truncated
    // tables still fails.
    EXPECT_GE(file.keys, 13000);
    EXPECT_GE(file.meanings, 20000);
}

// The meanings of an expansion: "<1> a <2> b" gives a and b.
std::vector<std::string_view> meaningsOf(std::string_view expansion) {
    // Splits an expansion at " <2> ", " <3> " and so on, in rising order; one without a leading
    // "<1> " is a single meaning. For "<1> a <2> b": rest is "a <2> b", " <2> " is found at 1, so
    // "a" is taken and rest becomes "b". " <3> " is then not found, so "b" is taken and the list
    // returned. A marker out of order stays inside a meaning.
    if (!expansion.starts_with("<1> ")) return {expansion};
    std::vector<std::string_view> meanings;
    std::string_view rest = expansion.substr(4);
    for (int next = 2;; ++next) {
        const std::string marker = " <" + std::to_string(next) + "> ";
        const std::size_t at = rest.find(marker);
        // substr(0, npos) takes the whole rest, so the last meaning is pushed before the return.
        meanings.push_back(rest.substr(0, at));
        if (at == std::string_view::npos) return meanings;
        rest = rest.substr(at + marker.size());
    }
}

// Each listed key must exist, and its meanings must include the given text in full, byte 0x02
// apostrophes included.
TEST(BuiltInData, EntriesOnceLostOrGluedToAnotherAreWhole) {
    const auto& store = AcronymStore::builtIn();
    const std::map<std::string_view, std::string_view> cases = {
        {"C&C", "Command & Control [server]"},
        {"BP;DR", "Behind Paywall; Didn\x02t Read (slang, Usenet, IRC)"},
        {"TL;DR", "Too Long; Didn\x02t Read (slang, Usenet, IRC)"},
        {"100VG", "100 Voice Grade [technology]"},
        {"10GE", "10 GigaBIT Ethernet (ethernet, BIT)"},
        {"BZUE", "Beleglose ZahlscheinUEberweisung (banking)"},
    };
    // ASSERT on the lookup stops the test before a null record would be read.
    for (const auto& [key, meaning] : cases) {
        const TSL* record = store.findKey(key);
        ASSERT_NE(record, nullptr) << key;
        const auto meanings = meaningsOf(record->L);
        EXPECT_NE(std::find(meanings.begin(), meanings.end(), meaning), meanings.end()) << key;
    }
    const auto bp = meaningsOf(store.findKey("BP")->L);
    EXPECT_EQ(bp.front(), "Base Pointer [register] (CPU, Intel, assembler)");
}

// No meaning holds another entry's head line, "KEY MEANING", as happens
// when an entry is glued to the one before it.
TEST(BuiltInData, NoMeaningHoldsAnotherEntry) {
    // First pass: for each key, taken through withoutCaseSuffix, builds its "KEY MEANING" head
    // lines. They are grouped under the key's first blank-separated word, so the second pass only
    // has to look up single words.
    const auto& store = AcronymStore::builtIn();
    std::unordered_map<std::string_view, std::vector<std::string>> headsByFirstWord;
    for (int b = 0; b < kLetterBucketCount; ++b) {
        for (const TSL& record : store.table(b)) {
            const std::string_view key = withoutCaseSuffix(record.S);
            for (const std::string_view meaning : meaningsOf(record.L))
                headsByFirstWord[key.substr(0, key.find(' '))].push_back(std::string(key) + " " + std::string(meaning));
        }
    }
    // Second pass: every word that starts a meaning is looked up. For each head filed under that
    // word, the meaning from that word on must not begin with the head, unless the head is the
    // record's own.
    for (int b = 0; b < kLetterBucketCount; ++b) {
        for (const TSL& record : store.table(b)) {
            const std::string_view key = withoutCaseSuffix(record.S);
            for (const std::string_view meaning : meaningsOf(record.L)) {
                const std::string own = std::string(key) + " " + std::string(meaning);
                // find returns npos on the last word, and min clamps it to the size. Start then
                // moves past the end and the loop stops. Two blanks in a row only look up an empty
                // word.
                for (std::size_t start = 0; start < meaning.size();) {
                    const std::size_t end = std::min(meaning.find(' ', start), meaning.size());
                    const auto heads = headsByFirstWord.find(meaning.substr(start, end - start));
                    if (heads != headsByFirstWord.end()) {
                        for (const std::string& head : heads->second)
                            EXPECT_TRUE(head == own || !meaning.substr(start).starts_with(head)) << record.S << ": " << head;
                    }
                    start = end + 1;
                }
            }
        }
    }
}

// What the converter made of meanings that the sources spell apart (in
// letter case, tags, a plural, signs, blanks or connecting words), of a
// plural key beside its singular and of keys spelt with other signs: each
// meaning once. The converter's own tests hold its rules.
TEST(BuiltInData, MeaningsSpeltApartStandOnce) {
    // Each listed key's meanings must equal the given list exactly, so both a meaning repeated and
    // a change of order fail.
    const auto& store = AcronymStore::builtIn();
    using Meanings = std::vector<std::string_view>;
    const std::map<std::string_view, Meanings> cases = {
        {"FIFO", {"First In First Out (CPU)"}},
        {"GUI", {"Graphical User Interface (UI)"}},
        {"GIGO", {"Garbage In, Garbage Out (humour)"}},
        {"LAN", {"Local Area Network (LAN)"}},
        {"MSG", {"monosodium glutamate", "Master Sergeant"}},
        {"IoT [1]", {"Internet Of Things (Internet)"}},
        {"I/O", {"input/output (programming)", "Idiotic operator (humour)"}},
    };
    for (const auto& [key, meanings] : cases) {
        const TSL* record = store.findKey(key);
        ASSERT_NE(record, nullptr) << key;
        EXPECT_EQ(meaningsOf(record->L), meanings) << key;
    }
    // No plural key "LANs" stands beside "LAN".
    EXPECT_EQ(store.findKey("LANs"), nullptr);
}

// A meaning counts as a German term when it ends in ')' and the text after its last '(' is exactly
// "German" or starts with "German: ". For "X (German)", open is 2 and the tag is substr(3, 10 - 2
// - 2), that is "German".
bool isGermanTerm(std::string_view meaning) {
    const std::size_t open = meaning.rfind('(');
    // The ')' and npos checks come before substr, so the tag's start and length stay in range.
    if (!meaning.ends_with(")") || open == std::string_view::npos) return false;
    const std::string_view tag = meaning.substr(open + 1, meaning.size() - open - 2);
    return tag == "German" || tag.starts_with("German: ");
}

// German terms follow every English meaning of their key; a key that only
// German gives keeps their "(German: ...)" form.
TEST(BuiltInData, GermanTermsFollowTheEnglishMeanings) {
    const auto& store = AcronymStore::builtIn();
    // Once a German term has appeared in a record, german stays true, so every later meaning of
    // that record must be German as well.
    for (int b = 0; b < kLetterBucketCount; ++b) {
        for (const TSL& record : store.table(b)) {
            bool german = false;
            for (const std::string_view meaning : meaningsOf(record.L)) {
                EXPECT_FALSE(german && !isGermanTerm(meaning)) << record.S << ": " << meaning;
                german = german || isGermanTerm(meaning);
            }
        }
    }
    // Spot checks: OK, Mg [1] and mg [2] open with a meaning that is not German, and Fd [3] holds
    // exactly one meaning.
    const auto meanings = meaningsOf(store.findKey("OK")->L);
    EXPECT_FALSE(isGermanTerm(meanings.front())) << meanings.front();
    // A German gloss never leads the spellings of a key that has an English sense.
    EXPECT_EQ(meaningsOf(store.findKey("Mg [1]")->L).front(), "Magnesium (chemical element)");
    EXPECT_EQ(meaningsOf(store.findKey("mg [2]")->L).front(), "milligram");
    EXPECT_EQ(meaningsOf(store.findKey("Fd [3]")->L), std::vector<std::string_view>{"Ferredoxin"});
}

// The sense a reader wants first, for common computing and general
// abbreviations: the order of meanings puts it before the rarer ones.
TEST(BuiltInData, CommonSenseComesFirst) {
    // Each key's first meaning is compared in full, with its tags.
    const auto& store = AcronymStore::builtIn();
    const std::map<std::string_view, std::string_view> cases = {
        {"TCP", "Transmission Control Protocol (ARPANET)"},
        {"UDP", "User Datagram Protocol (Internet, RFC 768)"},
        {"IP", "Internet Protocol [version 4] (RFC 791)"},
        {"API", "Application Programming Interface (programming)"},
        {"HTTP", "HyperText Transfer Protocol (WWW, RFC 2068/2616)"},
        {"URL", "Uniform Resource Locator (WWW, RFC 1738)"},
        {"HTML", "HyperText Markup Language (Internet, WWW, SGML, RFC 1866/1942, HTML)"},
        {"XML", "eXtensible Markup Language (WWW, XML, W3C)"},
        {"CSS", "Cascading Style Sheets (HTML, XML, WWW, JavaScript)"},
        {"DNS", "Domain Name System (Internet, RFC 1034/1035, DNS)"},
        {"CPU", "central processing unit (architecture)"},
        {"GPU", "Graphics Processing Unit"},
        {"RAM", "Random Access Memory (RAM, IC)"},
        {"ROM [1]", "Read Only Memory (ROM)"},
        {"USB", "Universal Serial Bus (Intel, USB)"},
        {"LAN", "Local Area Network (LAN)"},
        {"WAN", "Wide Area Network (networking)"},
        {"VPN", "Virtual Private Network (networking)"},
        {"OS [1]", "Operating System"},
        {"GUI", "Graphical User Interface (UI)"},
        {"CLI", "Command Line Interface (operating system)"},
        {"IDE", "Integrated Development Environment (programming)"},
        {"SQL", "Structured Query Language (ISO 9075, DB, 4GL)"},
        {"PDF", "Portable Document Format (Adobe)"},
        {"FTP", "File Transfer Protocol (Internet, RFC 959)"},
        {"SSH", "Secure SHell (Unix, Shell)"},
        {"SSL", "Secure Socket Layer (Netscape, RSA, WWW, cryptography)"},
        {"ASCII", "American Standard Code for Information Interchange (character)"},
        {"EOF", "End Of File"},
        {"PID", "process ID (operating system)"},
        {"GID", "Group ID"},
        {"TTY", "TeleTYpe"},
        {"LED", "Light-Emitting Diode"},
        {"LCD", "Liquid-Crystal Display (LCD)"},
        {"DVD", "Digital Versatile Disc (storage)"},
        {"CD [1]", "Compact Disk (CD)"},
        {"ISP", "Internet Service Provider (Internet)"},
        {"BIOS", "Basic Input/Output System (operating system)"},
        {"DHCP", "Dynamic Host Configuration Protocol (TCP/IP, IETF, RFC 2131)"},
        {"NFS", "Network File System (Sun, Unix, RFC 1094/1813/3010)"},
        {"POSIX", "Portable Operating System Interface [for Unix]"},
        {"SMTP", "Simple Mail Transfer Protocol (RFC 821, TCP/IP)"},
        {"IMAP", "Internet Message Access Protocol (RFC 2060)"},
        {"POP [1]", "Post Office Protocol (messaging)"},
        {"MIME", "Multipurpose Internet Mail Extensions (RFC 2045/2046/2047/2048/2049, IETF)"},
        {"NAT", "Network Address Translation (networking)"},
        {"ARP", "Address Resolution Protocol (Internet, RFC 826)"},
        {"ICMP", "Internet Control Message Protocol [version 4] (TCP/IP, RFC 792, Internet)"},
        {"IRC", "Internet Relay Chat [protocol] (RFC 1459, Internet)"},
        {"FAQ", "frequently asked question (convention)"},
        {"WWW", "World Wide Web (Internet)"},
        {"LDAP", "Lightweight Directory Access Protocol (RFC 1777, X.500, DS, AD, CORBA)"},
        {"SNMP", "Simple Network Management Protocol (RFC 1157/1902, TCP/IP, IETF)"},
        {"NTP", "Network Time Protocol (Internet, RFC 1119/1305)"},
        {"UTC", "coordinated universal time"},
        {"GMT", "Greenwich Mean Time [+0000] (TZ, UTC, UK)"},
        {"IPC", "Inter-process Communication (programming)"},
        {"RPC", "Remote Procedure Call (Sun, Xerox, OSF, ECMA, RFC 1831)"},
        {"JSON", "JavaScript Object Notation (JavaScript, JSON)"},
        {"SDK", "Software Development Kit (MS, IBM)"},
        {"MMU", "Memory Management Unit (hardware)"},
        {"DMA", "Direct Memory Access (DMA)"},
        {"IRQ", "Interrupt ReQuest"},
        {"RAID", "Redundant Array of Independent Disks (storage)"},
        {"SCSI", "Small Computer System Interface (hardware)"},
        {"SSD", "solid-state drive"},
        {"HDD", "Hard Disk Drive (HDD)"},
        {"MTU", "Maximum Transmission Unit (SLIP, PPP, IP, PPPoE)"},
        {"TTL", "Time To Live (IP)"},
        {"CRC", "Cyclic Redundancy Check[sum]"},
        {"ECC", "Error Correction Code (CD, EDC)"},
        {"GNU", "GNU\x02s Not Unix (recursive!, Unix, GNU, OS)"},
        {"GPL", "[GNU] General Public License"},
        {"FSF", "Free Software Foundation (org., GNU)"},
        {"BSD", "Berkeley Software Distribution (operating system)"},
        {"RFC", "Request For Comment"},
        {"IETF", "Internet Engineering Task Force (org., IAB, Internet, RFC 1603/2418/3233)"},
        {"W3C", "World Wide Web Consortium (WWW, org.)"},
        {"ISO", "International Organization for Standardization (standard)"},
        {"ANSI", "American National Standard Institute (org., USA)"},
        {"IEEE", "Institute of Electrical and Electronic Engineers (org., USA)"},
        {"ACL", "Access Control List (DCE, DFS, NDS, AD)"},
        {"PGP", "Pretty Good Privacy (tool)"},
        {"VM", "Virtual Machine (IBM, OS, IBM 370, ESA, IBM 390)"},
        {"JVM", "Java Virtual Machine (Java)"},
        {"KB [1]", "kilobyte (unit)"},
        {"MB [1]", "MegaByte"},
        {"GB [1]", "GigaByte"},
        {"TB [1]", "terabyte (unit)"},
        {"CGI", "Common Gateway Interface (WWW)"},
        {"WYSIWYG", "What You See Is What You Get (DTP)"},
        {"DRAM", "Dynamic Random Access Memory (RAM, IC)"},
        {"ISDN", "Integrated Services Digital Network (ITU)"},
        {"DSL", "Digital Subscriber Line (DSL)"},
        {"PC [1]", "personal computer (computer)"},
        {"IT", "information technology (business)"},
        {"AI", "Artificial Intelligence"},
        {"fd [1]", "file descriptor"},
        {"USA", "United States of America"},
        {"UK", "United Kingdom"},
        {"UN", "United Nations"},
        {"EU [1]", "European Union"},
        {"NATO", "North Atlantic Treaty Organization"},
        {"FBI", "Federal Bureau of Investigation"},
        {"CIA [1]", "Central Intelligence Agency"},
        {"NASA", "National Aeronautics and Space Administration"},
        {"ASAP", "As Soon As Possible (slang, Usenet, IRC)"},
        {"FYI", "For Your Information (slang, Usenet, IRC)"},
        {"BTW", "By The Way (slang, Usenet, IRC)"},
        {"IMHO", "In My Humble Opinion (slang, Usenet, IRC)"},
        {"LOL", "Laughing Out Loud (slang, Usenet, IRC)"},
        {"AFAIK", "As Far As I Know (slang, Usenet, IRC)"},
        {"DIY", "do-it-yourself"},
        {"CEO", "chief executive officer"},
        {"GDP", "gross domestic product"},
        {"HIV", "Human Immuno-deficiency Virus"},
        {"DNA", "deoxyribonucleic acid"},
        {"UFO [1]", "unidentified flying object"},
        {"TV", "television (hardware)"},
        {"IQ", "intelligence quotient"},
        {"VIP", "very important person"},
        {"PIN", "Personal Identification Number (banking, ICC)"},
        {"GPS", "Global Positioning System (GPS)"},
    };
    for (const auto& [key, first] : cases) {
        const TSL* record = store.findKey(key);
        // EXPECT, not ASSERT, together with the null check below: a missing key is reported and
        // the remaining keys are still checked.
        EXPECT_NE(record, nullptr) << key;
        if (record != nullptr) {
            EXPECT_EQ(meaningsOf(record->L).front(), first) << key;
        }
    }
}

}  // namespace
}  // namespace termora
