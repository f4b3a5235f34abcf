#pragma once
// What a dictionary export writes: the keys in the dictionary's order, each
// with its meanings and where every meaning comes from. Texts are UTF-8.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace termora::exchange {

// The source of a meaning of the built-in dictionary; a meaning of the
// user's names the user's file instead ("New.txt", "dictionaries/team.csv").
inline constexpr std::string_view kBuiltInSource = "built-in";

struct Meaning {
    std::string text;
    std::string source;
    bool operator==(const Meaning&) const = default;
};

struct Entry {
    // As the dictionary lists it, with its case suffix (" [2]") when it has one.
    std::string key;
    std::vector<Meaning> meanings;
    bool operator==(const Entry&) const = default;
};

// What an export says about the dictionary as a whole.
struct DictionaryDescription {
    // One line: what dictd's SHOW DB lists, StarDict's book name.
    std::string shortName;
    // Where the dictionary comes from.
    std::string url;
    // Its sources and licences, lines separated by "\n".
    std::string info;
};

// Throws ExportError when the entry cannot be written in a dictionary
// format: an empty key, or a text with a control character (a tab or a line
// break would end a field) or one that is not UTF-8. The dictionary's own
// rules keep such texts out.
void checkEntry(const Entry& entry);

// Throws ExportError when the short name or the address is not one line of
// UTF-8 text, or the information holds a control character besides its line
// breaks.
void checkDescription(const DictionaryDescription& description);

// The entries an export reads, handed over one at a time in the
// dictionary's key order, so that their owner need not copy them first.
class EntrySource {
public:
    virtual ~EntrySource() = default;
    virtual void forEachEntry(const std::function<void(const Entry&)>& visit) const = 0;
};

// Entries held in a list.
class EntryList : public EntrySource {
public:
    explicit EntryList(std::vector<Entry> entries) : m_entries(std::move(entries)) {}
    void forEachEntry(const std::function<void(const Entry&)>& visit) const override {
        for (const Entry& entry : m_entries) visit(entry);
    }

private:
    std::vector<Entry> m_entries;
};

}  // namespace termora::exchange
