// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "drawing/settings_file.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "drawing/path_text.h"
#include "engine/ascii.h"

namespace drawing {
namespace {

constexpr std::string_view kSettingsExtension = ".INI";

// The program's folder inside a configuration folder, and the XDG defaults.
constexpr std::string_view kConfigSubfolder = "orvalen";
constexpr std::string_view kDefaultUserConfigFolder = ".config";
constexpr std::string_view kDefaultSystemConfigFolders = "/etc/xdg";

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr char32_t kReplacementCharacter = 0xFFFD;

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kLineEnds = "\r\n";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A settings file saved as "Unicode" on Windows is UTF-16 with a byte-order mark. An
// unpaired surrogate becomes U+FFFD and a last odd byte is dropped.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    const auto unitAt = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (char32_t{first} << 8) | second : (char32_t{second} << 8) | first;
    };
    const auto isHigh = [](char32_t u) { return u >= 0xD800 && u <= 0xDBFF; };
    const auto isLow = [](char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; };

    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t cp = unitAt(i);
        if (isHigh(cp) && i + 3 < bytes.size() && isLow(unitAt(i + 2))) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00);
            i += 2;
        } else if (isHigh(cp) || isLow(cp)) {
            cp = kReplacementCharacter;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

// Bytes taken by the character at i: a well-formed UTF-8 sequence counts as one character,
// and so does every byte that does not start one.
std::size_t CharacterLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (i + length > text.size()) {
        return 1;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t n = 0; n < count && end < text.size(); ++n) {
        end += CharacterLength(text, end);
    }
    return text.substr(0, end);
}

// The value as the reader hands it back, from the trimmed text after the "=".
std::string ValueOf(std::string_view raw) {
    if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') &&
        raw.back() == raw.front()) {
        raw = raw.substr(1, raw.size() - 2);
    }
    return std::string(FirstCharacters(raw, kMaxIniValueCharacters));
}

// Follows symbolic links; a path that names nothing is no regular file.
bool IsRegularFile(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return !error && std::filesystem::is_regular_file(status);
}

// At most kMaxSettingsBytes of a regular file; nothing for anything else. A FIFO or a device
// is never opened, so it cannot block or stream without end.
std::string ReadSettingsBytes(const std::string& path) {
    if (!IsRegularFile(path)) {
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    std::string bytes;
    std::array<char, 16 * 1024> chunk;
    while (bytes.size() < kMaxSettingsBytes) {
        const auto wanted = std::min(chunk.size(), kMaxSettingsBytes - bytes.size());
        in.read(chunk.data(), static_cast<std::streamsize>(wanted));
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (!in) {
            break;
        }
    }
    return bytes;
}

bool IsAbsoluteFolder(std::string_view folder) { return folder.starts_with('/'); }

std::string EnvironmentText(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.ends_with('/')) path += '/';
    path += name;
    return path;
}

}  // namespace

TConfigFolders ConfigFoldersFromEnvironment() {
    return TConfigFolders{
        EnvironmentText("HOME"),
        EnvironmentText("XDG_CONFIG_HOME"),
        EnvironmentText("XDG_CONFIG_DIRS"),
    };
}

std::vector<std::string> SettingsPlaces(const std::string& programPath,
                                        const TConfigFolders& folders) {
    const std::string besideProgram = SettingsPathFor(programPath);
    const std::string fileName = besideProgram.substr(FileNameStart(besideProgram));
    const auto inConfigFolder = [&](std::string_view folder) {
        return JoinPath(JoinPath(folder, kConfigSubfolder), fileName);
    };

    std::vector<std::string> places{besideProgram};
    if (IsAbsoluteFolder(folders.XdgConfigHome)) {
        places.push_back(inConfigFolder(folders.XdgConfigHome));
    } else if (IsAbsoluteFolder(folders.Home)) {
        places.push_back(inConfigFolder(JoinPath(folders.Home, kDefaultUserConfigFolder)));
    }

    std::string_view systemFolders = folders.XdgConfigDirs;
    if (systemFolders.find_first_not_of(':') == std::string_view::npos) {
        systemFolders = kDefaultSystemConfigFolders;
    }
    while (!systemFolders.empty()) {
        const auto colon = systemFolders.find(':');
        const std::string_view folder = systemFolders.substr(0, colon);
        if (IsAbsoluteFolder(folder)) places.push_back(inConfigFolder(folder));
        systemFolders =
            colon == std::string_view::npos ? std::string_view() : systemFolders.substr(colon + 1);
    }
    return places;
}

std::string FindSettingsFile(const std::string& programPath, const TConfigFolders& folders) {
    for (const std::string& place : SettingsPlaces(programPath, folders)) {
        if (IsRegularFile(place)) return place;
    }
    return {};
}

std::string SettingsPathFor(const std::string& programPath) {
    const auto nameStart = FileNameStart(programPath);
    const auto dot = programPath.rfind('.');
    if (dot != std::string::npos && dot >= nameStart) {
        return programPath.substr(0, dot) + std::string(kSettingsExtension);
    }
    return programPath + std::string(kSettingsExtension);
}

std::string ReadIniString(std::string_view content, std::string_view section,
                          std::string_view key) {
    std::string decoded;
    std::string_view text = content;
    if (text.starts_with(kUtf8ByteOrderMark)) {
        text.remove_prefix(kUtf8ByteOrderMark.size());
    } else if (text.starts_with(kUtf16LittleEndianMark) || text.starts_with(kUtf16BigEndianMark)) {
        decoded = Utf16ToUtf8(text.substr(2), text.starts_with(kUtf16BigEndianMark));
        text = decoded;
    }

    bool inWantedSection = false;
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        auto lineEnd = text.find_first_of(kLineEnds, lineStart);
        if (lineEnd == std::string_view::npos) {
            lineEnd = text.size();
        }
        std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        // An empty line between CR and LF is skipped like any other empty line.
        lineStart = lineEnd + 1;

        line = Trim(line.substr(0, line.find('\0')));
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            const auto close = line.find(']');
            if (close != std::string_view::npos) {
                // Only the first matching section is searched.
                if (inWantedSection) {
                    return {};
                }
                inWantedSection =
                    engine::EqualsIgnoringAsciiCase(Trim(line.substr(1, close - 1)), section);
                continue;
            }
            // Without its "]" the line is an ordinary line of the current section.
        }
        if (!inWantedSection) {
            continue;
        }
        const auto equals = line.find('=');
        if (!engine::EqualsIgnoringAsciiCase(Trim(line.substr(0, equals)), key)) {
            continue;
        }
        if (equals == std::string_view::npos) {
            return {};
        }
        return ValueOf(Trim(line.substr(equals + 1)));
    }
    return {};
}

TSampleSettings ReadSampleSettings(const std::string& iniPath) {
    const std::string content = ReadSettingsBytes(iniPath);
    constexpr std::string_view kSection = "GERAL";
    return TSampleSettings{
        ReadIniString(content, kSection, "ImagemStandard"),
        ReadIniString(content, kSection, "ImagemWide1"),
        ReadIniString(content, kSection, "ImagemWide2"),
    };
}

}  // namespace drawing
