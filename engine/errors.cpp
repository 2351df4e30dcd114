// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Orvalen developers

#include "engine/errors.h"

namespace engine {

TMessage Fixed(std::string text, std::vector<TMessage> arguments) {
    return {std::move(text), std::move(arguments), false};
}

TMessage Verbatim(std::string text) { return {std::move(text), {}, true}; }

std::string RenderedMessage(const TMessage& message, const TTranslate& translate) {
    if (message.Verbatim) return message.Text;
    const std::string text = translate ? translate(message.Text) : message.Text;
    std::string rendered;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto place = static_cast<std::size_t>(next - '0');
        if (text[i] == '%' && next >= '1' && next <= '9' && place <= message.Arguments.size()) {
            rendered.append(RenderedMessage(message.Arguments[place - 1], translate));
            ++i;
        } else {
            rendered.push_back(text[i]);
        }
    }
    return rendered;
}

Error::Error(const std::string& message) : Error(Verbatim(message)) {}

Error::Error(TMessage message)
    : std::runtime_error(RenderedMessage(message)),
      m_message(std::make_shared<const TMessage>(std::move(message))) {}

ConversionError::ConversionError(const std::string& entryText)
    : Error(Fixed(wording::kNotAFloatingPointValue, {Verbatim(entryText)})) {}

FloatingPointOverflow::FloatingPointOverflow() : Error(Fixed(wording::kFloatingPointOverflow)) {}

InvalidFloatingPointOperation::InvalidFloatingPointOperation()
    : Error(Fixed(wording::kInvalidFloatingPointOperation)) {}

// 2^31 mm / 25 = 85899345.92 inches: 85899345 is the largest whole number of inches that fits.
DiagonalTooLarge::DiagonalTooLarge()
    : Error(Fixed(wording::kDiagonalTooLarge, {Verbatim("85899345"), Fixed(wording::kInches)})) {}

InvalidViewingDistance::InvalidViewingDistance() : Error(Fixed(wording::kInvalidViewingDistance)) {}

InvalidCurveRadius::InvalidCurveRadius() : Error(Fixed(wording::kInvalidCurveRadius)) {}

InvalidViewingAngle::InvalidViewingAngle() : Error(Fixed(wording::kInvalidViewingAngle)) {}

InvalidBezel::InvalidBezel() : Error(Fixed(wording::kInvalidBezel)) {}

InvalidAspectRatio::InvalidAspectRatio() : Error(Fixed(wording::kInvalidAspectRatio)) {}

const std::vector<const char*>& MessageTexts() {
    static const std::vector<const char*> texts = {
        wording::kNotAFloatingPointValue,
        wording::kFloatingPointOverflow,
        wording::kInvalidFloatingPointOperation,
        wording::kDiagonalTooLarge,
        wording::kInches,
        wording::kCentimetres,
        wording::kMillimetres,
        wording::kInvalidViewingDistance,
        wording::kInvalidCurveRadius,
        wording::kInvalidViewingAngle,
        wording::kInvalidBezel,
        wording::kInvalidAspectRatio,
    };
    return texts;
}

std::string WithFinalPeriod(const std::string& message) {
    if (!message.empty() && TakesFinalPeriod(static_cast<unsigned char>(message.back()))) {
        return message + '.';
    }
    return message;
}

}  // namespace engine
