// The whole "古文转换" path through the real window, offscreen: the text put
// into the source box, the button clicked, the result laid out and painted in
// the result box.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "bench/bench_text.h"
#include "ui/control_text.h"
#include "ui/main_window.h"
#include "ui/window_commands.h"

namespace guwen::bench {
namespace {

void BM_ColumnConversionInWindow(benchmark::State& state) {
    MainWindow window;
    bindWindowCommands(window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("window not shown");
        return;
    }
    const std::string source = chineseText(static_cast<std::size_t>(state.range(0)));
    auto* result = window.form().result;
    for (auto _ : state) {
        writeBoxText(window.form().source, source);
        window.form().convert->click();
        result->repaint();  // lays out and paints the visible part now
        QCoreApplication::processEvents();
        state.PauseTiming();
        writeBoxText(result, {});
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(source.size()));
}
BENCHMARK(BM_ColumnConversionInWindow)
    ->Arg(static_cast<std::int64_t>(64 * kKiB))
    ->Arg(static_cast<std::int64_t>(kMiB))
    ->Arg(static_cast<std::int64_t>(16 * kMiB))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Only the source box: how long the text box itself takes to take in a paste.
void BM_WriteSourceBox(benchmark::State& state) {
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("window not shown");
        return;
    }
    const std::string source = chineseText(static_cast<std::size_t>(state.range(0)));
    auto* box = window.form().source;
    for (auto _ : state) {
        writeBoxText(box, source);
        box->repaint();
        QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(source.size()));
}
BENCHMARK(BM_WriteSourceBox)
    ->Arg(static_cast<std::int64_t>(kMiB))
    ->Arg(static_cast<std::int64_t>(16 * kMiB))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace guwen::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
