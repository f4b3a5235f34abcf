// A PDF's glossary in the Explain Text page, from Open to the table filled
// (target: a 300-page PDF under 2 s), and the document reader's extraction
// alone, quoted apart. The reader is a process of its own: its processor
// time is reported as reader_cpu_s, beside the wall time and this
// process's own processor time; window_thread_cpu_s is the window's thread
// alone (what the window is busy with, painting included). The PDF is made
// here from the evaluation set's passages by Qt's PDF writer (about 300
// pages), or named on the command line:
// explain_document_bench [BENCHMARK FLAGS] [FILE.pdf].

#include "common/EvaluationPassages.h"
#include "explain/DocumentFile.h"
#include "explainview/ExplainPage.h"
#include "store/AcronymTables.h"
#include "store/DictionarySource.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QtTest>

#include <string>

#include <sys/resource.h>
#include <time.h>

#include <benchmark/benchmark.h>

namespace {

std::string g_pdf;

std::string writtenPdf() {
    const QString path = QDir::temp().filePath(QStringLiteral("passages.pdf"));
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // A manual's density: about 2 kB of text a page.
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Serif"), 14));
    document.setPlainText(
        QString::fromStdString(termora::bench::evaluationPassages(TERMORA_EXPLAIN_PASSAGES, std::size_t{600} * 1000)));
    document.print(&writer);
    return path.toStdString();
}

double secondsOf(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

// Processor time of the children waited for so far: the document readers.
double readerSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
}

// Processor time of the window's thread: what the window waits for.
double windowThreadSeconds() {
    timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + time.tv_nsec / 1e9;
}

void ExtractText(benchmark::State& state) {
    double reader = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const double before = readerSeconds();
        bytes = termora::explain::readDocument(g_pdf, TERMORA_DOCUMENT_READER).text.size();
        reader += readerSeconds() - before;
    }
    state.counters["reader_cpu_s"] = benchmark::Counter(reader, benchmark::Counter::kAvgIterations);
    state.counters["text_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(ExtractText)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(3);

void GlossaryInTheWindow(benchmark::State& state) {
    static const termora::DictionarySource source(termora::DictionaryReader(termora::data::kAcronymEntries));
    termora::explainview::ExplainPage page(source, TERMORA_DOCUMENT_READER);
    page.resize(1000, 700);
    page.show();
    const auto* cancel = page.findChild<QPushButton*>(QStringLiteral("cancelButton"));
    double reader = 0, window = 0;
    for (auto _ : state) {
        const double before = readerSeconds();
        const double windowBefore = windowThreadSeconds();
        page.explainFile(QString::fromStdString(g_pdf));
        if (!QTest::qWaitFor([&] { return !cancel->isEnabled(); }, 120'000)) {
            state.SkipWithError("the glossary did not come within two minutes");
            break;
        }
        reader += readerSeconds() - before;
        window += windowThreadSeconds() - windowBefore;
    }
    state.counters["reader_cpu_s"] = benchmark::Counter(reader, benchmark::Counter::kAvgIterations);
    state.counters["window_thread_cpu_s"] = benchmark::Counter(window, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = page.findChild<QTableView*>(QStringLiteral("glossaryTable"))->model()->rowCount();
}
BENCHMARK(GlossaryInTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_pdf = argc > 1 ? argv[1] : writtenPdf();
    benchmark::AddCustomContext("pdf", g_pdf);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
