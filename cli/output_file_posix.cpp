#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cli/console.h"
#include "cli/output_file.h"

namespace guwen::cli {
namespace {

std::string lastError() { return std::strerror(errno); }

// A device or a pipe cannot be replaced, only written to.
std::optional<std::string> writeInPlace(const std::string& name, std::string_view bytes) {
    const int descriptor = ::open(name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0) return lastError();
    const bool written = writeAllTo(descriptor, bytes);
    const int writeError = errno;
    if (::close(descriptor) != 0 && written) return lastError();
    if (!written) {
        errno = writeError;
        return lastError();
    }
    return std::nullopt;
}

// New files get the usual permissions less the user's umask; a replaced
// file keeps its own.
mode_t permissionsFor(const struct stat* existing) {
    if (existing != nullptr) return existing->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::optional<std::string> writeWholeFile(const std::string& givenName, std::string_view bytes) {
    if (givenName.empty()) return std::string(std::strerror(ENOENT));
    // A link is followed: the file it names is replaced, the link stays.
    std::string name = givenName;
    struct stat link {};
    if (::lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char* target = ::realpath(name.c_str(), nullptr)) {
            name = target;
            std::free(target);  // NOLINT(cppcoreguidelines-no-malloc): realpath's own buffer
        }
    }
    struct stat existing {};
    const bool exists = ::stat(name.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) return std::string(std::strerror(EISDIR));
    if (exists && !S_ISREG(existing.st_mode)) return writeInPlace(name, bytes);

    // A short name of its own in the same folder, so that the rename stays on
    // one file system and a name near the longest allowed still has room.
    const std::size_t slash = name.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
    std::string temporary = folder + ".guwen-layout-XXXXXX";
    std::vector<char> pattern(temporary.begin(), temporary.end());
    pattern.push_back('\0');
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) return lastError();
    temporary.assign(pattern.data());

    const auto fail = [&temporary](int descriptorToClose) {
        const int error = errno;
        if (descriptorToClose >= 0) ::close(descriptorToClose);
        ::unlink(temporary.c_str());
        errno = error;
        return std::optional<std::string>(lastError());
    };
    if (::fchmod(descriptor, permissionsFor(exists ? &existing : nullptr)) != 0 ||
        !writeAllTo(descriptor, bytes) || ::fsync(descriptor) != 0)
        return fail(descriptor);
    if (::close(descriptor) != 0) return fail(-1);
    if (::rename(temporary.c_str(), name.c_str()) != 0) return fail(-1);
    return std::nullopt;
}

}  // namespace guwen::cli
