// The whole "古文转换" path through the real window, offscreen: the text put
// into the source box, the button clicked, the result laid out and painted in
// the result box. And the picture of a result: planned, drawn and made a PNG.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <stdexcept>
#include <string>

#include "bench/bench_text.h"
#include "layout/picture_layout.h"
#include "ui/control_text.h"
#include "ui/main_window.h"
#include "ui/result_picture.h"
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

// Rows of 510 two-byte characters, the widest line a picture takes: 5 rows
// are a signature's worth, 83 rows the largest picture there is (16,384 x
// 3,882 pixels, just under 64 megapixels).
std::string twoByteCharacters(std::size_t count) {
    const std::string prose = chineseText(count * 4);
    std::string out;
    for (std::size_t i = 0; i + 1 < prose.size() && out.size() < 2 * count;) {
        const bool lead = static_cast<unsigned char>(prose[i]) >= 0x80;
        if (lead) out += prose.substr(i, 2);
        i += lead ? 2 : 1;
    }
    return out;
}

void BM_ResultPicture(benchmark::State& state) {
    std::string text;
    const std::string row = twoByteCharacters(510);
    for (std::int64_t i = 0; i < state.range(0); ++i) text += row + "\r\n";
    std::size_t pngBytesMade = 0;
    for (auto _ : state) {
        const PictureLayout plan = layOutPicture(text, 1);
        const std::optional<QImage> picture = drawPicture(plan, text);
        if (!picture) throw std::logic_error("the bench text gave no picture");
        pngBytesMade = static_cast<std::size_t>(pngBytes(*picture).size());
    }
    state.counters["png_bytes"] = static_cast<double>(pngBytesMade);
}
BENCHMARK(BM_ResultPicture)->Arg(5)->Arg(83)->Unit(benchmark::kMillisecond)->UseRealTime();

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
