# Cross-compiles for 64-bit Windows with MinGW-w64 (posix threads, which
# std::thread and Qt need). GUWEN_WINDOWS_SDK names the prefix holding the
# Windows Qt and libjpeg that scripts/windows-sdk.sh builds.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT GUWEN_WINDOWS_SDK AND DEFINED ENV{GUWEN_WINDOWS_SDK})
  set(GUWEN_WINDOWS_SDK "$ENV{GUWEN_WINDOWS_SDK}")
endif()
# try_compile projects see only the variables named here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GUWEN_WINDOWS_SDK)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${GUWEN_WINDOWS_SDK})
# Programs (moc, rcc, the emulator) come from the host; everything linked in
# comes from the target's roots only, never from the host's /usr.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
