/*
 * Carries each block through the vowel filter. The parameters are read once at the start of the
 * block, then the first channel is filtered in place and copied over the second.
 */
#include "plugins/corvale/CorvaleAudioProcessor.h"

#include "plugins/corvale/CorvaleAudioProcessorEditor.h"

namespace corvale
{

CorvaleAudioProcessor::CorvaleAudioProcessor() : PluginProcessor (constants.processor, createParameterLayout()) {}

void CorvaleAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    // This puts the gains, vowel and mix back to their initial values; the next block's
    // updateEngineParameters brings the parameters' values in again.
    engine.prepare (sampleRate, prepareWorkBuffer (samplesPerBlock));
}

void CorvaleAudioProcessor::updateEngineParameters()
{
    engine.lowGain = snapshot.lowGain.read();
    engine.midGain = snapshot.midGain.read();
    engine.highGain = snapshot.highGain.read();
    // Outside 0 to 1, one of the two mix weights in processSample would turn negative.
    engine.wet = juce::jlimit (0.0, 1.0, snapshot.dryWet.read());
    engine.setFormants (FormantBank::formantsAt (snapshot.pattern.read()));
}

void CorvaleAudioProcessor::processInternal (juce::AudioBuffer<double>& buffer, const juce::MidiBuffer& midiMessages)
{
    updateEngineParameters();

    if (buffer.getNumChannels() >= 1)
    {
        auto* samples = buffer.getWritePointer (0);

        for (int i = 0; i < buffer.getNumSamples(); ++i)
            samples[i] = engine.processSample (samples[i]);

        if (buffer.getNumChannels() >= 2)
            buffer.copyFrom (1, 0, samples, buffer.getNumSamples());
    }

    // This runs even for a block without channels.
    handleMidiMessages (midiMessages);
}

juce::AudioProcessorEditor* CorvaleAudioProcessor::createEditor()
{
    return new CorvaleAudioProcessorEditor (*this);
}

} // namespace corvale
