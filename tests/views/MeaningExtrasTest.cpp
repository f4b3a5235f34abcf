// The note and the web address the expansion view finds in a meaning.

#include "views/MeaningExtras.h"

#include <gtest/gtest.h>

#include <ostream>

namespace termora {

// GoogleTest finds these PrintTo overloads by argument-dependent lookup in termora, so failed
// comparisons print a range as start+length and a link with its address.
void PrintTo(const TextRange& range, std::ostream* out) { *out << range.start << "+" << range.length; }
void PrintTo(const LinkRange& link, std::ostream* out) {
    *out << link.range.start << "+" << link.range.length << " " << link.address.toStdString();
}

namespace {

// The texts of the ranges, to read the table.
QStringList textsOf(const QString& text, const QList<TextRange>& ranges) {
    QStringList texts;
    for (const TextRange& range : ranges) texts << text.mid(range.start, range.length);
    return texts;
}

// In these rows, notes begin after an em dash and end before an address, a line break or the next
// marker. Hyphens and en dashes start no note, and file, mailto and javascript addresses are no
// links.
TEST(MeaningExtras, NotesAndWebAddresses) {
    const struct {
        const char* what;
        QString text;
        QStringList notes;
        QStringList links;
    } cases[] = {
        {"all of them", u"Automated Teller [banking] \u2014 Cash, any hour <https://example.org/atm>"_qs,
         {"Cash, any hour"}, {"https://example.org/atm"}},
        {"a note alone", u"x \u2014 it's <b>bold</b>"_qs, {"it's <b>bold</b>"}, {}},
        {"an address alone", "z <http://u.example>", {}, {"http://u.example"}},
        {"arranged: notes end at the line", u"<1> a \u2014 one\n<2> b \u2014 two\n<https://b.example>"_qs,
         {"one", "two"}, {"https://b.example"}},
        {"on one line: a note ends at the next marker", u"<1> a \u2014 one <2> b"_qs, {"one"}, {}},
        {"no other scheme is a link", "f <file:///etc/passwd> <mailto:a@b> <javascript:x>", {}, {}},
        {"an address with a blank or never closed is none", "a <https://x y> b <https://z", {}, {}},
        {"a plain dash is no note", "a - b \u2013 c", {}, {}},
    };
    for (const auto& c : cases) {
        const MeaningExtras found = findMeaningExtras(c.text);
        // The case name is streamed into each failure, since one test walks every row.
        EXPECT_EQ(textsOf(c.text, found.notes), c.notes) << c.what;
        QStringList links;
        for (const LinkRange& link : found.links) {
            links << link.address;
            // Each link's range must cover exactly its address, the angle brackets left out.
            EXPECT_EQ(c.text.mid(link.range.start, link.range.length), link.address) << c.what;
        }
        EXPECT_EQ(links, c.links) << c.what;
    }
}

}  // namespace
}  // namespace termora
