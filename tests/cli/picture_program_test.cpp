// How the program hands a picture over to its drawing and where the picture
// may go, with a stand-in for the drawing: never to a terminal unless a file
// is named, and every failure one message with nothing written.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

#include "cli/layout_program.h"

namespace {

using guwen::cli::PictureMaking;
using guwen::cli::ProgramOutcome;
using guwen::cli::runLayoutProgram;

// Fixture: a two-line poem file in a temporary folder, and a drawing that records what it was
// asked to draw instead of drawing it.
class PictureProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QFile file(dir_.filePath(QStringLiteral("poem.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ab\nc\n");
        // The full path of the poem, passed as the input file argument in every test below.
        poem_ = file.fileName().toStdString();
    }

    // The terminal flag decides whether standard output counts as a terminal; png is what the
    // drawing returns, and std::nullopt stands for a drawing that failed.
    PictureMaking drawing(bool terminal, std::optional<std::string> png = "PNG") {
        PictureMaking pictures;
        pictures.standardOutputIsTerminal = terminal;
        pictures.draw = [this, png](const guwen::PictureLayout& plan, std::string_view text) {
            drawn_.emplace_back(text);
            // Rows come from the plan: its height less one em above and one below, over the row
            // pitch. For "ab\r\nc" this must come to 2, one row per line.
            rows_ = static_cast<int>((plan.height - 2 * plan.em) / plan.rowPitch);
            return png;
        };
        return pictures;
    }

    QTemporaryDir dir_;
    std::string poem_;
    std::vector<std::string> drawn_;
    int rows_ = 0;
};

TEST_F(PictureProgram, DrawsTheTextWithCrLfLines) {
    const ProgramOutcome outcome = runLayoutProgram({"picture", poem_}, drawing(false));
    EXPECT_EQ(outcome.status, 0) << outcome.messages;
    EXPECT_EQ(outcome.output, "PNG");
    EXPECT_FALSE(outcome.outputIsUtf8);
    // The final "\n" is gone and the inner one is widened to "\r\n" before the text reaches the
    // drawing.
    EXPECT_EQ(drawn_, std::vector<std::string>{"ab\r\nc"});
    EXPECT_EQ(rows_, 2);
}

TEST_F(PictureProgram, GoesToATerminalOnlyAsAFile) {
    ProgramOutcome outcome = runLayoutProgram({"picture", poem_}, drawing(true));
    // The refusal comes before any drawing: drawn_ stays empty and nothing is output.
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.output, "");
    EXPECT_NE(outcome.messages.find("not written to a terminal"), std::string::npos);
    EXPECT_TRUE(drawn_.empty());

    // With --output, the outcome carries the file's name and the bytes for it; this test reads no
    // file on disk.
    outcome = runLayoutProgram({"picture", "--output=poem.png", poem_}, drawing(true));
    EXPECT_EQ(outcome.status, 0) << outcome.messages;
    EXPECT_EQ(outcome.outputFile, "poem.png");
    EXPECT_EQ(outcome.output, "PNG");
}

TEST_F(PictureProgram, FailsWithOneMessageAndNoOutput) {
    // A failed drawing gives status 1 and exactly one line, with no partial output.
    ProgramOutcome outcome = runLayoutProgram({"picture", poem_}, drawing(false, std::nullopt));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, "");
    EXPECT_EQ(outcome.messages, "guwen-layout: the picture could not be drawn (out of memory?)\n");

    // Without a drawing (guwen-layout itself hands pictures on).
    outcome = runLayoutProgram({"picture", poem_});
    // With no PictureMaking argument there is nothing to draw with, so the program refuses with
    // status 2.
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.messages, "guwen-layout: this program draws no pictures\n");
}

}  // namespace
