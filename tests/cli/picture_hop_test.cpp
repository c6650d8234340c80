// guwen-layout hands "picture" to guwen-picture from its own folder. What
// the second program gets and how it ended reach the user unchanged: every
// argument exactly, its exit status (on Windows a crash's code too, named),
// and the real reason when it cannot be started.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

#if defined(_WIN32)
const QString kSuffix = u".exe"_s;
#else
const QString kSuffix;
#endif

struct HopRun {
    std::int64_t status = -1;
    std::string error;
};

HopRun runIn(const QString& program, const QStringList& args, const std::string& input = "白日\n") {
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted(10000)) return {};
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) return {};
    // Windows' exit codes are 32-bit unsigned; QProcess gives them as int.
    return {static_cast<std::uint32_t>(process.exitCode()),
            process.readAllStandardError().toStdString()};
}

// A copy of guwen-layout alone in a folder, with whatever stands beside it
// as guwen-picture.
class PictureHop : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        layout_ = dir_.filePath(u"guwen-layout"_s + kSuffix);
        ASSERT_TRUE(QFile::copy(QStringLiteral(GUWEN_LAYOUT_PROGRAM), layout_));
    }

    void placeFakePicture() const {
        ASSERT_TRUE(QFile::copy(QStringLiteral(GUWEN_FAKE_PICTURE_PROGRAM), picturePath()));
    }

    QString picturePath() const { return dir_.filePath(u"guwen-picture"_s + kSuffix); }

    QTemporaryDir dir_;
    QString layout_;
};

TEST_F(PictureHop, PassesTheStatusOn) {
    placeFakePicture();
    const HopRun run = runIn(layout_, {u"picture"_s, u"3"_s});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.error, "");
}

TEST_F(PictureHop, SaysWhyTheProgramCannotStart) {
    HopRun run = runIn(layout_, {u"picture"_s});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.error.find("guwen-layout: picture: cannot start guwen-picture: "), 0U)
        << run.error;

    // Not a program at all: the system's reason, not a guess at one.
    QFile text(picturePath());
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a program\n");
    text.close();
    ASSERT_TRUE(text.setPermissions(text.permissions() | QFile::ExeOwner));
    const HopRun notProgram = runIn(layout_, {u"picture"_s});
    EXPECT_EQ(notProgram.status, 2);
    EXPECT_EQ(notProgram.error.find("guwen-layout: picture: cannot start guwen-picture: "), 0U)
        << notProgram.error;
    EXPECT_NE(notProgram.error, run.error);
    EXPECT_EQ(notProgram.error.find("Permission denied"), std::string::npos) << notProgram.error;
}

#if defined(_WIN32)
struct CrashCase {
    const char* name;
    std::uint32_t status;
    const char* words;
};

void PrintTo(const CrashCase& c, std::ostream* out) { *out << c.name; }

class PictureHopCrash : public PictureHop, public ::testing::WithParamInterface<CrashCase> {};

// A crash's code is passed on as it is, and named.
TEST_P(PictureHopCrash, IsACrashWithItsCode) {
    const CrashCase& c = GetParam();
    placeFakePicture();
    const HopRun run = runIn(layout_, {u"picture"_s, QString::number(c.status)});
    EXPECT_EQ(run.status, c.status);
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(c.status));
    EXPECT_EQ(run.error, std::string("guwen-layout: picture: guwen-picture crashed: ") + c.words +
                             " (" + code + ")\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Codes, PictureHopCrash,
    ::testing::Values(CrashCase{"access_violation", 0xC0000005U, "access violation"},
                      CrashCase{"fail_fast", 0xC0000409U, "stopped at once (fail-fast)"},
                      CrashCase{"ctrl_c", 0xC000013AU, "stopped by Ctrl+C"},
                      CrashCase{"missing_dll", 0xC0000135U, "a DLL it needs was not found"},
                      CrashCase{"other", 0xC0001234U, "exception"}),
    [](const ::testing::TestParamInfo<CrashCase>& row) { return std::string(row.param.name); });
#endif

}  // namespace
