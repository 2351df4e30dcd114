// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "drawing/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "drawing/path_text.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;  // for texts with NUL bytes

// One row of the path table: the program's path and the settings path it must turn into. Both are
// literals, so the table can be constexpr, unlike the tables further down that hold std::string.
struct PathCase {
    const char* program;
    const char* settings;
};

// Only a dot after the last slash starts an extension, and the last such dot counts:
// "/x/prog.tar.gz" loses ".gz" alone, while "/a.b/prog" has no extension and gains one. A leading
// dot counts too, so "/x/.prog" becomes "/x/.INI", and an empty file name as in "/x.y/" yields
// just ".INI".
constexpr PathCase kPathCases[] = {
    {"/opt/orvalen/orvalen", "/opt/orvalen/orvalen.INI"},
    {"/x/prog.exe", "/x/prog.INI"},
    {"/a.b/prog", "/a.b/prog.INI"},
    {"/a.b/c.d/prog", "/a.b/c.d/prog.INI"},
    {"/x/prog.tar.gz", "/x/prog.tar.INI"},
    {"/x/prog.", "/x/prog.INI"},
    {"/x/.prog", "/x/.INI"},
    {"prog.exe", "prog.INI"},
    {"prog", "prog.INI"},
    {"/x.y/", "/x.y/.INI"},
};

TEST(SettingsPath, ReplacesTheFileNamesExtensionWithIni) {
    for (const auto& c : kPathCases) {
        // Names the row in a failure message. EXPECT_EQ does not stop the loop, so one run reports
        // each row that fails.
        SCOPED_TRACE(c.program);
        EXPECT_EQ(drawing::SettingsPathFor(c.program), c.settings);
    }
}

struct IniCase {
    const char* name;
    // A std::string, because some contents hold NUL bytes. Those rows need the s suffix on their
    // literals: without it the conversion from const char* would end the text at its first NUL and
    // the row would test something else.
    std::string content;
    const char* key;
    // Empty both when nothing is found and when the key has an empty value, since ReadIniString
    // returns "" in either case.
    std::string expected;
};

