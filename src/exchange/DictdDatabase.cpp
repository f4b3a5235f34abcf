/*
 * Builds a dictd .index and .dict pair. headwordsOf groups keys by their dictd search form, and
 * articleOf lays each group out as labelled, wrapped text. DatabaseWriter appends each article to
 * the dict text and records its offset and length for indexText, which sorts the lines. The
 * reserved 00-database entries are added around the articles, the alphabet last because it is read
 * from every headword.
 */
#include "exchange/DictdDatabase.h"

#include "exchange/ArticleText.h"
#include "exchange/DictdIndex.h"
#include "platform/Utf8.h"
#include "store/KeyRules.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <vector>

namespace termora::exchange {
namespace {

// dictfmt's line width.
constexpr std::size_t kWidth = 72;
// Meanings start three spaces in; shorter labels get extra spaces on their left so all labels end
// in one column.
constexpr std::string_view kMeaningIndent = "   ";

// A spelling of a headword with its meanings.
struct Spelling {
    std::string text;
    std::vector<std::string> meanings;
};

// The headwords in the order of their first keys, each with its spellings.
std::vector<std::vector<Spelling>> headwordsOf(const EntrySource& entries) {
    std::vector<std::vector<Spelling>> headwords;
    // Maps a search form to its slot in headwords; try_emplace keeps the first key's slot, so
    // later keys of the same form join that headword in first-seen order.
    std::unordered_map<std::string, std::size_t> headwordOfForm;
    entries.forEachEntry([&](const Entry& entry) {
        checkEntry(entry);
        const std::string_view spelt = withoutCaseSuffix(entry.key);
        // Keys dictd would read as database metadata are skipped without an error.
        if (dictd::isReservedHeadword(spelt)) return;
        const auto [found, added] = headwordOfForm.try_emplace(dictd::searchForm(spelt), headwords.size());
        if (added) headwords.emplace_back();
        std::vector<Spelling>& spellings = headwords[found->second];
        // Keys whose spelling matches after the suffix is dropped add their meanings to one
        // Spelling, in the order the entries arrive.
        auto spelling = std::find_if(spellings.begin(), spellings.end(),
                                     [&](const Spelling& known) { return known.text == spelt; });
        if (spelling == spellings.end()) spelling = spellings.insert(spellings.end(), Spelling{std::string(spelt), {}});
        for (const Meaning& meaning : entry.meanings) spelling->meanings.push_back(meaning.text);
    });
    return headwords;
}

std::string articleOf(const std::vector<Spelling>& spellings) {
    std::string article;
    for (const Spelling& spelling : spellings) {
        article += spelling.text;
        article += '\n';
        const std::size_t count = spelling.meanings.size();
        // Numbers right-aligned, so that the meanings line up in a terminal.
        const std::size_t labelWidth = meaningLabel(count - 1, count).size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string label = meaningLabel(i, count);
            const std::string indent = std::string(kMeaningIndent) + std::string(labelWidth - label.size(), ' ');
            // Continuation lines are indented by the indent plus the label's length, so wrapped
            // text lines up under the meaning's first character.
            appendWrapped(article, spelling.meanings[i], indent + label, std::string(indent.size() + label.size(), ' '),
                          kWidth);
        }
    }
    return article;
}

// The characters of the search forms, each once, in byte order.
std::string alphabetOf(const std::vector<std::vector<Spelling>>& headwords) {
    std::set<std::string> characters;
    for (const auto& spellings : headwords) {
        // Each headword got its first Spelling when it was created, so front() exists, and all its
        // spellings share this search form.
        const std::string form = dictd::searchForm(spellings.front().text);
        std::size_t pos = 0;
        while (pos < form.size()) {
            const std::size_t start = pos;
            // decode moves pos past one UTF-8 character, so each set member is a whole character
            // rather than a single byte.
            utf8::decode(form, pos);
            characters.insert(form.substr(start, pos - start));
        }
    }
    std::string alphabet;
    for (const std::string& character : characters) alphabet += character;
    return alphabet;
}

class DatabaseWriter {
public:
    void add(std::string headword, std::string_view article) {
        // The offset is the dict size before the append, so articles lie end to end in the order
        // added; the index is sorted later, not here.
        m_index.push_back({std::move(headword), m_dict.size(), article.size()});
        m_dict.append(article);
    }
    DictdDatabase finish() { return {dictd::indexText(m_index), std::move(m_dict)}; }

private:
    std::vector<dictd::IndexEntry> m_index;
    std::string m_dict;
};

}  // namespace

DictdDatabase makeDictdDatabase(const EntrySource& entries, const DictionaryDescription& description) {
    checkDescription(description);
    const auto headwords = headwordsOf(entries);
    DatabaseWriter writer;
    // These two articles hold only a line break; dictd reads them by their headwords.
    writer.add("00-database-utf8", "\n");
    writer.add("00-database-allchars", "\n");
    writer.add("00-database-url", description.url + "\n");
    // The short entry repeats its own headword on the first line, then gives the name on the next,
    // indented by five spaces.
    writer.add("00-database-short", "00-database-short\n     " + description.shortName + "\n");
    writer.add("00-database-info", description.info + "\n");
    for (const auto& spellings : headwords) writer.add(spellings.front().text, articleOf(spellings));
    // Comes after all articles because it needs every headword's search form; its place in the
    // index comes from indexText's sort.
    writer.add("00-database-alphabet", alphabetOf(headwords) + "\n");
    return writer.finish();
}

}  // namespace termora::exchange
