/*
 * Describes a parameter as plain data and builds the framework's object from it; each call of
 * create() makes a new one, which the caller owns.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tessilant
{

constexpr int parameterVersionHint = 1;

/** One row of a plug-in's parameter table: a linear, automatable parameter with texts of its own. */
struct FloatParameter
{
    const char* id;
    const char* name;
    // These are in the parameter's own units, not normalised to 0 to 1, and defaultValue belongs
    // between start and end.
    float start, end, interval, defaultValue;
    const char* label;
    // As plain function pointers these accept a lambda only if it captures nothing.
    juce::String (*toText) (float value, int maximumStringLength);
    float (*fromText) (const juce::String& text);

    std::unique_ptr<juce::AudioParameterFloat> create() const
    {
        const auto attributes = juce::AudioParameterFloatAttributes()
                                    .withLabel (label)
                                    .withStringFromValueFunction (toText)
                                    .withValueFromStringFunction (fromText);

        return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID (id, parameterVersionHint), name,
                                                            juce::NormalisableRange (start, end, interval),
                                                            defaultValue, attributes);
    }
};

} // namespace tessilant