// Every case asks for section GERAL.
const IniCase kIniCases[] = {
    {"the example of the header", "[geral]\n ImagemStandard = \"/p/a b.jpg\" \n", "imagemstandard",
     "/p/a b.jpg"},
    {"plain value", "[GERAL]\nA=/p/a.jpg\n", "A", "/p/a.jpg"},
    {"no final newline", "[GERAL]\nA=/p/a.jpg", "A", "/p/a.jpg"},
    {"section name in any case", "[gErAl]\nA=1\n", "A", "1"},
    {"key name in any case", "[GERAL]\nimagemstandard=1\n", "ImagemStandard", "1"},
    {"key of another section is not used", "[OUTRA]\nA=1\n[GERAL]\nB=2\n", "A", ""},
    {"first key wins", "[GERAL]\nA=1\nA=2\n", "A", "1"},
    {"first key wins whatever its case", "[GERAL]\na=1\nA=2\n", "A", "1"},
    {"first section wins", "[GERAL]\nA=1\n[GERAL]\nA=2\n", "A", "1"},
    {"a later section of the same name is not searched", "[GERAL]\nA=1\n[geral]\nB=2\n", "B", ""},
    {"blanks around names and values", " \t[ GERAL ]\t \n \t A \t=\t /p/a b.jpg \t \n", "A",
     "/p/a b.jpg"},
    {"blanks inside a name count", "[GERAL]\nA B=1\n", "AB", ""},
    {"double quotes removed", "[GERAL]\nA=\"/p/a b.jpg\"\n", "A", "/p/a b.jpg"},
    {"single quotes removed", "[GERAL]\nA='/p/a.jpg'\n", "A", "/p/a.jpg"},
    {"quotes after blanks removed, blanks inside kept", "[GERAL]\nA = \" /p \" \n", "A", " /p "},
    {"only one pair of quotes removed", "[GERAL]\nA=\"\"/p\"\"\n", "A", "\"/p\""},
    {"mismatched quotes kept", "[GERAL]\nA=\"/p'\n", "A", "\"/p'"},
    {"a lone quote kept", "[GERAL]\nA=\"\n", "A", "\""},
    {"an empty quoted value", "[GERAL]\nA=\"\"\n", "A", ""},
    {"a quote inside kept", "[GERAL]\nA=/p/it's.jpg\n", "A", "/p/it's.jpg"},
    {"value holding an equals sign", "[GERAL]\nA=b=c\n", "A", "b=c"},
    {"empty value", "[GERAL]\nA=\nA=2\n", "A", ""},
    {"line without equals sign is a key with no value", "[GERAL]\nA\nA=2\n", "A", ""},
    {"comment line", "[GERAL]\n;A=1\nA=2\n", "A", "2"},
    {"comment after blanks", "[GERAL]\n \t;A=1\nA=2\n", "A", "2"},
    {"commented section header", "[GERAL]\n;[OUTRA]\nA=1\n", "A", "1"},
    {"semicolon after a value is part of it", "[GERAL]\nA=/p.jpg ; old\n", "A", "/p.jpg ; old"},
    {"CR LF line ends", "[GERAL]\r\nA=1\r\nB=2\r\n", "B", "2"},
    {"CR line ends", "[GERAL]\rA=1\rB=2\r", "B", "2"},
    {"mixed line ends", "[GERAL]\r\nA=1\nB=2\rC=3", "C", "3"},
    {"CR LF leaves no CR in the value", "[GERAL]\r\nA=1\r\n", "A", "1"},
    {"UTF-8 byte-order mark", "\xEF\xBB\xBF[GERAL]\r\nA=/p/\xC3\xA7.jpg\r\n", "A",
     "/p/\xC3\xA7.jpg"},
    {"byte-order mark only counts at the start",
     "[GERAL]\n\xEF\xBB\xBF"
     "A=1\n",
     "A", ""},
    {"empty text", "", "A", ""},
    {"missing section", "[OUTRA]\nA=1\n", "A", ""},
    {"missing key", "[GERAL]\nB=1\n", "A", ""},
    {"keys outside any section are ignored", "A=1\n[GERAL]\nB=2\n", "A", ""},
    {"keys outside any section do not shadow", "A=1\n[GERAL]\nA=2\n", "A", "2"},
    {"unclosed section header is no section", "[GERAL\nA=1\n", "A", ""},
    {"unclosed header leaves the section going on", "[GERAL]\n[OUTRA\nA=1\n", "A", "1"},
    {"text after the closing bracket", "[GERAL] ; paths\nA=1\n", "A", "1"},
    {"empty section name", "[]\nA=1\n", "A", ""},
    {"empty lines and blank lines", "\n\n[GERAL]\n\n \t \nA=1\n\n", "A", "1"},
    {"rest of a line after NUL ignored", "[GERAL]\nA=/p\0junk\nB=2\n"s, "A", "/p"},
    {"lines after a NUL still read", "[GERAL]\nA=/p\0junk\nB=2\n"s, "B", "2"},
    {"NUL inside a header leaves it unclosed", "[GER\0AL]\nA=1\n"s, "A", ""},
    {"binary bytes before the settings", "\0\x01\xFF\xFE\x80\n\x7F\0[x]\n[GERAL]\nA=1\n"s, "A",
     "1"},
    {"UTF-16 little endian with byte-order mark",
     "\xFF\xFE[\0G\0E\0R\0A\0L\0]\0\r\0\n\0A\0=\0/\0\xE7\0.\0j\0p\0g\0\r\0\n\0"s, "A",
     "/\xC3\xA7.jpg"},
    {"UTF-16 big endian with byte-order mark",
     "\xFE\xFF\0[\0g\0e\0r\0a\0l\0]\0\n\0A\0=\0/\xD8\x3D\xDE\x00"s, "A", "/\xF0\x9F\x98\x80"},
    {"UTF-16 unpaired surrogate and odd last byte",
     "\xFF\xFE[\0G\0E\0R\0A\0L\0]\0\n\0A\0=\0\x00\xDCx\0y"s, "A", "\xEF\xBF\xBDx"},
};

