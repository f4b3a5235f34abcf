// explain_tool: the explain rules over the built-in dictionary, for their
// evaluation (tests/explain/evaluation/score.py) and for mining a
// documentation's definitions (--format definitions) until termora-lookup
// reads texts itself.
//   explain_tool [--format NAME] FILE|-

#include "common/BuiltInMeanings.h"
#include "explain/DocumentFile.h"
#include "explain/GlossaryFormats.h"
#include "platform/FileDescriptor.h"

#include <string>

#include <unistd.h>

// --format NAME picks the output format, and any other argument is the file; the last one given
// wins. "-" is passed on to readDocument unchanged.
int main(int argc, char** argv) {
    using namespace termora;
    explain::GlossaryFormat format = explain::GlossaryFormat::Text;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // A trailing --format with no name fails this test and is taken as the file name.
        if (argument == "--format" && i + 1 < argc) {
            const auto named = explain::formatNamed(argv[++i]);
            if (!named) {
                posixio::writeAll(STDERR_FILENO, "explain_tool: unknown format " + std::string(argv[i]) + "\n");
                return 2;
            }
            format = *named;
        } else {
            file = argument;
        }
    }
    if (file.empty()) {
        posixio::writeAll(STDERR_FILENO, "usage: explain_tool [--format NAME] FILE|-\n");
        return 2;
    }
    try {
        const explain::DocumentText document = explain::readDocument(file, TERMORA_DOCUMENT_READER);
        const explain::Glossary glossary = explain::explainDocument(document, testing::BuiltInMeanings());
        // Exits 0 only when the whole glossary is written. A write failure gives 2, the same code
        // as usage and reading errors.
        return posixio::writeAll(STDOUT_FILENO, explain::writeGlossary(glossary, format)) == 0 ? 0 : 2;
    } catch (const explain::DocumentError& error) {
        posixio::writeAll(STDERR_FILENO, std::string("explain_tool: ") + error.what() + "\n");
        return 2;
    }
}
