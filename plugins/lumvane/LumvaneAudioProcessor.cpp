/*
 * Carries each block through the phaser. The parameters are read once per block and turned into
 * valid engine settings, then the samples go through in left and right pairs, in place.
 */
#include "plugins/lumvane/LumvaneAudioProcessor.h"

#include "plugins/lumvane/LumvaneAudioProcessorEditor.h"

namespace lumvane
{
namespace
{

// Each row has one factor per stage, which multiplies that stage's cutoff. Row 0 keeps the stages
// together; in the others, neighbours move apart by about the same ratio, as 0.75 * 1.33 is close
// to 1 and 0.5 * 2 is 1.
constexpr PhaserEngine::SpreadFactors spreadTable[] = {
    { 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0 },
    { 0.75, 1.33, 0.75, 1.33, 0.75, 1.33, 0.75, 1.33 },
    { 0.5, 2.0, 0.5, 2.0, 0.5, 2.0, 0.5, 2.0 },
};

constexpr int lastSpreadRow = std::ssize (spreadTable) - 1;

} // namespace

LumvaneAudioProcessor::LumvaneAudioProcessor() : PluginProcessor (constants.processor, createParameterLayout()) {}

void LumvaneAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    const auto reservedSamples = prepareWorkBuffer (samplesPerBlock);
    engine.prepare ({ sampleRate, reservedSamples, static_cast<juce::uint32> (getTotalNumOutputChannels()) });
}

void LumvaneAudioProcessor::updateEngineParameters()
{
    engine.setColour (snapshot.color.read());
    engine.setStereo (snapshot.stereo.read() > 0.5);
    engine.setAsymmetry (snapshot.lfoAsymetry.read());

    const auto stages = static_cast<int> (snapshot.nbStageActive.read());
    // An odd count drops to the even one below, so 7 becomes 6. The clamp comes last, because a 1
    // would have become 0.
    engine.setNumStages (juce::jlimit (PhaserEngine::minimumStages, PhaserEngine::maximumStages, stages - stages % 2));

    engine.setLfoFrequency (snapshot.lfoFrequency.read());
    engine.setWet (juce::jlimit (0.0, 1.0, snapshot.wetAmount.read()));
    // The value is cut to a whole number and clamped, so it cannot index outside the table.
    engine.setSpread (spreadTable[juce::jlimit (0, lastSpreadRow, static_cast<int> (snapshot.spread.read()))]);
}

void LumvaneAudioProcessor::processInternal (juce::AudioBuffer<double>& buffer, const juce::MidiBuffer& midiMessages)
{
    updateEngineParameters();

    auto* const* channels = buffer.getArrayOfWritePointers();

    if (buffer.getNumChannels() >= 2)
    {
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            engine.processStereoSample (channels[0][i], channels[1][i]);
    }
    else if (buffer.getNumChannels() == 1)
    {
        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            auto left = channels[0][i], right = left;
            engine.processStereoSample (left, right);
            // The mean keeps the level: if both sides come out as x, the result is x and not 2x.
            channels[0][i] = (right + left) * 0.5;
        }
    }

    handleMidiMessages (midiMessages);
}

juce::AudioProcessorEditor* LumvaneAudioProcessor::createEditor()
{
    return new LumvaneAudioProcessorEditor (*this);
}

} // namespace lumvane