// The UTF-16 rows expect UTF-8 results. The big-endian pair D83D DE00 combines to U+1F600, hence
// the bytes F0 9F 98 80. In the unpaired row the lone DC00 becomes U+FFFD (EF BF BD), the x after
// it survives, and the final y, being half a code unit, is dropped.
TEST(IniReading, FollowsThePlatformsIniRules) {
    for (const auto& c : kIniCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drawing::ReadIniString(c.content, "GERAL", c.key), c.expected);
    }
}

// One row on the length limit: value is the raw text put after "A=", expected is what must be left
// of it once blanks and quotes are stripped and the limit is applied.
struct CapCase {
    const char* name;
    std::string value;
    std::string expected;
};

// This string and kCedilla must stay above kCapCases. Objects in one source file are initialised
// in the order of their definitions, and the table copies both while it is being built. Its length
// comes from the header's constant, whereas some rows spell out 2047, so changing the constant
// alone makes those rows fail.
const std::string k2047(drawing::kMaxIniValueCharacters, 'x');
// "ç" is two bytes in UTF-8 and one character.
const std::string kCedilla = "\xC3\xA7";

// The limit counts characters, not bytes, and applies after stripping. A quoted k2047 is 2049
// characters raw but fits once its quotes are gone. 2046 x's plus "ç" make 2047 characters in 2048
// bytes and stay whole, while after 2047 x's the "ç" would be character 2048 and both its bytes
// go. Bytes that form no valid sequence count one each.
const CapCase kCapCases[] = {
    {"2047 characters kept", k2047, k2047},
    {"the 2048th character dropped", k2047 + "y", k2047},
    {"a long value cut", std::string(5000, 'z'), std::string(2047, 'z')},
    {"quotes removed before cutting", "\"" + k2047 + "\"", k2047},
    {"long quoted value loses its closing quote and the rest", "\"" + k2047 + "yz\"", k2047},
    {"trailing blanks dropped before cutting", k2047 + " \t ", k2047},
    {"a UTF-8 character counts once", k2047.substr(1) + kCedilla + "y", k2047.substr(1) + kCedilla},
    {"a UTF-8 character is never split", k2047 + kCedilla, k2047},
    {"each stray byte counts once", std::string(3000, '\x80'), std::string(2047, '\x80')},
    {"a cut-short sequence counts byte by byte", std::string(3000, '\xC3'),
     std::string(2047, '\xC3')},
};

TEST(IniReading, KeepsAtMost2047CharactersOfAValue) {
    for (const auto& c : kCapCases) {
        SCOPED_TRACE(c.name);
        // The newline after the value ends the line, so the row with trailing blanks really has
        // them at the end of a line.
        EXPECT_EQ(drawing::ReadIniString("[GERAL]\nA=" + c.value + "\n", "GERAL", "A"), c.expected);
    }
}

TEST(IniReading, ReadsPastALineOfAMegabyte) {
    const std::string megabyte(1 << 20, 'q');
    // Three lines of over a megabyte come before B: a comment, an unrelated key and the key A
    // itself. B is last and has no newline, so it is found only if each long line is passed over
    // in full.
    const std::string content =
        "; " + megabyte + "\n[GERAL]\nJunk=" + megabyte + "\nA=" + megabyte + "\nB=/p/b.jpg";
    // The value is cut at the limit, but the rest of its line must still be consumed. Were reading
    // to resume in the middle of the line, the leftover q's would be taken for a line of their
    // own.
    EXPECT_EQ(drawing::ReadIniString(content, "GERAL", "A"), std::string(2047, 'q'));
    EXPECT_EQ(drawing::ReadIniString(content, "GERAL", "B"), "/p/b.jpg");
}

