// guwen-picture: draws "guwen-layout picture". It is the command-line
// program with Qt Gui added for the font and the PNG, so guwen-layout
// itself starts without Qt; guwen-layout hands it its command line.

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/console.h"
#include "cli/layout_program.h"
#include "cli/output_file.h"
#include "cli/program_exit.h"
#include "ui/result_picture.h"

namespace {

std::optional<std::string> drawPng(const guwen::PictureLayout& plan, std::string_view text) {
    const std::optional<QImage> picture = drawPicture(plan, text);
    if (!picture) return std::nullopt;
    const QByteArray png = pngBytes(*picture);
    if (png.isEmpty()) return std::nullopt;
    return png.toStdString();
}

// Standard error is the program's own: one line of its own for each problem.
// Qt's notes for developers (no XDG_RUNTIME_DIR, a font directory) would
// read as problems there; only its fatal messages get through.
void keepQtNotesOut(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtFatalMsg)
        guwen::cli::writeStandardError("guwen-layout: " + message.toStdString() + "\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    guwen::cli::useBinaryStandardStreams();
    const std::vector<std::string> args = guwen::cli::commandLineArguments(argc, argv);

    // The font and the drawing need a Qt Gui platform, but no display: the
    // offscreen one, whatever the environment asks for. Qt also gets none
    // of the arguments, which are the command line's, not Qt's.
    qInstallMessageHandler(keepQtNotesOut);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const QGuiApplication application(qtArgc, qtArgv);

    guwen::cli::PictureMaking pictures;
    pictures.draw = drawPng;
    pictures.standardOutputIsTerminal = guwen::cli::standardOutputIsTerminal();
    guwen::cli::ProgramOutcome outcome = guwen::cli::runLayoutProgram(args, pictures);
    if (outcome.status == guwen::cli::kExitResult && !outcome.outputFile.empty()) {
        // The file is named as the command line named it, by its bytes here
        // and by its wide name on Windows, as input files are opened.
        const std::optional<std::string> error =
            guwen::cli::writeWholeFile(outcome.outputFile, outcome.output);
        if (error) {
            outcome = {
                guwen::cli::kExitUsage,
                {},
                true,
                outcome.messages + "guwen-layout: " + outcome.outputFile + ": " + *error + "\n",
                {}};
        } else {
            outcome.output.clear();
        }
    }
    return guwen::cli::finishProgram(outcome);
}
