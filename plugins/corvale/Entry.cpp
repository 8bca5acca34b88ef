/*
 * Creates Corvale's processor for the JUCE wrapper, which takes ownership of it.
 */
#include "plugins/corvale/CorvaleAudioProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new corvale::CorvaleAudioProcessor();
}
