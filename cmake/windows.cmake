# The Windows cross-build (see cmake/windows-toolchain.cmake): tests run under
# Wine through CTest, GoogleTest is compiled from Debian's sources for the
# target, and the DLLs the programs load are found where they were built.
# Included from the root CMakeLists.txt before any target exists.

# The folders holding the DLLs of Qt and of the MinGW runtime, for Wine.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE guwen_libstdcxx_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE guwen_winpthread_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(guwen_gcc_dll_dir ${guwen_libstdcxx_dll} DIRECTORY)
get_filename_component(guwen_pthread_dll_dir ${guwen_winpthread_dll} DIRECTORY)
set(GUWEN_MINGW_RUNTIME_DLLS
    ${guwen_gcc_dll_dir}/libstdc++-6.dll
    ${guwen_gcc_dll_dir}/libgcc_s_seh-1.dll
    ${guwen_winpthread_dll})

# Every test program, and gtest_discover_tests at build time, runs through
# Wine in a prefix of this build tree, finding the DLLs where they are.
set(GUWEN_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
# Cached, so scripts that run the program read it from CMakeCache.txt.
set(GUWEN_WINE_DLL_PATH "${GUWEN_WINDOWS_SDK}/bin:${guwen_gcc_dll_dir}:${guwen_pthread_dll_dir}"
    CACHE INTERNAL "host folders of the DLLs the Windows programs load")
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh ${GUWEN_WINE_PREFIX} ${GUWEN_WINE_DLL_PATH})

# GoogleTest for the target, compiled from Debian's googletest sources; the
# host's libraries are Linux ones. googletest names its targets GTest::*.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
