// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#pragma once

#include "engine/errors.h"

namespace drawing {

// A picture file that cannot be loaded or shown. what() is exactly the text of the error box,
// e.g. "Unknown picture file extension (.txt)" or "JPEG error #53".
class PictureError : public engine::Error {
public:
    using engine::Error::Error;
};

}  // namespace drawing
