/*
 * Builds a reproducible user dictionary text from a fixed-seed generator and writes it either as
 * one file or as one file per line under a dictionaries folder. generatedUserEntries alone makes
 * the text; the writers only copy or split it, so each writer given the same line count yields the
 * same entries.
 */
#include "common/GeneratedUserEntries.h"

#include "platform/UserDataFolder.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string_view>

namespace termora::bench {
namespace {

// UTF-8: "r\xc3\xa9" is an accented syllable.
constexpr std::array<std::string_view, 25> kSyllables = {"ab", "co", "de", "fi", "ga", "ho", "in", "ju", "ka",
                                                         "lo", "me", "ne", "or", "pa", "qui", "ra", "so", "ti",
                                                         "un", "ve", "wa", "xe", "yo", "ze", "r\xc3\xa9"};

// The Windows-1252 form of the generated UTF-8 text.
std::string windows1252(std::string text) {
    // Swaps each two-byte UTF-8 form of the accented syllable for its single Windows-1252 byte;
    // the search restarts from the beginning and still ends, because each replacement shortens the
    // text by one byte.
    for (std::size_t at; (at = text.find("\xc3\xa9")) != std::string::npos;) text.replace(at, 2, "\xe9");
    return text;
}

}  // namespace

std::string generatedUserEntries(int lines) {
    // The fixed seed makes every run give the same text, since the standard fixes mt19937's
    // sequence.
    std::mt19937 random(16);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto word = [&] {
        std::string w;
        for (int s = 1 + below(3); s > 0; --s) w += kSyllables[static_cast<std::size_t>(below(kSyllables.size()))];
        // Every syllable begins with an ASCII lower-case letter, so this capitalisation never
        // touches the accented bytes.
        w[0] = static_cast<char>(w[0] - 'a' + 'A');
        return w;
    };
    std::string text;
    for (int line = 0; line < lines; ++line) {
        std::string key;
        // Keys have 2 to 8 characters; each is a digit with a chance of 1 in 8, otherwise an
        // upper-case letter.
        for (int c = 2 + below(7); c > 0; --c) key += below(8) == 0 ? char('0' + below(10)) : char('A' + below(26));
        std::string expansion;
        // One meaning three times in four, else 2 or 3, numbered: two meanings give "<1> words <2>
        // words".
        const int meanings = below(4) == 0 ? 2 + below(2) : 1;
        for (int m = 1; m <= meanings; ++m) {
            if (meanings > 1) expansion += (m > 1 ? " <" : "<") + std::to_string(m) + "> ";
            for (int w = 2 + below(5); w > 0; --w) expansion += word() + (w > 1 ? " " : "");
        }
        if (line % 10 == 9) {
            text += "(S:'" + key + "';L:'" + windows1252(expansion) + "'),\r\n";
        } else {
            text += key + "\t" + expansion + "\n";
        }
    }
    return text;
}

void writeGeneratedUserFiles(int lines, const std::string& dictionaries) {
    std::filesystem::create_directories(dictionaries);
    const std::string text = generatedUserEntries(lines);
    std::size_t start = 0;
    for (int line = 0; line < lines; ++line) {
        // Every generated line ends in '\n', record lines included, so find does not return npos
        // while line is below lines.
        const std::size_t end = text.find('\n', start) + 1;
        char name[32];
        // Zero-padded seven-digit names keep the files in line order when sorted by name.
        std::snprintf(name, sizeof name, "/g%07d.tsv", line);
        std::ofstream(dictionaries + name, std::ios::binary) << std::string_view(text).substr(start, end - start);
        start = end;
    }
}

std::string writeGeneratedUserFiles(int lines) {
    const std::string folder = paths::userDataFolder();
    writeGeneratedUserFiles(lines, folder + "dictionaries");
    return folder;
}

std::string writeGeneratedUserEntries(int lines) {
    const std::string folder = paths::userDataFolder();
    std::filesystem::create_directories(folder + "dictionaries");
    std::ofstream(folder + "dictionaries/generated.tsv", std::ios::binary) << generatedUserEntries(lines);
    return folder;
}

}  // namespace termora::bench
