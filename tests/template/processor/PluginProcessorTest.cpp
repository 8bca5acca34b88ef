/*
 * Sends audio and MIDI through the processor of each plug-in and checks the output, the parameters
 * and the side effects of a block. A test starts with a newly created processor and mostly calls
 * play(), which runs a copy of its buffer through processBlock together with the fixture's midi.
 * Tests that need a prepared processor call prepareToPlay themselves, and those about controllers
 * first load a chunk that holds the mappings.
 */
#include "tests/support/Allocations.h"
#include "tests/support/Chunks.h"
#include "tests/support/Plugins.h"

#include <xmmintrin.h>

namespace tests
{
namespace
{

struct Processor : ForEachPlugin
{
    // Takes the buffer by value, so the caller's input stays unchanged and can be compared with
    // the result.
    template <typename Sample>
    juce::AudioBuffer<Sample> play (juce::AudioBuffer<Sample> buffer)
    {
        processor->processBlock (buffer, midi);
        return buffer;
    }

    const std::unique_ptr<tessilant::PluginProcessor> processor = plugin.create();
    juce::MidiBuffer midi;
};

RUN_FOR_EACH_PLUGIN (Processor);

TEST_P (Processor, GivesSilenceForSilenceBeforeItIsPrepared)
{
    juce::AudioBuffer<float> silence (2, 256);
    silence.clear();

    EXPECT_EQ (play (silence).getMagnitude (0, 256), 0.0f);
    EXPECT_TRUE (isFinite (play (noise<float> (2, 256))));
}

TEST_P (Processor, LeavesFurtherChannelsAsTheyCame)
{
    processor->prepareToPlay (48000.0, 512);
    // The block is far longer than the 512 samples announced, and the last sample of channel 0
    // must still be processed.
    const auto input = noise<float> (4, 10000);
    const auto output = play (input);

    EXPECT_NE (output.getSample (0, 9999), input.getSample (0, 9999));
    EXPECT_EQ (samplesOf (output, 2), samplesOf (input, 2));
    EXPECT_EQ (samplesOf (output, 3), samplesOf (input, 3));
}

TEST_P (Processor, IgnoresWhatIsLeftInAnOutputWithoutInput)
{
    const auto secondOutputFor = [this] (auto buffer, float leftOver)
    {
        // A gain of 1 keeps the noise in the second channel and 0 clears it. Preparing before each
        // run keeps the first run from colouring the second.
        buffer.applyGain (1, 0, buffer.getNumSamples(), leftOver);
        processor->prepareToPlay (48000.0, 512);
        return samplesOf (play (buffer), 1);
    };

    // With one input and two outputs, the second channel carries no input, so its old content must
    // not matter.
    processor->setPlayConfigDetails (1, 2, 48000.0, 512);
    EXPECT_EQ (secondOutputFor (noise<float> (2, 64), 1.0f), secondOutputFor (noise<float> (2, 64), 0.0f));
    EXPECT_EQ (secondOutputFor (noise<double> (2, 64), 1.0f), secondOutputFor (noise<double> (2, 64), 0.0f));
}

TEST_P (Processor, TakesControllersFromBlocksWithoutAudio)
{
    // With 100 as the mapping's last number, a controller value of 25 gives 0.25 and 75 gives
    // 0.75.
    load (*processor, chunkWith (midiLearn (mapping (7, plugin.wetID, 128, 100))));

    for (const auto& [numChannels, numSamples, value] : { std::tuple (0, 64, 25), { 2, 0, 75 } })
    {
        midi = juce::MidiBuffer (juce::MidiMessage::controllerEvent (1, 7, value));
        play (noise<float> (numChannels, numSamples));
        EXPECT_NEAR (valueOf (*processor, plugin.wetID), value / 100.0, 1.0e-6);
    }
}

TEST_P (Processor, FlushesDenormalsAndRestoresTheControlRegister)
{
    processor->prepareToPlay (48000.0, 512);

    // Fully dry, so that nothing but the flush can keep the sample from the output.
    setValue (*processor, plugin.wetID, 0.0f);

    const auto expectFlushed = [this]<typename Sample> (Sample denormal)
    {
        juce::AudioBuffer<Sample> buffer (2, 1);
        buffer.clear();
        buffer.setSample (0, 0, denormal);

        const auto before = _mm_getcsr();
        processor->processBlock (buffer, midi);

        // The register must match before the sample is compared, as a thread that treats denormals
        // as zero would find them equal anyway.
        EXPECT_EQ (_mm_getcsr(), before);
        EXPECT_EQ (buffer.getSample (0, 0), Sample()) << sizeof (Sample) * 8 << " bits";
    };

    expectFlushed (1.0e-310);
    expectFlushed (1.0e-40f);
}

TEST_P (Processor, StaysFiniteWhenAHostAutomatesWithNotANumber)
{
    const juce::ScopedValueSetter invalidInput (assertionsAllowed, true);
    processor->prepareToPlay (48000.0, 512);

    for (auto* parameter : processor->getParameters())
        parameter->setValueNotifyingHost (std::numeric_limits<float>::quiet_NaN());

    EXPECT_TRUE (isFinite (play (noise<double> (2, 64))));
    EXPECT_FALSE (textOf (save (*processor)).containsIgnoreCase ("nan"));
}

TEST_P (Processor, ABlockAllocatesNothing)
{
    std::string mappings;

    for (size_t i = 0; i < plugin.parameters.size(); ++i)
    {
        const auto number = 20 + static_cast<int> (i);
        mappings += mapping (number, plugin.parameters[i].id, 128, 0);

        for (const auto value : { 10, 127, 3, 64 })
            midi.addEvent (juce::MidiMessage::controllerEvent (1, number, value), 0);
    }

    load (*processor, chunkWith (midiLearn (mappings)));
    // Preparing has to allocate, which proves that the counter works before a count of zero is
    // expected below.
    ASSERT_GT (countAllocations ([this] { processor->prepareToPlay (48000.0, 512); }), 0);

    // Made outside the counted call, so that their own memory is not counted.
    auto small = noise<float> (2, 16), large = noise<float> (2, 8192);
    auto precise = noise<double> (2, 512);
    processor->midiLearn.arm (plugin.wetID);

    const auto playAll = [&]
    {
        processor->processBlock (small, midi);
        processor->processBlock (large, midi);
        processor->processBlock (precise, midi);
    };

    EXPECT_EQ (countAllocations (playAll), 0);
    EXPECT_NEAR (valueOf (*processor, plugin.wetID), 0.5, 1.0e-6);
}

} // namespace
} // namespace tests
