/*
 * Turns a file, standard input or bytes at hand into UTF-8 text plus a description of what it was
 * read as. kindOf sorts documents by their first 64 bytes and their name; text kinds are decoded
 * in process by textDocument, old binary Office files are refused, and PDF, Office and HTML are
 * handed on an open descriptor to the separate reader through runReader. Every failure goes
 * through fail, which throws a DocumentError naming the document. explainDocument blanks the
 * markup before the text is explained.
 */
#include "explain/DocumentFile.h"

#include "explain/ReaderProcess.h"
#include "explain/TextDecoding.h"
#include "explain/TextExplanation.h"
#include "platform/FileDescriptor.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace termora::explain {
namespace {

// What a document's first bytes or its name say it is, for the reader.
enum class Kind { Text, Pdf, Office, Html, OldOffice };

// The suffix is given in lower case and compared without regard to the name's ASCII case, so
// "Report.HTML" ends with ".html".
bool nameEndsWith(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        char c = name[name.size() - suffix.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != suffix[i]) return false;
    }
    return true;
}

bool startsLikeHtml(std::string_view head) {
    // A three-byte prefix and leading whitespace are skipped before the tag is looked for.
    if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
    while (!head.empty() &&
           (head.front() == ' ' || head.front() == '\n' || head.front() == '\r' || head.front() == '\t')) {
        head.remove_prefix(1);
    }
    // Fifteen bytes are enough for "<!doctype html", the longer of the two prefixes.
    std::string lowered(head.substr(0, 15));
    for (char& c : lowered) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    return lowered.starts_with("<!doctype html") || lowered.starts_with("<html");
}

Kind kindOf(std::string_view head, std::string_view name) {
    // Byte signatures are checked before the name, so a file named ".html" whose bytes start with
    // "%PDF-" is read as PDF.
    if (head.starts_with("%PDF-")) return Kind::Pdf;
    if (head.starts_with("PK\x03\x04")) return Kind::Office;
    if (head.starts_with("\xD0\xCF\x11\xE0")) return Kind::OldOffice;
    if (nameEndsWith(name, ".html") || nameEndsWith(name, ".htm") || nameEndsWith(name, ".xhtml") ||
        startsLikeHtml(head)) {
        return Kind::Html;
    }
    // Everything unrecognised goes to textDocument, where decodeText refuses what it cannot decode
    // as text.
    return Kind::Text;
}

// Decimal and truncated: 100,000,000 bytes give "100 MB", 1,500,000 give "1 MB".
std::string megabytes(std::size_t bytes) { return std::to_string(bytes / 1000 / 1000) + " MB"; }

// Never returns, so the switch cases in readByReader need no break after it.
[[noreturn]] void fail(const std::string& name, const std::string& reason) {
    throw DocumentError(name + ": " + reason);
}

DocumentText textDocument(std::string_view bytes, const std::string& name) {
    auto decoded = decodeText(bytes);
    // No decoded result is reported as a binary file.
    if (!decoded) fail(name, "is a binary file, not a text or a document Termora reads");
    const MarkupKind markup = markupOfName(name);
    // Indexed by the MarkupKind's value, so this list follows that enum's order; a result reads
    // like "plain text (Windows-1252)".
    static constexpr const char* kNames[] = {"plain text", "Markdown", "reStructuredText", "LaTeX"};
    return DocumentText{std::move(decoded->text), markup,
                        std::string(kNames[static_cast<int>(markup)]) + " (" + decoded->encoding + ")"};
}

// Runs the reader on the document open at fd (at its start).
DocumentText readByReader(Kind kind, int fd, const std::string& name, const std::string& readerProgram,
                          const ReadingLimits& limits) {
    // Anything not PDF or Office is passed as html; only the HTML kind reaches here otherwise.
    const char* format = kind == Kind::Pdf ? "pdf" : kind == Kind::Office ? "office" : "html";
    ReaderOutcome outcome =
        runReader(readerProgram, {"--format", format}, fd, limits.maxBytes, limits.timeout, limits.stopRequested);
    using Ending = ReaderOutcome::Ending;
    switch (outcome.ending) {
        case Ending::Done: break;
        case Ending::Refused: fail(name, outcome.message.empty() ? "cannot be read" : outcome.message);
        case Ending::TooLong:
            // The timeout is shown in whole seconds: 60,000 ms gives "60 s".
            fail(name, "reading it took longer than " +
                           std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limits.timeout).count()) +
                           " s and was stopped");
        case Ending::Stopped: fail(name, "reading it was stopped");
        case Ending::TooMuchText: fail(name, "holds more than " + megabytes(limits.maxBytes) + " of text");
        case Ending::Crashed:
            fail(name, "the document reader failed on it (signal " + std::to_string(outcome.signal) +
                           "); the file may be damaged");
        case Ending::NotStarted:
            fail(name, "the document reader " + readerProgram + " cannot be started: " + outcome.message);
    }
    // Indexed by Kind; the empty name at index 0 belongs to Text, which is never read by the
    // reader.
    static constexpr const char* kNames[] = {"", "PDF", "ODT or DOCX", "HTML"};
    // The reader's output counts as plain text, so no markup is blanked later.
    return DocumentText{std::move(outcome.text), MarkupKind::Plain, kNames[static_cast<int>(kind)]};
}

