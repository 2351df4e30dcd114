# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Orvalen developers

# The cross builds look for packages in the target's root only. CLI11, nlohmann-json and
# Boost are header-only, so this machine's copies serve every target: their CMake files are
# read from here, and their headers are reached through a folder that holds only them. The
# folder they are installed in, /usr/include, also holds this machine's C library headers,
# which must never come before the target's own.
set(ORVALEN_HEADER_LIBRARIES ${CMAKE_BINARY_DIR}/header-libraries)
file(MAKE_DIRECTORY ${ORVALEN_HEADER_LIBRARIES})
foreach(folder CLI nlohmann boost)
  if(IS_DIRECTORY /usr/include/${folder} AND NOT EXISTS ${ORVALEN_HEADER_LIBRARIES}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${ORVALEN_HEADER_LIBRARIES}/${folder} SYMBOLIC)
  endif()
endforeach()

# The later find_package calls reuse what these find, as the targets then exist.
find_package(CLI11 CONFIG REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_package(nlohmann_json CONFIG REQUIRED NO_CMAKE_FIND_ROOT_PATH)
# Boost's CMake files sit in this machine's architecture folder, which a cross build's search
# does not visit; its headers are the same for every target.
# BoostConfig.cmake finds its components (boost_headers) with find_package calls of its own,
# which the target-only search mode would send to the target's root: it is widened for them.
file(GLOB _host_cmake_folders /usr/lib/*-linux-gnu*/cmake)
set(_package_mode ${CMAKE_FIND_ROOT_PATH_MODE_PACKAGE})
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
find_package(Boost CONFIG QUIET NO_CMAKE_FIND_ROOT_PATH PATHS ${_host_cmake_folders})
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ${_package_mode})
foreach(target CLI11::CLI11 nlohmann_json::nlohmann_json Boost::headers)
  if(TARGET ${target})
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                                               ${ORVALEN_HEADER_LIBRARIES})
  endif()
endforeach()
