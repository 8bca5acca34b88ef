#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tessilant
{

/** The IDs of a processor's parameters, in the host's order. */
inline juce::StringArray parameterIDsOf (const juce::AudioProcessor& processor)
{
    juce::StringArray ids;

    for (const auto* parameter : processor.getParameters())
        if (const auto* withID = dynamic_cast<const juce::AudioProcessorParameterWithID*> (parameter))
            ids.add (withID->paramID);

    return ids;
}

} // namespace tessilant
