/*
 * Checks reading documents through the external reader TERMORA_DOCUMENT_READER. readDocument names
 * each file's kind and encoding, and explainDocument builds the glossary from its prose.
 * Unreadable files, special paths and misbehaving readers are refused with a DocumentError whose
 * message starts with the path. ReadingLimits carries the timeout, the byte limit and a cancel
 * callback that readDocument polls. documentFromBytes reads bytes in memory as if they were a file
 * of the given name.
 */
#include "explain/DocumentFile.h"

#include "common/FixtureMeanings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace termora::explain;
using termora::testing::FixtureMeanings;

namespace {

// The fixture folder comes from the build as a macro.
const std::string kFixtures = TERMORA_EXPLAIN_FIXTURES;

// Entries defined in the text appear as "SF=meaning" and all others as the bare short form, so
// expected sets tell the two apart: "MD=Markdown" versus "FAQ".
std::set<std::string> shortFormsOf(const DocumentText& document) {
    std::set<std::string> found;
    for (const GlossaryEntry& entry : explainDocument(document, FixtureMeanings()).entries) {
        found.insert(entry.from == MeaningFrom::Text ? entry.shortForm + "=" + entry.meaning : entry.shortForm);
    }
    return found;
}

struct FormatCase {
    const char* file;
    const char* kind;
    std::set<std::string> glossary;  // "SF=long form" for the text's definitions
};

class DocumentsRead : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DocumentsRead, GiveTheGlossaryOfTheirProseOnly) {
    const DocumentText document = readDocument(kFixtures + "/" + GetParam().file, TERMORA_DOCUMENT_READER);
    EXPECT_EQ(document.kind, GetParam().kind);
    EXPECT_EQ(shortFormsOf(document), GetParam().glossary) << document.text;
}

// The expected meaning is written as UTF-8 escapes, so the Windows-1252 file must be recoded to
// UTF-8. The literal is split after \xA7 because a hex escape swallows every hex digit that
// follows, and "a" is one.
INSTANTIATE_TEST_SUITE_P(
    Formats, DocumentsRead,
    ::testing::Values(
        FormatCase{"sample.md", "Markdown (UTF-8)", {"FAQ", "MD=Markdown", "SSH=Secure Shell", "UNIX"}},
        FormatCase{"sample.rst", "reStructuredText (UTF-8)",
                   {"NFS=Network File System", "TLS=Transport Layer Security"}},
        FormatCase{"sample.tex", "LaTeX (UTF-8)", {"GPL=General Public License"}},
        FormatCase{"latin1.txt", "plain text (Windows-1252)",
                   {"SNCF=Soci\xC3\xA9t\xC3\xA9 Nationale des Chemins de fer Fran\xC3\xA7" "ais"}},
        FormatCase{"utf16.txt", "plain text (UTF-16LE)", {"UTF=Unicode Transformation Format"}},
        FormatCase{"sample.html", "HTML", {"CSS=Cascading Style Sheets", "HTML=HyperText Markup Language"}},
        FormatCase{"sample.pdf", "PDF", {"PDF=Portable Document Format", "XREF"}},
        FormatCase{"sample.odt", "ODT or DOCX", {"ODF=Open Document Format", "ODT=Open Document Text"}},
        FormatCase{"sample.docx", "ODT or DOCX", {"DOCX", "OOXML=Office Open XML", "XML"}}));

// Returns the DocumentError message, or "read" when reading succeeds, so a case that should be
// refused fails with a readable difference. Other exceptions pass through.
std::string errorReading(const std::string& path, const std::string& reader = TERMORA_DOCUMENT_READER,
                         ReadingLimits limits = {}) {
    try {
        readDocument(path, reader, limits);
    } catch (const DocumentError& error) {
        return error.what();
    }
    return "read";
}

