#pragma once

#include "template/processor/MidiLearn.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace tessilant
{

struct ProcessorConstants
{
    const char* name;
    int editorWidth, editorHeight; ///< The size of the panel at a first opening, in pixels.
};

/** The processor frame of every plug-in: parameter store, double-precision processing, state and MIDI learn.

    A plug-in derives from it and supplies its parameter layout, prepareToPlay(), processInternal() and createEditor().
*/
class PluginProcessor : public juce::AudioProcessor
{
public:
    const juce::String getName() const override { return name; }
    void releaseResources() override {}

    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlock (juce::AudioBuffer<double>&, juce::MidiBuffer&) override;
    bool supportsDoublePrecisionProcessing() const override { return true; }

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int numBytes) override;

    juce::AudioProcessorValueTreeState apvts;
    MidiLearn midiLearn { apvts };

    /** Message thread. The size of the panel, without the top bar, kept between openings but not saved. */
    int editorWidth, editorHeight;

protected:
    PluginProcessor (const ProcessorConstants&, juce::AudioProcessorValueTreeState::ParameterLayout);

    /** Audio thread. Processes the block in place, and then calls handleMidiMessages(). */
    virtual void processInternal (juce::AudioBuffer<double>&, const juce::MidiBuffer&) = 0;

    /** For prepareToPlay(). Returns the block size that room was made for. */
    juce::uint32 prepareWorkBuffer (int samplesPerBlock);

    /** Audio thread. Comes after the block's audio, so a controller is heard from the next block on. */
    void handleMidiMessages (const juce::MidiBuffer&);

private:
    void handleMidiController (std::uint8_t status, std::uint8_t data1, std::uint8_t data2);

    template <typename Sample>
    void clearOutputsWithoutInput (juce::AudioBuffer<Sample>&) const;

    const char* const name;
    juce::AudioBuffer<double> workBuffer;
    MidiControllerAssembler controllerAssembler;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginProcessor)
};

} // namespace tessilant
