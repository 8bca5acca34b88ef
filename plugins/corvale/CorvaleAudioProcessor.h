/*
 * Declares the processor that joins Corvale's parameters to its filter. The snapshot holds a
 * reader for each parameter, and updateEngineParameters copies their values to the engine before a
 * block is filtered.
 */
#pragma once

#include "plugins/corvale/FormantBank.h"
#include "plugins/corvale/Parameters.h"
#include "template/processor/BlockValue.h"
#include "template/processor/PluginProcessor.h"

namespace corvale
{

/** Runs the vowel filter on the left input alone, and writes the result to both outputs. */
class CorvaleAudioProcessor final : public tessilant::PluginProcessor
{
public:
    CorvaleAudioProcessor();

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    juce::AudioProcessorEditor* createEditor() override;

private:
    struct ParameterSnapshot
    {
        tessilant::BlockValue lowGain, midGain, highGain, dryWet, pattern;
    };

    // Static, because the constructor calls it for an argument of the base class, before this
    // object's own members exist.
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    void processInternal (juce::AudioBuffer<double>&, const juce::MidiBuffer&) override;
    void updateEngineParameters();

    FormantBank engine;

    // The readers need apvts, which the base class has built by then. The names must stay in the
    // order in which the struct declares them.
    ParameterSnapshot snapshot { .lowGain = { apvts, id::lowGain },
                                 .midGain = { apvts, id::midGain },
                                 .highGain = { apvts, id::highGain },
                                 .dryWet = { apvts, id::dryWet },
                                 .pattern = { apvts, id::pattern } };
};

} // namespace corvale
