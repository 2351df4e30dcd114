// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "compare/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

#include "compare/display_argument.h"
#include "compare/messages.h"

namespace compare {
namespace {

// As many links as the kernel follows in one path (SYMLOOP_MAX on Linux).
constexpr int kMostLinksFollowed = 40;

// A step that failed, with the system's reason for it.
[[noreturn]] void Fail(const std::string& path, const char* step, int error) {
    throw FileError(path, engine::Fixed(step, {engine::Verbatim(std::strerror(error))}));
}

// The folder part of a path, "." for none: "a/b.svg" -> "a", "/b.svg" -> "/", "b.svg" -> ".".
std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The path that path's links lead to, the path itself when it is no link or names nothing
// yet: a link's relative target is read from the link's own folder.
std::string FollowLinks(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops <= kMostLinksFollowed; ++hops) {
        struct stat status {};
        if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
        std::vector<char> target(static_cast<std::size_t>(PATH_MAX) + 1);
        const ssize_t length = readlink(current.c_str(), target.data(), target.size() - 1);
        if (length < 0) Fail(path, wording::kCannotReadLink, errno);
        const std::string link(target.data(), static_cast<std::size_t>(length));
        current = link.front() == '/' ? link : Folder(current) + "/" + link;
    }
    Fail(path, wording::kCannotFollowLink, ELOOP);
}

// Writes all of content to fd, going on after an interrupted write.
bool WriteAll(int fd, const std::string& content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

FileError::FileError(const std::string& path, engine::TMessage reason)
    : engine::Error(engine::Fixed(wording::kCannotWriteFile,
                                  {engine::Verbatim(Shown(path)), std::move(reason)})) {}

void SaveFile(const std::string& path, const std::string& content) {
    const std::string target = FollowLinks(path);
    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) Fail(path, wording::kCannotLookAtFile, errno);
    if (exists && !S_ISREG(existing.st_mode))
        throw FileError(path, engine::Fixed(wording::kNotARegularFile));
    // Renaming over a file needs only the folder's permission; a file its owner made
    // read-only is refused as writing into it would be.
    if (exists && access(target.c_str(), W_OK) != 0) Fail(path, wording::kFileNotWritable, errno);

    std::string temporary = target + ".XXXXXX";
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) Fail(path, wording::kCannotCreateTemporary, errno);
    temporary.assign(name.data());

    auto discard = [&](const char* what) {
        const int error = errno;
        close(fd);
        unlink(temporary.c_str());
        Fail(path, what, error);
    };
    // mkstemp creates the file for its owner only: give it the mode of the file it replaces,
    // or what a new file gets.
    mode_t mode = 0;
    if (exists) {
        // The owner as well where the system lets us (root replacing another user's file);
        // elsewhere the file becomes ours, as any editor's save makes it.
        if (existing.st_uid != geteuid() || existing.st_gid != getegid()) {
            [[maybe_unused]] const int ignored = fchown(fd, existing.st_uid, existing.st_gid);
        }
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(fd, mode) != 0) discard(wording::kCannotSetMode);
    if (!WriteAll(fd, content)) discard(wording::kWriteFailed);
    if (fsync(fd) != 0) discard(wording::kCannotFlush);
    if (close(fd) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        Fail(path, wording::kCannotClose, error);
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        Fail(path, wording::kCannotRename, error);
    }
}

}  // namespace compare
