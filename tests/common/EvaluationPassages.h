#pragma once
// The benchmarks' text: the explain evaluation set's passages of Debian's
// documentation, in the order of their file names, repeated to at least
// the size wanted.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace termora::bench {

inline std::string evaluationPassages(const std::filesystem::path& folder, std::size_t bytes) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry);
    std::sort(files.begin(), files.end());
    std::string passages;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        passages.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        passages += "\n\n";
    }
    std::string text;
    while (text.size() < bytes) text += passages;
    return text;
}

}  // namespace termora::bench
