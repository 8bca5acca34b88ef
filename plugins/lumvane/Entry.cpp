/*
 * Creates Lumvane's processor for the JUCE wrapper, which takes ownership of it.
 */
#include "plugins/lumvane/LumvaneAudioProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new lumvane::LumvaneAudioProcessor();
}
