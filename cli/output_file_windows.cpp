/*
 * Writes a file whole or not at all on Windows. The UTF-8 name is widened, and the bytes go to a
 * fresh file created beside the target. They are flushed, and only then is that file moved over
 * the target, replacing it. Any failure after the temporary file exists deletes it and reports
 * Windows' own words for the error.
 */
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/output_file.h"
#include "cli/windows_text.h"

namespace guwen::cli {
namespace {

// WriteFile takes a DWORD count, so each call asks for at most 1 GiB; a 3 GiB buffer needs at
// least three calls.
constexpr std::size_t kMostPerCall = std::size_t{1} << 30;

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto count = static_cast<DWORD>(std::min(bytes.size(), kMostPerCall));
        if (!WriteFile(file, bytes.data(), count, &written, nullptr)) return false;
        // A short write is not an error: the rest goes out on the next pass.
        bytes.remove_prefix(written);
    }
    return true;
}

// A name of its own in the same folder, so that the move stays on one
// volume; a new one is tried while the name is taken.
HANDLE createBeside(const std::wstring& name, std::wstring& temporary) {
    const std::size_t slash = name.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? L"" : name.substr(0, slash + 1);
    // Names start from the tick count mixed with the process id, and each attempt adds one, so up
    // to 100 consecutive numbers are tried.
    const unsigned long seed = GetTickCount() ^ (GetCurrentProcessId() << 16U);
    for (unsigned long attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + L".guwen-layout-" + std::to_wstring(seed + attempt) + L".tmp";
        HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        // Any failure other than a taken name ends the search at once, leaving GetLastError set
        // for the caller.
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

std::optional<std::string> writeWholeFile(const std::string& name, std::string_view bytes) {
    const std::wstring wide = wideFromUtf8(name);
    // An empty wide name, from an empty name or a failed conversion, is reported as a path not
    // found.
    if (wide.empty()) return systemErrorText(ERROR_PATH_NOT_FOUND);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::strerror(EISDIR);  // as the C runtime says it, for input files too

    std::wstring temporary;
    HANDLE file = createBeside(wide, temporary);
    if (file == INVALID_HANDLE_VALUE) return systemErrorText(GetLastError());
    // The flush comes before the move, so the target name points at bytes already on disk.
    const bool written = writeAll(file, bytes) && FlushFileBuffers(file);
    DWORD error = written ? ERROR_SUCCESS : GetLastError();
    // A failed close counts only when the write succeeded, so the first error is the one reported.
    if (!CloseHandle(file) && written) error = GetLastError();
    if (error == ERROR_SUCCESS && !MoveFileExW(temporary.c_str(), wide.c_str(),
                                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error == ERROR_SUCCESS) return std::nullopt;
    // Every failure path ends here and removes the temporary file; on success the move has already
    // taken it.
    DeleteFileW(temporary.c_str());
    return systemErrorText(error);
}

}  // namespace guwen::cli
