#pragma once
// The index of a dictd database as dictfmt writes it for a UTF-8 database of
// all characters (its options --utf8 --allchars --index-keep-orig), which
// dictd searches with its default settings: one line per headword,
//   SEARCH FORM <TAB> OFFSET <TAB> LENGTH [<TAB> HEADWORD] <LF>
// with the offset and length of the article in the uncompressed .dict file
// as base-64 numbers, the headword itself only where it differs from its
// search form, the lines in the byte order of their search forms.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace termora::exchange::dictd {

// A number as the index writes it: base-64 digits (A-Z a-z 0-9 + /), the
// most significant first, "A" for 0.
std::string base64Number(std::uint64_t number);

// What dictd compares a query with: the headword's letters lowered as the C
// library's towlower lowers them (for every character Windows-1252 holds),
// blanks trimmed at the ends and each run of them made one. dictd lowers the
// query the same way, so "at&t" and "AT&T" find the headword "AT&T".
std::string searchForm(std::string_view headword);

// True for a headword that dictd reads as an entry about the database
// (00-database-short, 00databaseshort, ...) rather than as a word.
bool isReservedHeadword(std::string_view headword);

struct IndexEntry {
    std::string headword;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

// The index file of the entries: sorted by search form, byte by byte, and
// entries of one search form in their given order (dictfmt sorts with the C
// locale's sort -s on the first column, which is what dictd's binary search
// expects). The special entries (00-database-...) carry no headword column.
std::string indexText(const std::vector<IndexEntry>& entries);

}  // namespace termora::exchange::dictd