// Only the path is made here; the folder under the temp directory is created, but the file itself
// is not.
std::string scratch(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "documents";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

// Binary mode writes embedded NULs unchanged, and 0700 lets the reader scripts below be run.
std::string writeScratch(const std::string& name, const std::string& bytes, bool executable = false) {
    const std::string path = scratch(name);
    std::ofstream(path, std::ios::binary) << bytes;
    if (executable) ::chmod(path.c_str(), 0700);
    return path;
}

struct RefusalCase {
    const char* file;
    const char* reason;
};

class DocumentsRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DocumentsRefused, NameTheFileAndTheReason) {
    const std::string path = kFixtures + "/" + GetParam().file;
    // Every refusal reads as the path, ": ", then the reason.
    EXPECT_EQ(errorReading(path), path + ": " + GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, DocumentsRefused,
    ::testing::Values(RefusalCase{"encrypted.pdf", "is an encrypted PDF: it needs a password"},
                      RefusalCase{"damaged.pdf", "is a damaged PDF, or no PDF: poppler cannot open it"},
                      RefusalCase{"encrypted.odt", "is an encrypted document: it needs a password"},
                      RefusalCase{"other.zip", "is a ZIP archive, but neither an ODT nor a DOCX document"},
                      RefusalCase{"old.doc", "is an encrypted or an old binary Office document, which Termora "
                                             "cannot read"},
                      RefusalCase{"missing.txt", "cannot be opened: No such file or directory"}));

// The binary file holds NUL bytes. The huge file is one byte over 100,000,000 bytes, so "100 MB"
// means millions, and resize_file makes it without writing its content. A fifo and /dev/zero are
// refused as special files. A folder is refused even under a .md name.
TEST(DocumentsRefused, BinaryHugeFifoAndFolder) {
    const std::string binary = writeScratch("binary.txt", std::string("ELF\0\0\x01\x02", 7) + "rest");
    EXPECT_EQ(errorReading(binary), binary + ": is a binary file, not a text or a document Termora reads");

    const std::string huge = scratch("huge.txt");
    std::filesystem::resize_file(writeScratch("huge.txt", ""), std::size_t{100} * 1000 * 1000 + 1);
    EXPECT_EQ(errorReading(huge), huge + ": is larger than 100 MB");

    const std::string fifo = scratch("fifo.txt");
    // The remaining fifo checks need the fifo, so a failure here ends the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(errorReading(fifo), fifo + ": is no regular file (a fifo, a device or a socket), so it is not read");
    EXPECT_EQ(errorReading("/dev/zero"), "/dev/zero: is no regular file (a fifo, a device or a socket), so it is not read");

    const std::string folder = scratch("folder.md");
    std::filesystem::create_directories(folder);
    EXPECT_EQ(errorReading(folder), folder + ": is a folder");
}

TEST(DocumentsRefused, WhenTheReaderHangsCrashesFloodsOrIsMissing) {
    const std::string pdf = kFixtures + "/sample.pdf";
    ReadingLimits limits;
    limits.timeout = std::chrono::milliseconds(1000);
    const auto started = std::chrono::steady_clock::now();
    // A reader that sleeps for 60 s must be stopped at the 1 s timeout. The 30 s bound proves it
    // was not waited for.
    EXPECT_EQ(errorReading(pdf, writeScratch("hangs", "#!/bin/sh\nexec sleep 60\n", true), limits),
              pdf + ": reading it took longer than 1 s and was stopped");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    // The shell sends itself SIGSEGV, and the message reports signal 11.
    EXPECT_EQ(errorReading(pdf, writeScratch("crashes", "#!/bin/sh\nkill -SEGV $$\n", true)),
              pdf + ": the document reader failed on it (signal 11); the file may be damaged");
    // yes prints forever, so only the 1,000,000-byte limit ends the read.
    limits.maxBytes = 1000 * 1000;
    EXPECT_EQ(errorReading(pdf, writeScratch("floods", "#!/bin/sh\nexec yes NASA\n", true), limits),
              pdf + ": holds more than 1 MB of text");
    // The user's Cancel stops a reader that would go on for a minute.
    limits.timeout = std::chrono::milliseconds(60'000);
    int asked = 0;
    // The callback answers true from its third call on, so the reader is stopped long before the
    // 60 s timeout.
    limits.stopRequested = [&asked] { return ++asked > 2; };
    EXPECT_EQ(errorReading(pdf, writeScratch("slow", "#!/bin/sh\nexec sleep 60\n", true), limits),
              pdf + ": reading it was stopped");
    // Cleared so that the next case fails on the missing reader rather than on a stop.
    limits.stopRequested = {};
    // The message names the reader's path and the system's reason.
    EXPECT_EQ(errorReading(pdf, "/nonexistent/termora-read-document"),
              pdf + ": the document reader /nonexistent/termora-read-document cannot be started: No such file or "
                    "directory");
}

// The name decides the kind: the PDF's bytes read as the PDF file does. In the Markdown, NASA sits
// in a code span and is left out, so only ESA, which has no definition in the text, remains.
TEST(DocumentsFromBytes, AreReadAsTheirFileWouldBe) {
    std::ifstream in(kFixtures + "/sample.pdf", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const DocumentText pasted = documentFromBytes(bytes, "dropped.pdf", TERMORA_DOCUMENT_READER);
    EXPECT_EQ(pasted.kind, "PDF");
    EXPECT_NE(pasted.text.find("Portable Document Format (PDF)"), std::string::npos);
    const DocumentText markdown = documentFromBytes("*[x]* `NASA` and ESA", "notes.md", TERMORA_DOCUMENT_READER);
    EXPECT_EQ(markdown.markup, MarkupKind::Markdown);
    EXPECT_EQ(shortFormsOf(markdown), (std::set<std::string>{"ESA"}));
}

}  // namespace