TEST(IniReading, ArbitraryBytesReadAsEmptyWithoutFault) {
    // A fixed pseudo-random sequence (a 64-bit linear congruential generator), so that any
    // failure repeats.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    std::string bytes(1 << 16, '\0');
    for (auto& b : bytes) {
        // Unsigned arithmetic wraps modulo 2^64, which the language defines, so the sequence is
        // the same on every platform.
        state = state * 6364136223846793005u + 1442695040888963407u;
        // Takes the top eight bits, because the low bits of a generator with a power-of-two
        // modulus repeat after short periods and would give far less varied bytes.
        b = static_cast<char>(state >> 56);
    }
    // No "[GERAL]" line can arise from these bytes by chance, so nothing is found; the test
    // is that the reader gets through every kind of byte.
    ASSERT_EQ(bytes.find("GERAL]"), std::string::npos);
    EXPECT_EQ(drawing::ReadIniString(bytes, "GERAL", "A"), "");
    // The added newline ends whatever line the noise stopped in, so the header stands on a line of
    // its own. Finding the key shows that nothing in the 65536 bytes before it made the reader
    // give up.
    EXPECT_EQ(drawing::ReadIniString(bytes + "\n[GERAL]\nA=1", "GERAL", "A"), "1");
}

// Gives each test an empty scratch folder of its own and removes it afterwards. GoogleTest builds
// a new fixture object per test, so nothing in m_dir carries over from one to the next.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes running at the same time apart, and the test's name
        // keeps the tests within one process apart.
        m_dir = fs::temp_directory_path() /
                ("orvalen-settings-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears what an earlier process with the same id may have left behind, for instance after
        // a crash. It does nothing when the folder does not exist.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    // Runs even after a failed ASSERT in the test body. Symlinks are removed as links, without
    // touching what they point to.
    void TearDown() override { fs::remove_all(m_dir); }

    // Writes the bytes unchanged, NULs included, and returns the full path. The name may contain
    // folders, but they must exist already, as an ofstream creates none. An existing file is
    // replaced.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const fs::path path = m_dir / name;
        // The stream is a temporary, destroyed at the end of this statement, so the contents are
        // flushed and the file closed before the caller gets the path.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path m_dir;
};

// The three paths the settings file at path gives, in the order 4:3, 16:9, 2.35:1.
void ExpectSettings(const std::string& path, const char* standard, const char* wide1,
                    const char* wide2) {
    // Reads the file once and compares all three fields, so a key that leaks into the wrong field
    // is caught as well. Failures are reported at the lines below rather than at the caller's,
    // which is why callers that loop set a SCOPED_TRACE first.
    const drawing::TSampleSettings s = drawing::ReadSampleSettings(path);
    EXPECT_EQ(s.ImagemStandard, standard);
    EXPECT_EQ(s.ImagemWide1, wide1);
    EXPECT_EQ(s.ImagemWide2, wide2);
}

TEST_F(SettingsFileTest, ReadsTheThreePicturePathsFromGeral) {
    // Combines several reading rules in one file: a byte-order mark before a comment, the same key
    // in an earlier section that must not be used, keys in another order and letter case than the
    // fields, both kinds of quotes, and a last line without a line end.
    const auto path = Write("orvalen.INI",
                            "\xEF\xBB\xBF; Orvalen sample pictures\r\n"
                            "[Outra]\r\nImagemStandard=/wrong.jpg\r\n"
                            "[GERAL]\r\n"
                            "ImagemWide2 = /p/scope.jpg\r\n"
                            "imagemstandard=\"/p/my pictures/standard.jpg\"\r\n"
                            "IMAGEMWIDE1='/p/wide.bmp'");
    ExpectSettings(path, "/p/my pictures/standard.jpg", "/p/wide.bmp", "/p/scope.jpg");
}

TEST_F(SettingsFileTest, AMissingKeyReadsEmptyAndLeavesTheOthers) {
    const auto path = Write("orvalen.INI", "[GERAL]\nImagemWide1=/p/wide.jpg\n");
    ExpectSettings(path, "", "/p/wide.jpg", "");
}

