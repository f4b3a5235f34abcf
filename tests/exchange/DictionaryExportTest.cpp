// Writing an export into a folder: the files of each format, readable by
// all; a failure names the file and leaves the old export whole.

#include "exchange/DictionaryExport.h"

#include "exchange/DelimitedText.h"
#include "exchange/DictdDatabase.h"
#include "exchange/ExportError.h"
#include "exchange/StardictDictionary.h"

#include "common/ChildProcess.h"
#include "exchange/ExportFixture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <sys/resource.h>
#include <sys/stat.h>

namespace termora::exchange {
namespace {

namespace fs = std::filesystem;
using testing::entry;
using testing::fixtureEntries;

// The info is one line here, unlike the info in the dictd tests.
const DictionaryDescription kDescription{"Fixture glossary", "https://glossary.example/", "Line one"};

// The whole file as bytes. A file that cannot be opened reads as an empty string.
std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// gzread undoes the compression; the loop stops when gzread returns 0 at the end or a negative
// value on an error.
std::string gunzipped(const fs::path& path) {
    std::string text;
    gzFile file = gzopen(path.c_str(), "rb");
    char buffer[4096];
    for (int got; (got = gzread(file, buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(got));
    gzclose(file);
    return text;
}

// Sorted, because directory_iterator gives no set order.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(folder)) names.push_back(file.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Each test gets its own folder under TMPDIR, named after the test and removed with all it holds
// afterwards.
class DictionaryExport : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::path(std::getenv("TMPDIR")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directory(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::vector<std::string> exported(ExportFormat format, const std::vector<Entry>& entries) {
        // Returns the written paths in the order the cases list them.
        return exportDictionary(format, EntryList(entries), kDescription, m_folder, "glossary");
    }

    fs::path m_folder;
};

// A .dz file is compared after gunzip, because the dictd and StarDict structs hold the
// uncompressed text. Mode 0644 makes each file readable by all. The folder is emptied between
// formats.
TEST_F(DictionaryExport, EachFormatWritesItsFilesReadableByAll) {
    const EntryList entries(fixtureEntries());
    const auto dictd = makeDictdDatabase(entries, kDescription);
    const auto stardict = makeStardictDictionary(entries, kDescription);
    const struct {
        ExportFormat format;
        std::vector<std::pair<std::string, std::string>> files;  // name, the text it holds (gzip opened)
    } cases[] = {
        {ExportFormat::dictd, {{"glossary.index", dictd.index}, {"glossary.dict.dz", dictd.dict}}},
        {ExportFormat::stardict,
         {{"glossary.ifo", stardict.ifo},
          {"glossary.idx", stardict.idx},
          {"glossary.dict.dz", stardict.dict},
          {"glossary.syn", stardict.syn}}},
        {ExportFormat::tsv, {{"glossary.tsv", tsvText(entries)}}},
        {ExportFormat::csv, {{"glossary.csv", csvText(entries)}}},
    };
    for (const auto& c : cases) {
        const auto paths = exported(c.format, fixtureEntries());
        ASSERT_EQ(paths.size(), c.files.size());
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const auto& [name, text] = c.files[i];
            EXPECT_EQ(paths[i], (m_folder / name).string());
            EXPECT_EQ(name.ends_with(".dz") ? gunzipped(paths[i]) : contentOf(paths[i]), text) << name;
            struct stat info {};
            ASSERT_EQ(::stat(paths[i].c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0644U) << name;
        }
        fs::remove_all(m_folder);
        fs::create_directory(m_folder);
    }
}

TEST_F(DictionaryExport, SynonymsOfAnEarlierExportGoWhenTheNewOneHasNone) {
    // The fixture yields a .syn file. A lone "ac" entry has no synonyms, so the second export must
    // remove the earlier .syn file.
    exported(ExportFormat::stardict, fixtureEntries());
    ASSERT_TRUE(fs::exists(m_folder / "glossary.syn"));
    exported(ExportFormat::stardict, {entry("ac", {"acre"})});
    EXPECT_EQ(namesIn(m_folder), (std::vector<std::string>{"glossary.dict.dz", "glossary.idx", "glossary.ifo"}));
}

// The cases are a missing folder, a file in place of a folder, and names that are empty, contain a
// slash or are "..". The folder messages end in the system's error text.
TEST_F(DictionaryExport, AFolderOrNameThatCannotHoldTheFilesIsNamed) {
    std::ofstream(m_folder / "file") << "x";
    const std::string folder = m_folder.string();
    const struct {
        std::string folder, name, message;
    } cases[] = {
        {folder + "/missing", "glossary", "Cannot write into \"" + folder + "/missing\": No such file or directory"},
        {folder + "/file", "glossary", "Cannot write into \"" + folder + "/file\": Not a directory"},
        {folder, "", "\"\" cannot name a dictionary's files (it must be a file name without \"/\")"},
        {folder, "a/b", "\"a/b\" cannot name a dictionary's files (it must be a file name without \"/\")"},
        {folder, "..", "\"..\" cannot name a dictionary's files (it must be a file name without \"/\")"},
    };
    for (const auto& c : cases) {
        try {
            exportDictionary(ExportFormat::dictd, EntryList(fixtureEntries()), kDescription, c.folder, c.name);
            ADD_FAILURE() << c.message;
        } catch (const ExportError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST_F(DictionaryExport, AFailedWriteLeavesTheOldExportWhole) {
    exported(ExportFormat::dictd, {entry("OLD", {"the export before"})});
    const std::string oldIndex = contentOf(m_folder / "glossary.index");
    const std::string oldDict = contentOf(m_folder / "glossary.dict.dz");
    // A large export whose index fits a small file size limit and whose
    // compressed articles do not, as a full disk would stop it half way.
    std::mt19937 random(3);
    // 200 random letters per entry compress poorly, so the .dz file outgrows the index.
    std::vector<Entry> large;
    for (int i = 0; i < 200; ++i) {
        std::string noise;
        for (int j = 0; j < 200; ++j) noise += static_cast<char>('a' + random() % 26);
        large.push_back(entry("K" + std::to_string(i), {noise}));
    }
    const std::size_t indexSize = makeDictdDatabase(EntryList(large), kDescription).index.size();
    const std::string message = termora::testing::textFromChild([&] {
        // A limit one byte above the index's size lets the index be written and stops the .dz
        // file. The limit is set inside the lambda given to textFromChild, and the lambda returns
        // the error text.
        const rlimit limit{indexSize + 1, indexSize + 1};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            exported(ExportFormat::dictd, large);
        } catch (const ExportError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    });
    // The old files are unchanged, and the listing shows that no partly written file is left
    // behind.
    EXPECT_EQ(message, "Cannot write \"" + (m_folder / "glossary.dict.dz").string() + "\": File too large");
    EXPECT_EQ(contentOf(m_folder / "glossary.index"), oldIndex);
    EXPECT_EQ(contentOf(m_folder / "glossary.dict.dz"), oldDict);
    EXPECT_EQ(namesIn(m_folder), (std::vector<std::string>{"glossary.dict.dz", "glossary.index"}));
}

TEST_F(DictionaryExport, WhatStandsInPlaceOfAFileIsReplacedNeverWrittenThrough) {
    const fs::path index = m_folder / "glossary.index";
    const fs::path outside = m_folder / "outside.txt";
    std::ofstream(outside) << "not to be touched";
    // A link and a fifo give way to the new file; nothing is written
    // through the link, nothing waits on the fifo.
    fs::create_symlink(outside, index);
    // The link is replaced by a regular file, and the text is not written through to the file it
    // points at.
    exported(ExportFormat::dictd, fixtureEntries());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(index)));
    EXPECT_EQ(contentOf(outside), "not to be touched");
    fs::remove(index);
    // A fifo in place of the index would block a plain open; the export replaces it instead.
    ASSERT_EQ(::mkfifo(index.c_str(), 0600), 0);
    exported(ExportFormat::dictd, fixtureEntries());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(index)));
    // A folder cannot be replaced: the export stops before it renames any file.
    fs::remove(index);
    fs::remove(m_folder / "glossary.dict.dz");
    // A folder in place of the index cannot be replaced. The dict.dz file was removed beforehand,
    // so its absence afterwards shows that nothing was renamed.
    fs::create_directory(index);
    try {
        exported(ExportFormat::dictd, fixtureEntries());
        ADD_FAILURE() << "a folder in place of the index";
    } catch (const ExportError& error) {
        EXPECT_EQ(error.what(), "Cannot write \"" + index.string() + "\": Is a directory");
    }
    EXPECT_EQ(namesIn(m_folder), (std::vector<std::string>{"glossary.index", "outside.txt"}));
}

TEST(ExportFormat, NamedAsTheCommandLineNamesThem) {
    EXPECT_EQ(exportFormatNamed("dictd"), ExportFormat::dictd);
    EXPECT_EQ(exportFormatNamed("stardict"), ExportFormat::stardict);
    EXPECT_EQ(exportFormatNamed("tsv"), ExportFormat::tsv);
    EXPECT_EQ(exportFormatNamed("csv"), ExportFormat::csv);
    // Only the exact lowercase names match; an empty string, another case or an unknown name gives
    // nullopt.
    for (const char* other : {"", "DICTD", "json", "dict"}) EXPECT_EQ(exportFormatNamed(other), std::nullopt) << other;
}

}  // namespace
}  // namespace termora::exchange
