#pragma once
// A document's text, from a file, standard input or bytes at hand. Text
// files (plain text, Markdown, reStructuredText, LaTeX) are read here; PDF,
// ODT, DOCX and HTML are read by the document reader, a program of its own
// (termora-read-document, ReaderProcess.h) that holds the heavy libraries
// and is stopped when it takes too long, so that a hostile file can neither
// crash nor hang the program asking. Up to 100 MB; a folder, a fifo, a
// device, a binary, encrypted or damaged file gives a DocumentError that
// names the file and the reason.

#include "explain/Glossary.h"
#include "explain/MarkupText.h"
#include "explain/MeaningSource.h"
#include "explain/TextExplanation.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace termora::explain {

class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ReadingLimits {
    std::size_t maxBytes = std::size_t{100} * 1000 * 1000;  // of the file and of its text
    std::chrono::milliseconds timeout{60'000};              // for the document reader
    // Asked while the document reader runs: true stops it (the user's
    // Cancel), and the reading fails as stopped.
    std::function<bool()> stopRequested;
};

struct DocumentText {
    std::string text;  // UTF-8, as the reader sees it
    MarkupKind markup = MarkupKind::Plain;
    std::string kind;  // what it was read as: "PDF", "plain text (Windows-1252)", ...
};

// The text of the file at path ("-": standard input). readerProgram is the
// document reader's path.
DocumentText readDocument(const std::string& path, const std::string& readerProgram, const ReadingLimits& limits = {});

// The text of a document's bytes (pasted or dropped), named as the reader
// knows it (a file name, for its extension).
DocumentText documentFromBytes(std::string bytes, const std::string& name, const std::string& readerProgram,
                               const ReadingLimits& limits = {});

// The glossary of a document: its markup blanked, then explainText.
Glossary explainDocument(const DocumentText& document, const MeaningSource& source);
// As above, told of its progress (TextExplanation.h): nothing when stopped.
std::optional<Glossary> explainDocument(const DocumentText& document, const MeaningSource& source,
                                        const ExplainProgress& progress);

}  // namespace termora::explain
