// The input as the program reads it: files one after another up to a limit
// on their total size, with a small limit standing in for the real one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cli/input_files.h"

namespace {

struct LimitCase {
    const char* name;
    std::vector<std::size_t> fileSizes;
    std::uint64_t limit;
    bool tooLarge;
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class InputLimit : public ::testing::TestWithParam<LimitCase> {
  protected:
    std::vector<std::string> writeFiles(const std::vector<std::size_t>& sizes) {
        std::vector<std::string> names;
        for (std::size_t size : sizes) {
            const QString name = dir_.filePath(QString::number(names.size()));
            QFile file(name);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(std::string(size, 'a').c_str(), static_cast<qint64>(size));
            names.push_back(name.toStdString());
        }
        return names;
    }

    QTemporaryDir dir_;
};

TEST_P(InputLimit, StopsOnlyAboveTheLimit) {
    const LimitCase& c = GetParam();
    const guwen::cli::ReadResult read =
        guwen::cli::readInputFiles(writeFiles(c.fileSizes), c.limit);
    EXPECT_FALSE(read.error.has_value()) << *read.error;
    EXPECT_EQ(read.tooLarge, c.tooLarge);
    if (c.tooLarge) return;
    ASSERT_EQ(read.files.size(), c.fileSizes.size());
    for (std::size_t i = 0; i < c.fileSizes.size(); ++i)
        EXPECT_EQ(read.files[i].bytes, std::string(c.fileSizes[i], 'a'));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, InputLimit,
    ::testing::Values(LimitCase{"one_file_at_the_limit", {10}, 10, false},
                      LimitCase{"one_file_a_byte_over", {11}, 10, true},
                      LimitCase{"files_together_at_the_limit", {4, 6}, 10, false},
                      LimitCase{"files_together_a_byte_over", {4, 7}, 10, true},
                      LimitCase{"a_later_file_over_alone", {0, 3, 20}, 10, true},
                      LimitCase{"empty_files", {0, 0}, 10, false},
                      // Larger than one read's chunk, so the file is read in
                      // several: the limit still counts every byte.
                      LimitCase{"chunks_of_a_large_file", {(3U << 20U) + 5}, 3U << 20U, true},
                      LimitCase{"large_file_under_the_limit", {3U << 20U}, 3U << 20U, false}));

}  // namespace
