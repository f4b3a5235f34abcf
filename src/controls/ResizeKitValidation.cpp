/*
 * Checks and stores the six form size settings. Zero means unset and is always accepted, and a
 * negative value is always refused. Any other value is compared with the related settings listed
 * by checksOf, and rejection returns the message for the first comparison it fails. setSizeSetting
 * writes the field through fieldOf only when rejection returns no message, so a refused value
 * leaves the settings unchanged.
 */
#include "controls/ResizeKitValidation.h"

#include <vector>

namespace termora::resizekit {
namespace {

// One comparison with another setting: the value may be neither below a
// lower bound nor above an upper one.
struct Check {
    const char* otherName;
    int other;
    bool onlyWhenSet;  // skipped while the other setting is 0
    bool otherIsUpperBound;
};

// The list's order decides which message is reported when a value fails two checks. A width is
// checked against the minimum even while that minimum is 0, which any positive width passes. The
// minimum and maximum are each checked against the other and against the size, once those are set.
std::vector<Check> checksOf(SizeProperty property, const SizeSettings& s) {
    switch (property) {
        case SizeProperty::FormWidth:
            return {{"FormMinWidth", s.formMinWidth, false, false}, {"FormMaxWidth", s.formMaxWidth, true, true}};
        case SizeProperty::FormHeight:
            return {{"FormMinHeight", s.formMinHeight, false, false}, {"FormMaxHeight", s.formMaxHeight, true, true}};
        case SizeProperty::FormMaxWidth:
            return {{"FormMinWidth", s.formMinWidth, true, false}, {"FormWidth", s.formWidth, true, false}};
        case SizeProperty::FormMaxHeight:
            return {{"FormMinHeight", s.formMinHeight, true, false}, {"FormHeight", s.formHeight, true, false}};
        case SizeProperty::FormMinWidth:
            return {{"FormMaxWidth", s.formMaxWidth, true, true}, {"FormWidth", s.formWidth, true, true}};
        case SizeProperty::FormMinHeight:
            return {{"FormMaxHeight", s.formMaxHeight, true, true}, {"FormHeight", s.formHeight, true, true}};
    }
    // With no checks, any value that is zero or positive is accepted.
    return {};
}

// Maps each property to its field so that setSizeSetting writes the same setting that checksOf
// validated.
int& fieldOf(SizeSettings& s, SizeProperty property) {
    switch (property) {
        case SizeProperty::FormWidth: return s.formWidth;
        case SizeProperty::FormHeight: return s.formHeight;
        case SizeProperty::FormMaxWidth: return s.formMaxWidth;
        case SizeProperty::FormMaxHeight: return s.formMaxHeight;
        case SizeProperty::FormMinWidth: return s.formMinWidth;
        case SizeProperty::FormMinHeight: return s.formMinHeight;
    }
    return s.formWidth;
}

std::string negativeMessage(MessageLanguage language) {
    return language == MessageLanguage::Japanese ? "0 以上の値を入れてください"
                                                 : "Set this value equal to or greater than 0";
}

// For example, a FormWidth of 800 with a FormMaxWidth of 600 fails the upper-bound check and gives
// "Set this value equal to or less than the FormMaxWidth".
std::string boundMessage(const Check& check, MessageLanguage language) {
    const std::string name = check.otherName;
    if (language == MessageLanguage::Japanese)
        return name + (check.otherIsUpperBound ? " 以下の値を入れてください" : " 以上の値を入れてください");
    return (check.otherIsUpperBound ? "Set this value equal to or less than the "
                                    : "Set this value equal to or greater than the ") +
           name;
}

std::optional<std::string> rejection(SizeProperty property, int value, const SizeSettings& settings,
                                     MessageLanguage language) {
    if (value == 0) return std::nullopt;
    if (value < 0) return negativeMessage(language);
    for (const Check& check : checksOf(property, settings)) {
        // An unset bound, such as FormMaxWidth at 0, would otherwise reject every positive value.
        if (check.onlyWhenSet && check.other == 0) continue;
        const bool outside = check.otherIsUpperBound ? value > check.other : value < check.other;
        if (outside) return boundMessage(check, language);
    }
    return std::nullopt;
}

}  // namespace

// Returns the refusal message, or nothing once the value has been stored.
std::optional<std::string> setSizeSetting(SizeSettings& settings, SizeProperty property, int value,
                                          MessageLanguage language) {
    auto message = rejection(property, value, settings, language);
    if (!message) fieldOf(settings, property) = value;
    return message;
}

}  // namespace termora::resizekit