// Each returns promptly with no settings: a FIFO with no writer or /dev/zero would block or
// stream without end if opened.
TEST_F(SettingsFileTest, AnythingButARegularFileReadsAsNoSettings) {
    const auto fifo = (m_dir / "fifo.INI").string();
    // An ASSERT, because without the FIFO its path would merely be one more missing file and the
    // cases built on it would prove nothing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto fifoLink = m_dir / "link.INI";
    // A link to the FIFO, so that the kind of file has to be judged by the link's target and not
    // by the link itself.
    fs::create_symlink(fifo, fifoLink);
    const auto folder = m_dir / "folder.INI";
    fs::create_directory(folder);

    const std::string paths[] = {
        (m_dir / "missing.INI").string(),
        "",
        folder.string(),
        fifo,
        fifoLink.string(),
        "/dev/zero",
        "/dev/null",
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        ExpectSettings(path, "", "", "");
    }
}

// The counterpart of the FIFO link above: a link is accepted when its target is a regular file, so
// links cannot simply be refused.
TEST_F(SettingsFileTest, ASymlinkToASettingsFileIsFollowed) {
    const auto target = Write("real.INI", "[GERAL]\nImagemStandard=/p/a.jpg\n");
    const auto link = m_dir / "orvalen.INI";
    fs::create_symlink(target, link);
    EXPECT_EQ(drawing::ReadSampleSettings(link.string()).ImagemStandard, "/p/a.jpg");
}

TEST_F(SettingsFileTest, ABinaryFileGivesWhatItsTextLinesSay) {
    // The NULs and the picture bytes share one line, whose closing newline lets "[GERAL]" begin a
    // line. After the value, the three NULs must end it, so that "/p/c.jpg" comes back without
    // them. The s suffixes keep the NULs in the literals.
    std::string bytes = "\x89PNG\r\n\x1A\n"s + std::string(300, '\0') + "\xFF\xD8\xFF\n"s;
    bytes += "[GERAL]\nImagemWide2=/p/c.jpg\0\0\0\n"s;
    const drawing::TSampleSettings s = drawing::ReadSampleSettings(Write("bin.INI", bytes));
    EXPECT_EQ(s.ImagemStandard, "");
    EXPECT_EQ(s.ImagemWide2, "/p/c.jpg");
}

// A huge file is read only up to the cap. The file is sparse: the gap costs no disk.
TEST_F(SettingsFileTest, AHugeFileIsReadOnlyUpToTheCap) {
    const std::string head = "[GERAL]\nImagemStandard=/p/a.jpg\n";
    // Starts with a newline to end the long run of NULs before it. Otherwise the key would be the
    // tail of a line that already held a NUL, and would be ignored.
    const std::string lastLine = "\nImagemWide1=/p/b.jpg";
    // Writes head at the start of the file and tail so that its first lastLine.size() bytes end at
    // the cap. The stream is local and closes on return, before the caller reads the file.
    const auto writeSparse = [&](const std::string& name, const std::string& tail) {
        const fs::path path = m_dir / name;
        std::ofstream out(path, std::ios::binary);
        out << head;
        // Seeking beyond the end and then writing leaves a gap that reads as zeros. lastLine has
        // 21 bytes, so it fills offsets cap - 21 to cap - 1, and whatever tail holds after it
        // starts at offset cap.
        out.seekp(static_cast<std::streamoff>(drawing::kMaxSettingsBytes - lastLine.size()));
        out << tail;
        return path.string();
    };

    // The last line ends exactly at the cap, then one byte more, then a line beyond it.
    const auto fits = drawing::ReadSampleSettings(writeSparse("fits.INI", lastLine));
    // Both keys are found, so the zeros between them are read past and not taken for the end of
    // the text.
    EXPECT_EQ(fits.ImagemStandard, "/p/a.jpg");
    EXPECT_EQ(fits.ImagemWide1, "/p/b.jpg");

    const auto cut = drawing::ReadSampleSettings(writeSparse("cut.INI", lastLine + "X"));
    // The X is the first byte beyond the cap. Reading one byte too many would give "/p/b.jpgX".
    EXPECT_EQ(cut.ImagemWide1, "/p/b.jpg");

    const auto beyond = drawing::ReadSampleSettings(
        writeSparse("beyond.INI", lastLine + "\nImagemWide2=/p/c.jpg\n"));
    EXPECT_EQ(beyond.ImagemStandard, "/p/a.jpg");
    EXPECT_EQ(beyond.ImagemWide1, "/p/b.jpg");
    // This line is well formed but lies wholly beyond the cap, so its key counts as missing.
    EXPECT_EQ(beyond.ImagemWide2, "");
}