void refuseOldOffice(const std::string& name) {
    fail(name, "is an encrypted or an old binary Office document, which Termora cannot read");
}

// Bytes at hand in a descriptor of their own for the reader: a file in
// memory that needs no folder.
void fillInMemoryFile(const posixio::FileDescriptor& fd, std::string_view bytes, const std::string& name) {
    // A closed descriptor means memfd_create failed, and errno still holds its reason. After
    // writing, the offset sits at the end, so it is moved back to 0 for the reader.
    if (!fd.isOpen() || posixio::writeAll(fd.get(), bytes) != 0 || ::lseek(fd.get(), 0, SEEK_SET) != 0) {
        fail(name, std::string("cannot be handed to the document reader: ") + std::strerror(errno));
    }
}

}  // namespace

DocumentText documentFromBytes(std::string bytes, const std::string& name, const std::string& readerProgram,
                               const ReadingLimits& limits) {
    // The size limit is checked before anything else is done with the bytes.
    if (bytes.size() > limits.maxBytes) fail(name, "is larger than " + megabytes(limits.maxBytes));
    // substr clamps, so fewer than 64 bytes are fine.
    const Kind kind = kindOf(std::string_view(bytes).substr(0, 64), name);
    if (kind == Kind::Text) return textDocument(bytes, name);
    if (kind == Kind::OldOffice) refuseOldOffice(name);
    const posixio::FileDescriptor fd(::memfd_create("termora-document", MFD_CLOEXEC));
    fillInMemoryFile(fd, bytes, name);
    return readByReader(kind, fd.get(), name, readerProgram, limits);
}

DocumentText readDocument(const std::string& path, const std::string& readerProgram, const ReadingLimits& limits) {
    if (path == "-") {
        std::string bytes;
        // Reads at most maxBytes; a code of EFBIG is reported as too large, any other non-zero
        // code as a read error.
        const int code = posixio::readAll(STDIN_FILENO, limits.maxBytes, bytes);
        if (code == EFBIG) fail("standard input", "is larger than " + megabytes(limits.maxBytes));
        if (code != 0) fail("standard input", std::string("cannot be read: ") + std::strerror(code));
        return documentFromBytes(std::move(bytes), "standard input", readerProgram, limits);
    }
    // O_NONBLOCK keeps open from waiting on a fifo that has no writer; fstat below then refuses
    // such a file anyway.
    posixio::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.isOpen()) fail(path, std::string("cannot be opened: ") + std::strerror(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) fail(path, std::string("cannot be read: ") + std::strerror(errno));
    if (S_ISDIR(info.st_mode)) fail(path, "is a folder");
    if (!S_ISREG(info.st_mode)) fail(path, "is no regular file (a fifo, a device or a socket), so it is not read");
    // The size from fstat refuses an over-large file before any of it is read.
    if (static_cast<std::size_t>(info.st_size) > limits.maxBytes) {
        fail(path, "is larger than " + megabytes(limits.maxBytes));
    }
    char head[64];
    // pread leaves the file offset at 0, so the reader and readAll below both start at the
    // document's first byte.
    const ssize_t got = ::pread(fd.get(), head, sizeof head, 0);
    if (got < 0) fail(path, std::string("cannot be read: ") + std::strerror(errno));
    const Kind kind = kindOf(std::string_view(head, static_cast<std::size_t>(got)), path);
    if (kind == Kind::OldOffice) refuseOldOffice(path);
    if (kind != Kind::Text) return readByReader(kind, fd.get(), path, readerProgram, limits);
    std::string bytes;
    // The limit is enforced again while reading, since the file can grow after fstat.
    const int code = posixio::readAll(fd.get(), limits.maxBytes, bytes);
    if (code == EFBIG) fail(path, "is larger than " + megabytes(limits.maxBytes));
    if (code != 0) fail(path, std::string("cannot be read: ") + std::strerror(code));
    return textDocument(bytes, path);
}

Glossary explainDocument(const DocumentText& document, const MeaningSource& source) {
    // Runs with a progress callback that answers true at every step.
    return *explainDocument(document, source, [](std::size_t, std::size_t) { return true; });
}

std::optional<Glossary> explainDocument(const DocumentText& document, const MeaningSource& source,
                                        const ExplainProgress& progress) {
    // Plain text is explained as it is; other markup is blanked in a copy first.
    if (document.markup == MarkupKind::Plain) return explainText(document.text, source, progress);
    std::string prose = document.text;
    blankMarkup(prose, document.markup);
    return explainText(prose, source, progress);
}

}  // namespace termora::explain
