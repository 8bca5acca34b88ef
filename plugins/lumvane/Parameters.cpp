/*
 * Defines Lumvane's parameters with their ranges, defaults and text conversions, and packs them
 * into one group for the processor's state. The numeric ones come from a table of constants, while
 * the stereo switch is built on its own as a bool.
 */
#include "plugins/lumvane/Parameters.h"

#include "plugins/lumvane/LumvaneAudioProcessor.h"
#include "template/processor/FloatParameter.h"
#include "template/processor/ParameterText.h"

namespace lumvane
{
namespace
{

using tessilant::ratioFromText;
using tessilant::ratioToText;

juce::String stagesToText (float value, int)
{
    return tessilant::formatWholeNumber (value);
}

float stagesFromText (const juce::String& text)
{
    // An odd or fractional number between the limits passes here; updateEngineParameters makes the
    // count even before the engine sees it.
    return juce::jlimit (2.0f, 8.0f, tessilant::leadingNumber (text));
}

juce::String frequencyToText (float value, int)
{
    // The unit becomes part of the text, so frequencyFromText must cope with it when shown text is
    // typed back.
    return tessilant::formatTwoDecimals (value) + " Hz";
}

float frequencyFromText (const juce::String& text)
{
    // There is no clamp here, so the range of 0.01 to 10 Hz is not enforced at this point.
    return tessilant::leadingNumber (text);
}

juce::String spreadToText (float value, int)
{
    return tessilant::formatWholeNumber (value);
}

float spreadFromText (const juce::String& text)
{
    // The limits are the first and last rows of the processor's spreadTable, and must follow it if
    // it grows.
    return juce::jlimit (0.0f, 2.0f, tessilant::leadingNumber (text));
}

// clang-format off
constexpr tessilant::FloatParameter
    //          ID                 name               start  end    step   default label
    color     { id::color,         "PHASE COLOR",     0.0f,  1.0f,  0.01f, 0.0f,   "ratio",  ratioToText,     ratioFromText },
    asymetry  { id::lfoAsymetry,   "PH LFO ASYMETRY", 0.45f, 0.85f, 0.01f, 0.45f,  "ratio",  ratioToText,     ratioFromText },
    stages    { id::nbStageActive, "PH NB STAGES",    2.0f,  8.0f,  2.0f,  4.0f,   "scalar", stagesToText,    stagesFromText },
    frequency { id::lfoFrequency,  "PH LFO FREQ",     0.01f, 10.0f, 0.01f, 0.1f,   "scalar", frequencyToText, frequencyFromText },
    wet       { id::wetAmount,     "PH WET AMOUNT",   0.0f,  1.0f,  0.01f, 1.0f,   "ratio",  ratioToText,     ratioFromText },
    spread    { id::spread,        "PH SPREAD",       0.0f,  2.0f,  1.0f,  0.0f,   "scalar", spreadToText,    spreadFromText };
// clang-format on

} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout LumvaneAudioProcessor::createParameterLayout()
{
    // This one does not go through FloatParameter, so it has to pass the version hint itself.
    auto stereo = std::make_unique<juce::AudioParameterBool> (
        juce::ParameterID (id::stereo, tessilant::parameterVersionHint), "PHASE STEREO", true);

    return { std::make_unique<juce::AudioProcessorParameterGroup> (
        "GRP_PHASING", "PHASING", "|", color.create(), std::move (stereo), asymetry.create(), stages.create(),
        frequency.create(), wet.create(), spread.create()) };
}

} // namespace lumvane
