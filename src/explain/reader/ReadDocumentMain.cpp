// termora-read-document: the document reader. The document comes on
// standard input, its text goes to standard output in UTF-8; a document it
// cannot read ends it with status 1 and the reason on standard error. It
// runs apart from the program that asked, which stops it when it takes too
// long, so that the heavy libraries and a hostile file stay away from the
// window and from termora-lookup.

#include "explain/reader/DocumentReaders.h"
#include "platform/CommandLineOptions.h"
#include "platform/FileDescriptor.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxBytes = std::size_t{100} * 1000 * 1000;

int refuse(const std::string& reason) {
    termora::posixio::writeAll(STDERR_FILENO, reason + "\n");
    return 1;
}

// A hostile document gets no core file, and a bound on the processor time
// and memory the reader may take even if nobody stops it.
void limitResources() {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const rlimit cpu{300, 300};
    ::setrlimit(RLIMIT_CPU, &cpu);
#if !defined(__SANITIZE_ADDRESS__)
    const rlimit memory{rlim_t{4} << 30, rlim_t{4} << 30};
    ::setrlimit(RLIMIT_AS, &memory);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    using namespace termora::explain::reader;
    limitResources();
    static constexpr termora::options::Option kOptions[] = {{"format", true}};
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = termora::options::parse(args, kOptions);
    const std::string format = parsed.options.empty() ? "" : parsed.options.back().value;
    if (!parsed.error.empty() || !parsed.operands.empty() ||
        (format != "pdf" && format != "office" && format != "html")) {
        return refuse("usage: termora-read-document --format pdf|office|html < DOCUMENT > TEXT");
    }
    std::string document;
    if (const int code = termora::posixio::readAll(STDIN_FILENO, kMaxBytes, document); code != 0) {
        return refuse(code == EFBIG ? "is larger than 100 MB" : std::string("cannot be read: ") + std::strerror(code));
    }
    try {
        const std::string text = format == "pdf"      ? pdfText(document)
                                 : format == "office" ? officeText(document, kMaxBytes)
                                                      : htmlText(document);
        if (const int code = termora::posixio::writeAll(STDOUT_FILENO, text); code != 0) {
            return refuse(std::string("its text cannot be handed over: ") + std::strerror(code));
        }
    } catch (const ReaderRefusal& refusal) {
        return refuse(refusal.what());
    } catch (const std::bad_alloc&) {
        return refuse("needs more memory than the document reader may take");
    }
    return 0;
}
