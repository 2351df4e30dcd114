# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# Cross-compiles for 64-bit Arm Linux with Debian's g++-aarch64-linux-gnu, against the arm64 C
# library in /usr/aarch64-linux-gnu, and runs the programs under qemu-user. Used by
# scripts/cross-test.sh; long double is the IEEE quadruple format there, not x87's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Libraries, headers and packages only from the target's root, so that nothing built for
# this machine is linked; the header-only libraries are added by cmake/header-libraries.cmake.
set(ORVALEN_TARGET_ROOT /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH ${ORVALEN_TARGET_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config would otherwise describe this machine's libraries.
set(ENV{PKG_CONFIG_LIBDIR} ${ORVALEN_TARGET_ROOT}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# ctest starts every test through this; -L gives qemu the arm64 dynamic loader and libraries.
find_program(ORVALEN_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVALEN_QEMU_AARCH64} -L ${ORVALEN_TARGET_ROOT})
