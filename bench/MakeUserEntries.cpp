// Writes a generated dictionary file of the user's (GeneratedUserEntries.h)
// for the benchmarks that run whole programs, or with --files the same
// lines each in a file of its own in the folder named.
// Usage: make_user_entries LINES FILE
//        make_user_entries --files LINES FOLDER

#include "common/GeneratedUserEntries.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

int main(int argc, char** argv) {
    const bool files = argc == 4 && std::strcmp(argv[1], "--files") == 0;
    if (argc != 3 && !files) {
        std::fputs("usage: make_user_entries LINES FILE\n       make_user_entries --files LINES FOLDER\n", stderr);
        return 2;
    }
    if (files) {
        termora::bench::writeGeneratedUserFiles(std::atoi(argv[2]), argv[3]);
    } else {
        std::ofstream(argv[2], std::ios::binary) << termora::bench::generatedUserEntries(std::atoi(argv[1]));
    }
    return 0;
}
