#pragma once

#include <juce_core/juce_core.h>

/** Parameter values as text and back. None of it depends on the locale, which a host may change. */
namespace tessilant
{

juce::String formatWholeNumber (float value);
juce::String formatTwoDecimals (float value);

/** True for "nan", which would pass every clamp, and for an exponent that would overflow the framework's reader. */
bool isNotANumber (const juce::String& text);

/** The number at the start of the text, or 0 if there is none. */
float leadingNumber (const juce::String& text);

/** A ratio of 0 to 1 is shown and typed as a percentage. */
juce::String ratioToText (float value, int maximumStringLength);
float ratioFromText (const juce::String& text);

} // namespace tessilant
