/*
 * Writes floats as fixed-point text and reads typed text back, turning whatever holds no usable
 * number into 0 so that a caller can clamp the result.
 */
#include "template/processor/ParameterText.h"

#include <version>

#ifdef __cpp_lib_format
    #include <format>
namespace formatting = std;
#else
    #include <fmt/format.h>
namespace formatting = fmt;
#endif

namespace tessilant
{

juce::String formatWholeNumber (float value)
{
    return formatting::format ("{:.0f}", value);
}

juce::String formatTwoDecimals (float value)
{
    return formatting::format ("{:.2f}", value);
}

bool isNotANumber (const juce::String& text)
{
    constexpr int longestExponent = 8;

    const auto number = text.trimStart().initialSectionContainingOnly ("+-.0123456789eE");
    // Signs and leading zeros don't count towards the length: 1e-0012 leaves 12 and is read, while
    // 1e123456789 leaves nine digits and is refused.
    const auto exponent = number.fromFirstOccurrenceOf ("e", false, true).trimCharactersAtStart ("+-0");
    return exponent.length() > longestExponent || std::isnan (text.getDoubleValue());
}

float leadingNumber (const juce::String& text)
{
    return isNotANumber (text) ? 0.0f : static_cast<float> (text.getDoubleValue());
}

juce::String ratioToText (float value, int)
{
    return formatTwoDecimals (value * 100.0f) + " %";
}

float ratioFromText (const juce::String& text)
{
    // Clamps in percent before dividing, so 150 gives 1.
    return juce::jlimit (0.0f, 100.0f, leadingNumber (text)) / 100.0f;
}

} // namespace tessilant
