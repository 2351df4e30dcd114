// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include <string>

#include "engine/errors.h"

namespace compare {

// A file that could not be saved. what() is "Cannot write '<path>': <reason>"; Reason() is
// the reason alone, for a face that names the path its own way. Both are made of the fixed
// texts of compare/messages.h, with the system's reason standing as it is.
class FileError : public engine::Error {
public:
    FileError(const std::string& path, engine::TMessage reason);
    const engine::TMessage& Reason() const { return Message().Arguments.back(); }
};

// Saves content as the file at path, so that the file holds either its old content or all of
// the new, and replaces nothing that is not a file:
//   - a new file, or an existing regular file, is written to a temporary file in the same
//     folder and renamed over it; an existing file keeps its mode (a 0600 file stays 0600)
//     and, where the system allows, its owner, and one that may not be written is refused;
//   - a symbolic link is followed (through a chain of them), and the file it names is
//     replaced or created; the link stays;
//   - a folder, a device (/dev/full), a FIFO or a socket is refused, and left as it is.
// Throws FileError, one line naming the path and the reason:
//   "Cannot write '/dev/full': not a regular file",
//   "Cannot write 'x/y.svg': cannot create a temporary file: No such file or directory".
// The temporary file is removed on failure. Every face writes its files through this.
void SaveFile(const std::string& path, const std::string& content);

}  // namespace compare
