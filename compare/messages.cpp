// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "compare/messages.h"

#include <iterator>

namespace compare::wording {

const std::vector<const char*>& MessageTexts() {
    static const std::vector<const char*> texts = [] {
        std::vector<const char*> all(std::begin(kTexts), std::end(kTexts));
        all.insert(all.end(), std::begin(engine::wording::kTexts),
                   std::end(engine::wording::kTexts));
        return all;
    }();
    return texts;
}

}  // namespace compare::wording