// --- Where the settings file is looked for ------------------------------------------------

struct PlacesCase {
    const char* name;
    const char* program;
    // The rows fill this in the order Home, XdgConfigHome, XdgConfigDirs. An empty string stands
    // for a variable that is not set.
    drawing::TConfigFolders folders;
    std::vector<std::string> places;
};

// ":/b/::rel:/a" splits into "", "/b/", "", "rel" and "/a", of which only the absolute "/b/" and
// "/a" remain, with no doubled slash after "/b/". The default /etc/xdg steps in only when each
// entry is empty, as in "::". "etc:xdg" does have entries, though unusable ones, and so gets no
// system place at all. The file name follows the program, but the subfolder is orvalen even for
// prog.bin.
const PlacesCase kPlacesCases[] = {
    {"the example of the header: the XDG defaults",
     "/usr/bin/orvalen",
     {"/home/ana", "", ""},
     {"/usr/bin/orvalen.INI", "/home/ana/.config/orvalen/orvalen.INI",
      "/etc/xdg/orvalen/orvalen.INI"}},
    {"XDG_CONFIG_HOME in place of HOME/.config",
     "/usr/bin/orvalen",
     {"/home/ana", "/cfg/", ""},
     {"/usr/bin/orvalen.INI", "/cfg/orvalen/orvalen.INI", "/etc/xdg/orvalen/orvalen.INI"}},
    {"a relative XDG_CONFIG_HOME is ignored",
     "/usr/bin/orvalen",
     {"/home/ana/", "cfg", ""},
     {"/usr/bin/orvalen.INI", "/home/ana/.config/orvalen/orvalen.INI",
      "/etc/xdg/orvalen/orvalen.INI"}},
    {"no home folder: no user place",
     "/usr/bin/orvalen",
     {"", "", ""},
     {"/usr/bin/orvalen.INI", "/etc/xdg/orvalen/orvalen.INI"}},
    {"a relative HOME is no home folder",
     "/usr/bin/orvalen",
     {"home", "", ""},
     {"/usr/bin/orvalen.INI", "/etc/xdg/orvalen/orvalen.INI"}},
    {"XDG_CONFIG_DIRS in its order, empty and relative entries left out",
     "/usr/bin/orvalen",
     {"/h", "", ":/b/::rel:/a"},
     {"/usr/bin/orvalen.INI", "/h/.config/orvalen/orvalen.INI", "/b/orvalen/orvalen.INI",
      "/a/orvalen/orvalen.INI"}},
    {"an XDG_CONFIG_DIRS of colons only stands for the default",
     "/usr/bin/orvalen",
     {"", "", "::"},
     {"/usr/bin/orvalen.INI", "/etc/xdg/orvalen/orvalen.INI"}},
    {"only relative system folders: none",
     "/usr/bin/orvalen",
     {"", "", "etc:xdg"},
     {"/usr/bin/orvalen.INI"}},
    {"the file name follows the program's name",
     "/opt/x.y/prog.bin",
     {"/h", "", "/s"},
     {"/opt/x.y/prog.INI", "/h/.config/orvalen/prog.INI", "/s/orvalen/prog.INI"}},
};

TEST(SettingsPlaces, BesideTheProgramThenTheUsersThenTheSystemsFolders) {
    for (const auto& c : kPlacesCases) {
        SCOPED_TRACE(c.name);
        // Comparing whole vectors checks the order and the number of places too, so a surplus or
        // repeated place fails.
        EXPECT_EQ(drawing::SettingsPlaces(c.program, c.folders), c.places);
    }
}

