// Windows' side of the program's edge. The C runtime opens the standard
// streams in text mode, which turns LF into CR LF on the way out, drops CR
// and stops at Ctrl+Z on the way in: a filter must switch that off. The
// narrow command line is in the ANSI code page, which cannot hold most
// Chinese file names, so the wide one is read instead.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>

#include "cli/console.h"
#include "cli/windows_text.h"

namespace guwen::cli {
namespace {

// The C runtime and the console count in int and DWORD; larger buffers go
// in pieces.
constexpr std::size_t kMostPerCall = std::size_t{1} << 30;

// The console window itself, or none when the stream goes to a pipe or a file.
HANDLE consoleOf(DWORD stream) {
    HANDLE handle = GetStdHandle(stream);
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode))
        return nullptr;
    return handle;
}

// A console shows UTF-8 bytes in its own code page (936 on a Chinese
// Windows), as nonsense; given UTF-16 it shows the characters.
bool writeToConsole(HANDLE console, std::string_view utf8) {
    const std::wstring wide = wideFromUtf8(utf8);
    std::wstring_view rest = wide;
    while (!rest.empty()) {
        DWORD written = 0;
        const auto count = static_cast<DWORD>(std::min(rest.size(), kMostPerCall));
        if (!WriteConsoleW(console, rest.data(), count, &written, nullptr) || written == 0) {
            errno = EIO;
            return false;
        }
        rest.remove_prefix(written);
    }
    return true;
}

// One argument as CommandLineToArgvW (and the C runtime) will read it back:
// in quotes, with a backslash doubled where a quote follows it.
std::wstring quotedArgument(std::wstring_view argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t unit : argument) {
        if (unit == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(unit == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += unit;
    }
    quoted.append(2 * backslashes, L'\\');
    quoted += L'"';
    return quoted;
}

std::wstring ownFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

}  // namespace

std::vector<std::string> commandLineArguments(int argc, char* argv[]) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return {argv + 1, argv + argc};
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) args.push_back(utf8FromWide(wide[i]));
    LocalFree(wide);
    return args;
}

void useBinaryStandardStreams() {
    for (const int descriptor : {0, 1, 2}) _setmode(descriptor, _O_BINARY);
}

int openForReading(const std::string& name) {
    const std::wstring wide = wideFromUtf8(name);
    const int descriptor = _wopen(wide.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    // Windows refuses to open a folder as a file, and says only "Permission
    // denied"; say what it is, as elsewhere.
    if (descriptor < 0) {
        const DWORD attributes = GetFileAttributesW(wide.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            errno = EISDIR;
    }
    return descriptor;
}

bool writeAllTo(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = static_cast<unsigned>(std::min(bytes.size(), kMostPerCall));
        const int written = _write(descriptor, bytes.data(), count);
        if (written < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void closeFile(int descriptor) { _close(descriptor); }

std::int64_t readBytes(int descriptor, char* into, std::size_t count) {
    return _read(descriptor, into, static_cast<unsigned>(std::min(count, kMostPerCall)));
}

bool writeStandardOutput(std::string_view bytes, bool utf8Text) {
    if (utf8Text) {
        if (HANDLE console = consoleOf(STD_OUTPUT_HANDLE)) return writeToConsole(console, bytes);
    }
    return writeAllTo(1, bytes);
}

// Messages come with LF alone; to a file or a pipe they go with Windows'
// own line break, as the text-mode stream would have written them.
void writeStandardError(std::string_view utf8) {
    if (HANDLE console = consoleOf(STD_ERROR_HANDLE)) {
        writeToConsole(console, utf8);
        return;
    }
    std::string lines;
    lines.reserve(utf8.size() + utf8.size() / 16);
    for (const char byte : utf8) {
        if (byte == '\n') lines += '\r';
        lines += byte;
    }
    writeAllTo(2, lines);
}

bool platformLineBreakIsCrLf() { return true; }

bool standardOutputIsTerminal() { return consoleOf(STD_OUTPUT_HANDLE) != nullptr; }

// The exception codes a crashed program most often ends with, in words.
std::string crashName(std::uint32_t status) {
    switch (status) {
        case 0xC0000005U:
            return "access violation";
        case 0xC0000017U:
            return "out of memory";
        case 0xC000001DU:
            return "illegal instruction";
        case 0xC0000094U:
            return "integer division by zero";
        case 0xC00000FDU:
            return "stack overflow";
        case 0xC0000135U:
            return "a DLL it needs was not found";
        case 0xC0000139U:
            return "an entry point of a DLL was not found";
        case 0xC0000142U:
            return "a DLL failed to start";
        case 0xC000013AU:
            return "stopped by Ctrl+C";
        case 0xC0000374U:
            return "heap corruption";
        case 0xC0000409U:
            return "stopped at once (fail-fast)";
        default:
            return "exception";
    }
}

// Windows cannot replace a process with another: the program runs as a child
// on the same standard handles, and its exit status is passed on, a crash's
// code too.
SiblingProgramEnd runSiblingProgram(const std::string& name, const std::vector<std::string>& args) {
    const std::wstring program = ownFolder() + wideFromUtf8(name) + L".exe";
    std::wstring commandLine = quotedArgument(program);
    for (const std::string& arg : args) commandLine += L' ' + quotedArgument(wideFromUtf8(arg));

    STARTUPINFOW startup{};
    startup.cb = static_cast<DWORD>(sizeof startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    HANDLE* const streams[] = {&startup.hStdInput, &startup.hStdOutput, &startup.hStdError};
    const DWORD names[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    for (int i = 0; i < 3; ++i) {
        *streams[i] = GetStdHandle(names[i]);
        // Only inheritable handles reach the child; a console's may refuse
        // the flag and are passed on regardless.
        SetHandleInformation(*streams[i], HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    }
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &process)) {
        return {std::nullopt, systemErrorText(GetLastError())};
    }
    CloseHandle(process.hThread);
    DWORD status = 0;
    const bool ended = WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
                       GetExitCodeProcess(process.hProcess, &status);
    const DWORD error = GetLastError();
    CloseHandle(process.hProcess);
    if (!ended) return {std::nullopt, systemErrorText(error)};
    // Error codes of the system (severity 3) are crashes, not a status the
    // program chose.
    const bool crashed = (status & 0xC0000000U) == 0xC0000000U;
    return {status, crashed ? crashName(status) : std::string()};
}

}  // namespace guwen::cli
