# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# Builds for wasm32 with Debian's emscripten and runs the programs under node (which
# Emscripten.cmake makes the emulator ctest starts them with). Used by scripts/cross-test.sh,
# which also sets NODE_PATH for the compiler.
if(DEFINED ENV{EMSCRIPTEN})
  set(_emscripten_root $ENV{EMSCRIPTEN})
else()
  set(_emscripten_root /usr/share/emscripten)
endif()
include(${_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)

# The engine reports its failures as exceptions, which emscripten does not catch unless told.
# Each program is one .js file with the WebAssembly inside (node's fetch cannot read a local
# .wasm file), reaches the real file system (the tests read and write files) and ends with
# main's exit status. printf's %Le writes the whole long double, where emscripten's default
# printf would round it to a double first.
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sSINGLE_FILE=1 -sNODERAWFS=1 -sEXIT_RUNTIME=1")
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -sALLOW_MEMORY_GROWTH=1 -sPRINTF_LONG_DOUBLE=1")
