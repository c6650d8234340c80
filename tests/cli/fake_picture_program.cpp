// Stands in for guwen-picture beside a copy of guwen-layout: ends at once
// with the status its second argument names (the first is "picture", as
// guwen-layout hands its command line on). On Windows the status may be one
// the system gives a crashed program, 0xC0000005 and the like.
#include <cstdlib>

#if defined(_WIN32)
#include <windows.h>
#endif

int main(int argc, char* argv[]) {
    const unsigned long status = argc > 2 ? std::strtoul(argv[2], nullptr, 0) : 0;
#if defined(_WIN32)
    // Ended from outside, as the system ends a program that crashed.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
#endif
    return static_cast<int>(status);
}
