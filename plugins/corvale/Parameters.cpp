/*
 * Defines Corvale's parameters with their ranges, defaults and text conversions, and packs them
 * into one group for the processor's state. Typed text is reduced to a number and then clamped to
 * the parameter's range.
 */
#include "plugins/corvale/Parameters.h"

#include "plugins/corvale/CorvaleAudioProcessor.h"
#include "template/processor/FloatParameter.h"
#include "template/processor/ParameterText.h"

namespace corvale
{
namespace
{

using tessilant::ratioFromText;
using tessilant::ratioToText;

constexpr float maxGain = 2.0f;
// The table's 13 rows give 12, so the range of the pattern follows the table.
constexpr float lastRow = FormantBank::vowelTable.size() - 1;

juce::String gainToText (float value, int)
{
    return tessilant::formatTwoDecimals (value);
}

float gainFromText (const juce::String& text)
{
    // A typed 3 is held to 2, the top of the range.
    return juce::jlimit (0.0f, maxGain, tessilant::leadingNumber (text));
}

juce::String patternToText (float value, int)
{
    return tessilant::formatTwoDecimals (value);
}

// Fractions are kept, since 3.5 is a valid position, halfway between rows 3 and 4 of the vowel
// table.
float patternFromText (const juce::String& text)
{
    return juce::jlimit (0.0f, lastRow, tessilant::leadingNumber (text));
}

// clang-format off
constexpr tessilant::FloatParameter
    //        ID            name          start end      step    default label
    low     { id::lowGain,  "CR LOW",     0.0f, maxGain, 0.01f,  1.0f,   "scalar", gainToText,    gainFromText },
    mid     { id::midGain,  "CR MID",     0.0f, maxGain, 0.01f,  1.0f,   "scalar", gainToText,    gainFromText },
    high    { id::highGain, "CR HIGH",    0.0f, maxGain, 0.01f,  1.0f,   "scalar", gainToText,    gainFromText },
    pattern { id::pattern,  "CR PAT",     0.0f, lastRow, 0.001f, 3.0f,   "scalar", patternToText, patternFromText },
    dryWet  { id::dryWet,   "CR DRY/WET", 0.0f, 1.0f,    0.01f,  0.5f,   "scalar", ratioToText,   ratioFromText };
// clang-format on

} // namespace

// The defaults agree with what FormantBank::prepare sets: row 3, gains of 1 and a mix of 0.5. Each
// create() makes a new parameter, which the group then owns.
juce::AudioProcessorValueTreeState::ParameterLayout CorvaleAudioProcessor::createParameterLayout()
{
    return { std::make_unique<juce::AudioProcessorParameterGroup> ("GRP_CORV", "CORV", "|", low.create(), mid.create(),
                                                                   high.create(), pattern.create(), dryWet.create()) };
}

} // namespace corvale