// A program folder, a home folder and two system folders, each with its orvalen/ folder.
class SettingsLookupTest : public SettingsFileTest {
protected:
    void SetUp() override {
        // Must come first: it sets m_dir and empties it, and the folders below are created inside.
        SettingsFileTest::SetUp();
        // Created up front because Write makes no folders. They hold no settings file yet, so a
        // search at this point finds nothing.
        for (const char* folder : {"bin", "home/.config/orvalen", "etc1/orvalen", "etc2/orvalen"}) {
            fs::create_directories(m_dir / folder);
        }
        // XdgConfigHome stays empty so that the user's place is derived from Home, which is what
        // kUser relies on. The two system folders are joined with a colon, etc1 ahead of etc2.
        m_folders = {(m_dir / "home").string(), "",
                     (m_dir / "etc1").string() + ":" + (m_dir / "etc2").string()};
    }

    // Only a path: no program file is created there, as the search needs just its folder and name.
    std::string Program() const { return (m_dir / "bin" / "orvalen").string(); }
    std::string Found() const { return drawing::FindSettingsFile(Program(), m_folders); }

    // Each place's file names a picture of its own.
    std::string WriteSettings(const std::string& place) const {
        return Write(place, "[GERAL]\nImagemStandard=/p/" + place + ".jpg\n");
    }

    // The four places relative to m_dir, from the first one searched to the last. They match
    // m_folders as SetUp fills it; a test that changes m_folders may put some of them out of the
    // search.
    static constexpr const char* kBeside = "bin/orvalen.INI";
    static constexpr const char* kUser = "home/.config/orvalen/orvalen.INI";
    static constexpr const char* kSystem1 = "etc1/orvalen/orvalen.INI";
    static constexpr const char* kSystem2 = "etc2/orvalen/orvalen.INI";

    drawing::TConfigFolders m_folders;
};

// Files are added from the last place to the first, so each new one has to take over from the one
// found before. Adding them the other way round would leave the first result standing and prove
// nothing about the order.
TEST_F(SettingsLookupTest, TheFirstPlaceHoldingAFileWins) {
    EXPECT_EQ(Found(), "");
    const auto system2 = WriteSettings(kSystem2);
    EXPECT_EQ(Found(), system2);
    const auto system1 = WriteSettings(kSystem1);
    EXPECT_EQ(Found(), system1);
    const auto user = WriteSettings(kUser);
    EXPECT_EQ(Found(), user);
    EXPECT_EQ(drawing::ReadSampleSettings(Found()).ImagemStandard,
              "/p/" + std::string(kUser) + ".jpg");
    const auto beside = WriteSettings(kBeside);
    EXPECT_EQ(Found(), beside);

    // With the two foremost files gone the search falls back to the first system folder, so each
    // call looks at the disk afresh and remembers no earlier result.
    fs::remove(beside);
    fs::remove(user);
    EXPECT_EQ(Found(), system1);
}

// The file beside the program is read as it is, even when it names no picture at all: the
// user's and the system's files are then not read.
TEST_F(SettingsLookupTest, AFileBesideTheProgramHidesTheOthers) {
    WriteSettings(kUser);
    WriteSettings(kSystem1);
    // The key is there but in another section, so the file is found and yet gives no picture. Had
    // the search gone on to a file that does, ImagemStandard below would not be empty.
    const auto beside = Write(kBeside, "[OUTRA]\nImagemStandard=/p/other.jpg\n");
    ASSERT_EQ(Found(), beside);
    const drawing::TSampleSettings s = drawing::ReadSampleSettings(Found());
    EXPECT_EQ(s.ImagemStandard, "");
    EXPECT_EQ(s.ImagemWide1, "");
    EXPECT_EQ(s.ImagemWide2, "");
}

