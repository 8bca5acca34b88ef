/*
 * Declares the processor that joins Lumvane's parameters to its phaser. The snapshot holds a
 * reader for each parameter, and processInternal starts by having updateEngineParameters pass
 * their values to the engine, so a setting holds for a whole block.
 */
#pragma once

#include "plugins/lumvane/Parameters.h"
#include "plugins/lumvane/PhaserEngine.h"
#include "template/processor/BlockValue.h"
#include "template/processor/PluginProcessor.h"

namespace lumvane
{

/** Runs the phaser on the first two channels. A mono block feeds both sides and gets their mean. */
class LumvaneAudioProcessor final : public tessilant::PluginProcessor
{
public:
    LumvaneAudioProcessor();

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    juce::AudioProcessorEditor* createEditor() override;

private:
    struct ParameterSnapshot
    {
        tessilant::BlockValue color, stereo, lfoAsymetry, nbStageActive, lfoFrequency, wetAmount, spread;
    };

    // Static, because the constructor calls it for an argument of the base class, before this
    // object's own members exist.
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    void processInternal (juce::AudioBuffer<double>&, const juce::MidiBuffer&) override;
    void updateEngineParameters();

    PhaserEngine engine;

    // The readers need apvts, which the base class has built by then. The names must stay in the
    // order in which the struct declares them.
    ParameterSnapshot snapshot { .color = { apvts, id::color },
                                 .stereo = { apvts, id::stereo },
                                 .lfoAsymetry = { apvts, id::lfoAsymetry },
                                 .nbStageActive = { apvts, id::nbStageActive },
                                 .lfoFrequency = { apvts, id::lfoFrequency },
                                 .wetAmount = { apvts, id::wetAmount },
                                 .spread = { apvts, id::spread } };
};

} // namespace lumvane
