# Cross-builds graphpen for 64-bit Windows with Debian's mingw-w64, the POSIX thread model
# (std::thread and std::mutex need it). Used by the `windows` preset.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MingwTarget x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MingwTarget}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MingwTarget}-g++-posix)
set(CMAKE_RC_COMPILER ${MingwTarget}-windres)

# Headers, libraries and packages come from the target's tree only, the build's tools from the
# host.
set(CMAKE_FIND_ROOT_PATH /usr/${MingwTarget})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread linked in, so that every program is one file that needs only
# the DLLs Windows ships.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
