// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "compare/file_write.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The user nobody, whom a test running as root becomes for the permission cases.
constexpr uid_t kNobody = 65534;

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

mode_t Mode(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 ? status.st_mode : 0;
}

// The message SaveFile throws, "" when it saves.
std::string Saved(const std::string& path, const std::string& content) {
    try {
        compare::SaveFile(path, content);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/orvalen-save-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { Remove(m_dir); }

    static void Remove(const std::string& path) {
        if (DIR* dir = opendir(path.c_str())) {
            while (dirent* entry = readdir(dir)) {
                const std::string name = entry->d_name;
                if (name == "." || name == "..") continue;
                const std::string inside = path + "/" + name;
                if (S_ISDIR(Mode(inside))) {
                    chmod(inside.c_str(), 0700);
                    Remove(inside);
                } else {
                    unlink(inside.c_str());
                }
            }
            closedir(dir);
        }
        rmdir(path.c_str());
    }
    // The names in the folder, so that a temporary file left behind is seen.
    std::vector<std::string> Files(const std::string& folder = {}) const {
        std::vector<std::string> names;
        DIR* dir = opendir((folder.empty() ? m_dir : folder).c_str());
        if (dir == nullptr) return names;
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(dir);
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string At(const std::string& name) const { return m_dir + "/" + name; }

    std::string m_dir;
};

TEST_F(SaveFileTest, ReplacesARegularFileKeepingItsMode) {
    const mode_t mask = umask(0);
    umask(mask);
    struct Case {
        const char* Name;
        bool Exists;
        mode_t Mode;      // of the file before
        mode_t Expected;  // after
    };
    const Case cases[] = {
        {"a new file gets what the mask leaves", false, 0, 0666 & ~mask},
        {"a private file stays private", true, 0600, 0600},
        {"a group's file stays the group's", true, 0640, 0640},
        {"an executable stays executable", true, 0755, 0755},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = At("drawing.svg");
        unlink(path.c_str());
        if (c.Exists) {
            Write(path, "old");
            ASSERT_EQ(chmod(path.c_str(), c.Mode), 0);
        }
        EXPECT_EQ(Saved(path, "<svg/>"), "");
        EXPECT_EQ(Read(path), "<svg/>");
        EXPECT_TRUE(S_ISREG(Mode(path)));
        EXPECT_EQ(Mode(path) & 07777, c.Expected);
        EXPECT_EQ(Files(), std::vector<std::string>{"drawing.svg"});
    }
}

TEST_F(SaveFileTest, FollowsLinksToTheFileTheyName) {
    ASSERT_EQ(mkdir(At("real").c_str(), 0700), 0);
    Write(At("real/target.svg"), "old");
    ASSERT_EQ(chmod(At("real/target.svg").c_str(), 0600), 0);
    struct Case {
        const char* Link;
        const char* LinksTo;  // as written in the link
        const char* Reaches;  // the file that must hold the content
    };
    const Case cases[] = {
        {"relative.svg", "real/target.svg", "real/target.svg"},
        {"absolute.svg", nullptr, "real/target.svg"},  // the absolute path of the target
        {"chain.svg", "relative.svg", "real/target.svg"},
        {"real/inside.svg", "target.svg", "real/target.svg"},  // read from the link's folder
        {"dangling.svg", "real/new.svg", "real/new.svg"},      // the file is created
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Link);
        const std::string linksTo = c.LinksTo ? c.LinksTo : At("real/target.svg");
        ASSERT_EQ(symlink(linksTo.c_str(), At(c.Link).c_str()), 0);
        const std::string content = "content " + std::to_string(++round);
        EXPECT_EQ(Saved(At(c.Link), content), "");
        EXPECT_EQ(Read(At(c.Reaches)), content);
        EXPECT_TRUE(S_ISLNK(Mode(At(c.Link))));
        char written[256] = {};
        ASSERT_GT(readlink(At(c.Link).c_str(), written, sizeof written - 1), 0);
        EXPECT_EQ(std::string(written), linksTo);
    }
    EXPECT_EQ(Mode(At("real/target.svg")) & 07777, 0600u);
    EXPECT_EQ(Files(At("real")), (std::vector<std::string>{"inside.svg", "new.svg", "target.svg"}));
}

TEST_F(SaveFileTest, RefusesWhatIsNotAFileAndLeavesIt) {
    const std::string folder = At("folder.svg");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string fifo = At("fifo.svg");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string socketPath = At("socket.svg");
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(symlink("fifo.svg", At("to-fifo.svg").c_str()), 0);
    // A device of its own (the null device's numbers), as only root may make one: replacing
    // it would show as a regular file afterwards.
    const std::string device = At("device.svg");
    const bool hasDevice = mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;

    struct Case {
        std::string Path;
        bool (*Kind)(mode_t);
    };
    std::vector<Case> cases = {
        {folder, [](mode_t m) { return S_ISDIR(m); }},
        {fifo, [](mode_t m) { return S_ISFIFO(m); }},
        {socketPath, [](mode_t m) { return S_ISSOCK(m); }},
        {At("to-fifo.svg"), [](mode_t m) { return S_ISLNK(m); }},
    };
    if (hasDevice) cases.push_back({device, [](mode_t m) { return S_ISCHR(m); }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(Saved(c.Path, "<svg/>"), "Cannot write '" + c.Path + "': not a regular file");
        EXPECT_TRUE(c.Kind(Mode(c.Path)));
    }
    close(listening);
    std::vector<std::string> expected = {"fifo.svg", "folder.svg", "socket.svg", "to-fifo.svg"};
    if (hasDevice) expected.insert(expected.begin(), "device.svg");
    EXPECT_EQ(Files(), expected);
    EXPECT_EQ(Files(folder), std::vector<std::string>{});
}

TEST_F(SaveFileTest, SaysWhyWhenThePathCannotBeReached) {
    ASSERT_EQ(symlink("loop-b.svg", At("loop-a.svg").c_str()), 0);
    ASSERT_EQ(symlink("loop-a.svg", At("loop-b.svg").c_str()), 0);
    struct Case {
        std::string Path;
        std::string Message;
    };
    const Case cases[] = {
        {At("missing/drawing.svg"),
         "Cannot write '" + At("missing/drawing.svg") +
             "': cannot create a temporary file: " + std::strerror(ENOENT)},
        {At("loop-a.svg"), "Cannot write '" + At("loop-a.svg") +
                               "': cannot follow the link: " + std::strerror(ELOOP)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(Saved(c.Path, "<svg/>"), c.Message);
    }
    EXPECT_EQ(Files(), (std::vector<std::string>{"loop-a.svg", "loop-b.svg"}));
}

// Runs check as a user that is not root (nobody when the test runs as root, in a child
// process), as permissions bind every user but root; check's failures are counted in its
// exit status.
int FailuresAsAnOrdinaryUser(const std::string& dir, const std::function<int()>& check) {
    if (geteuid() != 0) return check();
    if (chown(dir.c_str(), kNobody, kNobody) != 0) return 100;
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(101);
        _exit(check());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 102;
    return WEXITSTATUS(status);
}

TEST_F(SaveFileTest, KeepsAFileItMayNotReplace) {
    const std::string dir = m_dir;
    const int failures = FailuresAsAnOrdinaryUser(dir, [dir] {
        int failed = 0;
        const auto expect = [&failed](bool good, const char* what) {
            if (!good) std::fprintf(stderr, "failed: %s\n", what);
            failed += good ? 0 : 1;
        };
        // A read-only file in a folder we may write.
        const std::string readOnly = dir + "/read-only.svg";
        Write(readOnly, "old");
        chmod(readOnly.c_str(), 0444);
        expect(Saved(readOnly, "new") == "Cannot write '" + readOnly +
                                             "': cannot write the file: " + std::strerror(EACCES),
               "a read-only file is refused");
        expect(Read(readOnly) == "old", "the read-only file is kept");
        // A file we may write in a folder we may not: no temporary file can be made.
        const std::string locked = dir + "/locked";
        mkdir(locked.c_str(), 0700);
        const std::string inside = locked + "/drawing.svg";
        Write(inside, "old");
        chmod(locked.c_str(), 0500);
        expect(Saved(inside, "new") ==
                   "Cannot write '" + inside +
                       "': cannot create a temporary file: " + std::strerror(EACCES),
               "a file in a locked folder is refused");
        expect(Read(inside) == "old", "the file in the locked folder is kept");
        chmod(locked.c_str(), 0700);
        return failed;
    });
    EXPECT_EQ(failures, 0);
}

}  // namespace
