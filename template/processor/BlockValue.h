#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tessilant
{

/** One parameter of a plug-in's ParameterSnapshot: the store's raw value, read once at the start of each block. */
class BlockValue
{
public:
    BlockValue (const juce::AudioProcessorValueTreeState& apvts, const char* parameterID)
        : rawValue (*apvts.getRawParameterValue (parameterID))
    {
    }

    /** Audio thread. A NaN passes every clamp on its way here, so it leaves the previous block's value standing. */
    double read()
    {
        if (const auto latest = rawValue.load(); ! std::isnan (latest))
            value = latest;

        return value;
    }

private:
    const std::atomic<float>& rawValue;
    double value = rawValue.load();
};

} // namespace tessilant
