// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace drawing {

// The settings file lies beside the program and bears its name, with ".INI" in place of the
// program file name's extension: "/x/prog.exe" -> "/x/prog.INI",
// "/opt/orvalen/orvalen" -> "/opt/orvalen/orvalen.INI", "/a.b/prog" -> "/a.b/prog.INI".
std::string SettingsPathFor(const std::string& programPath);

// The variables that say where a user's and the system's configuration folders are. An empty
// text stands for a variable that is not set; a folder that is not an absolute path is ignored,
// as the XDG base directory rules ask.
struct TConfigFolders {
    std::string Home;           // HOME
    std::string XdgConfigHome;  // XDG_CONFIG_HOME, default $HOME/.config
    std::string XdgConfigDirs;  // XDG_CONFIG_DIRS, colon-separated, default /etc/xdg
};

// The three variables as this process sees them.
TConfigFolders ConfigFoldersFromEnvironment();

// Where the settings file is looked for, first place first: beside the program (as
// SettingsPathFor says), then under orvalen/ in the user's configuration folder, then under
// orvalen/ in each of the system's, always with the file name of the first place:
//   "/usr/bin/orvalen", {"/home/ana", "", ""} ->
//     "/usr/bin/orvalen.INI", "/home/ana/.config/orvalen/orvalen.INI",
//     "/etc/xdg/orvalen/orvalen.INI"
// The user's place is left out when neither XDG_CONFIG_HOME nor HOME names an absolute folder.
std::vector<std::string> SettingsPlaces(const std::string& programPath,
                                        const TConfigFolders& folders);

// The first of SettingsPlaces that holds a regular file (a symbolic link is followed), or an
// empty path when none does. A folder, a FIFO or a device there is no settings file, and the
// search goes on; none is ever opened.
std::string FindSettingsFile(const std::string& programPath, const TConfigFolders& folders);

// The paths of the three sample pictures; a setting that is missing reads as empty.
struct TSampleSettings {
    std::string ImagemStandard;  // 4:3
    std::string ImagemWide1;     // 16:9
    std::string ImagemWide2;     // 2.35:1
};

// The settings are tiny; a bigger file is read only up to here.
inline constexpr std::size_t kMaxSettingsBytes = 16 * 1024 * 1024;
// The platform's INI reader hands back at most this many characters of a value.
inline constexpr std::size_t kMaxIniValueCharacters = 2047;

// Reads section GERAL, keys ImagemStandard, ImagemWide1 and ImagemWide2. Anything that is
// not a readable regular file (missing, a folder, a FIFO, a device) reads as no settings;
// nothing is ever written.
TSampleSettings ReadSampleSettings(const std::string& iniPath);

// The value of key in section of an INI text, by the platform's INI rules:
// - section and key names match without regard to ASCII case, and the first matching
//   section and the first matching key in it win;
// - spaces and tabs around names and values are dropped, then one pair of matching quotes
//   (' or ") enclosing the value;
// - at most kMaxIniValueCharacters characters of the value are returned; a UTF-8 sequence
//   is never cut;
// - a line whose first non-blank is ";" is a comment, a line without "=" is a key with an
//   empty value, and lines outside any section are ignored;
// - lines end at CR LF, LF or CR; the rest of a line after a NUL byte is ignored;
// - a UTF-8 byte-order mark is skipped, and a text with a UTF-16 byte-order mark is read
//   as UTF-16 and answered in UTF-8;
// - a "[" line without a closing "]" is not a section header.
// A missing section or key reads as empty:
//   ReadIniString("[geral]\n ImagemStandard = \"/p/a b.jpg\" \n", "GERAL",
//                 "imagemstandard") -> "/p/a b.jpg"
std::string ReadIniString(std::string_view content, std::string_view section, std::string_view key);

}  // namespace drawing