// Neither is opened: a FIFO with no writer would block the search.
TEST_F(SettingsLookupTest, AFolderOrAFifoInPlaceOfTheFileIsPassedOver) {
    // Fills the first three places with something other than a regular file: a folder, a FIFO and
    // a link to that FIFO. The search has to pass all three to reach the fourth.
    fs::create_directory(m_dir / kBeside);
    ASSERT_EQ(::mkfifo((m_dir / kUser).c_str(), 0600), 0);
    fs::create_symlink(m_dir / kUser, m_dir / kSystem1);
    const auto system2 = WriteSettings(kSystem2);
    EXPECT_EQ(Found(), system2);
    EXPECT_EQ(drawing::ReadSampleSettings(Found()).ImagemStandard,
              "/p/" + std::string(kSystem2) + ".jpg");

    fs::remove(system2);
    // Now all four places are occupied and none by a regular file, so the result is the same empty
    // string as when nothing exists.
    fs::create_directory(system2);
    EXPECT_EQ(Found(), "");
}

TEST_F(SettingsLookupTest, WithoutAHomeFolderTheSystemsFileIsStillFound) {
    WriteSettings(kUser);
    const auto system1 = WriteSettings(kSystem1);
    // Two different ways to have no user file: an empty home gives no user place at all, while a
    // home that does not exist gives a place with no file in it. The file at kUser exists
    // throughout and must not be found by either.
    for (const std::string& home : {std::string(), (m_dir / "no-such-home").string()}) {
        SCOPED_TRACE(home);
        m_folders.Home = home;
        EXPECT_EQ(Found(), system1);
    }
}

TEST_F(SettingsLookupTest, XdgConfigHomeReplacesTheHomeFolder) {
    WriteSettings(kUser);
    const auto system1 = WriteSettings(kSystem1);
    m_folders.XdgConfigHome = (m_dir / "cfg").string();
    // cfg does not exist yet, and still the file under home/.config is not used: a set
    // XdgConfigHome replaces that place instead of being added ahead of it. The search goes
    // straight on to the system folders.
    EXPECT_EQ(Found(), system1);
    fs::create_directories(m_dir / "cfg/orvalen");
    // Written before Found() looks: the two arguments of one call may be evaluated in either
    // order, and clang takes Found() first.
    const std::string userFile = Write("cfg/orvalen/orvalen.INI", "");
    // The file is empty, which shows that being a regular file is enough to be chosen; its
    // contents play no part in the search.
    EXPECT_EQ(Found(), userFile);
}

// The program reads the process's own variables.
TEST(ConfigFolders, AreReadFromTheEnvironment) {
    ::setenv("HOME", "/home/ana", 1);
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    ::unsetenv("XDG_CONFIG_DIRS");
    // Must follow the calls that set the variables. They stay changed for the rest of the process,
    // which does not disturb the lookup tests, since those pass their folders explicitly.
    const drawing::TConfigFolders folders = drawing::ConfigFoldersFromEnvironment();
    EXPECT_EQ(folders.Home, "/home/ana");
    EXPECT_EQ(folders.XdgConfigHome, "/cfg");
    // An unset variable reads as an empty string, the value for which SettingsPlaces uses the
    // default system folder.
    EXPECT_EQ(folders.XdgConfigDirs, "");
}

// The examples of settings_file.h and path_text.h, in their order.
TEST(SettingsPath, CommentExamples) {
    EXPECT_EQ(drawing::SettingsPathFor("/x/prog.exe"), "/x/prog.INI");
    EXPECT_EQ(drawing::SettingsPathFor("/opt/orvalen/orvalen"), "/opt/orvalen/orvalen.INI");
    EXPECT_EQ(drawing::SettingsPathFor("/a.b/prog"), "/a.b/prog.INI");
    EXPECT_EQ(drawing::ReadIniString("[geral]\n ImagemStandard = \"/p/a b.jpg\" \n", "GERAL",
                                     "imagemstandard"),
              "/p/a b.jpg");
    // The slashes of "/a.b/prog" are at 0 and 4, so the name starts at 5. Without a slash, as in
    // the next line, the whole text is the name and the result is 0.
    EXPECT_EQ(drawing::FileNameStart("/a.b/prog"), 5u);
    EXPECT_EQ(drawing::FileNameStart("prog.ini"), 0u);
}

}  // namespace
