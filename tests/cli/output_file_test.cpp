// A file the program writes: whole or not at all, named by the bytes given,
// and every failure in the system's own words, with nothing left behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>
#include <string>

#include "cli/output_file.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

using guwen::cli::writeWholeFile;

class OutputFile : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    std::string path(const QString& name) const { return dir_.filePath(name).toStdString(); }

    QByteArray contents(const QString& name) const {
        QFile file(dir_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    // What the folder holds: a failed or finished write leaves no file of
    // its own behind.
    QStringList entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
};

TEST_F(OutputFile, WritesANewFileAndReplacesAnOldOneWhole) {
    EXPECT_EQ(writeWholeFile(path(u"诗.png"_s), "first"), std::nullopt);
    EXPECT_EQ(contents(u"诗.png"_s), "first");
    EXPECT_EQ(writeWholeFile(path(u"诗.png"_s), "second, longer"), std::nullopt);
    EXPECT_EQ(contents(u"诗.png"_s), "second, longer");
    EXPECT_EQ(writeWholeFile(path(u"诗.png"_s), ""), std::nullopt);
    EXPECT_EQ(contents(u"诗.png"_s), "");
    EXPECT_EQ(entries(), QStringList{u"诗.png"_s});
}

TEST_F(OutputFile, RefusesInTheSystemsWordsAndLeavesNothing) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(u"folder"_s));
    const std::optional<std::string> folder = writeWholeFile(path(u"folder"_s), "x");
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(*folder, "Is a directory");

    const std::optional<std::string> missing = writeWholeFile(path(u"missing/a.png"_s), "x");
    ASSERT_TRUE(missing.has_value());
    EXPECT_FALSE(missing->empty());
    EXPECT_EQ(entries(), QStringList{u"folder"_s});
}

#if !defined(_WIN32)
// Names are bytes here: code page 936 names from a shared disk, or bytes
// that are no text at all, name exactly the file they spell, each its own.
TEST_F(OutputFile, NamesTheFileByItsBytes) {
    const std::string folder = dir_.path().toStdString() + "/";
    for (const std::string name : {"\xCE\xC4.png", "\xB0\xD7.png", "a\xFF.png"}) {
        EXPECT_EQ(writeWholeFile(folder + name, name), std::nullopt) << name;
    }
    for (const std::string name : {"\xCE\xC4.png", "\xB0\xD7.png", "a\xFF.png"}) {
        struct stat status {};
        EXPECT_EQ(::stat((folder + name).c_str(), &status), 0) << name;
        EXPECT_EQ(static_cast<std::size_t>(status.st_size), name.size()) << name;
        // Qt cannot name these to remove them with the folder.
        EXPECT_EQ(::unlink((folder + name).c_str()), 0) << name;
    }
    EXPECT_TRUE(entries().isEmpty());
}

// A replaced file keeps its permissions, a new one gets the umask's; a link
// stays a link to the new contents.
TEST_F(OutputFile, KeepsPermissionsAndLinks) {
    const std::string old = path(u"old.png"_s);
    ASSERT_EQ(writeWholeFile(old, "a"), std::nullopt);
    ASSERT_EQ(::chmod(old.c_str(), 0640), 0);
    ASSERT_EQ(writeWholeFile(old, "b"), std::nullopt);
    struct stat status {};
    ASSERT_EQ(::stat(old.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640U);

    const mode_t mask = ::umask(027);
    ASSERT_EQ(writeWholeFile(path(u"new.png"_s), "c"), std::nullopt);
    ::umask(mask);
    ASSERT_EQ(::stat(path(u"new.png"_s).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640U);

    const std::string link = path(u"link.png"_s);
    ASSERT_EQ(::symlink(old.c_str(), link.c_str()), 0);
    ASSERT_EQ(writeWholeFile(link, "through the link"), std::nullopt);
    EXPECT_TRUE(QFileInfo(dir_.filePath(u"link.png"_s)).isSymLink());
    EXPECT_EQ(contents(u"old.png"_s), "through the link");
}

// A device is written, not replaced; a full one says so.
TEST(OutputDevice, SaysWhenTheDiskIsFull) {
    struct stat device {};
    if (::stat("/dev/full", &device) != 0 || !S_ISCHR(device.st_mode))
        GTEST_SKIP() << "/dev/full is not the device here";
    const std::optional<std::string> full = writeWholeFile("/dev/full", "picture");
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(*full, "No space left on device");
    EXPECT_EQ(writeWholeFile("/dev/null", "picture"), std::nullopt);
}
#endif

}  // namespace
