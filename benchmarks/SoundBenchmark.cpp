/*
 * Times how long the two plug-ins take to process stereo noise, each beside a floor built from
 * bare JUCE filters. The plug-in benchmarks go through measureProcessor, which prepares the
 * processor and passes float blocks on; the floors call measureFrames directly with double blocks.
 * measureFrames holds the timed loop and reports the time per frame, so that runs with different
 * block sizes can be compared.
 */
#include "plugins/corvale/CorvaleAudioProcessor.h"
#include "plugins/lumvane/LumvaneAudioProcessor.h"

#include <benchmark/benchmark.h>

#include <span>

// Each plug-in is measured beside a floor: the framework's filters that it cannot do without, and nothing else.

namespace
{

constexpr double sampleRate = 48000.0;
constexpr int usualBlockSize = 512;

/** Times the action on a fresh block of stereo noise, and reports the time for one frame. */
template <typename Sample, typename Action>
void measureFrames (benchmark::State& state, int blockSize, Action&& action)
{
    // The fixed seed gives the same noise on each run, so that results differ by code and not by
    // input.
    juce::Random random (1);
    juce::AudioBuffer<Sample> noise (2, blockSize), block (2, blockSize);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < blockSize; ++i)
            noise.setSample (channel, i, random.nextFloat() - 0.5f);

    for (auto _ : state)
    {
        // The action overwrites its block, so without this copy the filters would be fed their own
        // output. The copy is timed too, for floors and plug-ins alike.
        block.makeCopyOf (noise, true);
        action (block);
        benchmark::ClobberMemory();
    }

    // The rate multiplies the block size by the iterations and divides by the time, and the
    // inversion turns that into seconds per frame: 512 frames in 51.2 microseconds give 100 ns.
    state.counters["frame"] = { static_cast<double> (blockSize),
                                benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert };
}

/** In single precision, as most hosts play, so the copies to and from the work buffer count too. */
void measureProcessor (benchmark::State& state, juce::AudioProcessor& processor, int blockSize)
{
    juce::MidiBuffer midi;
    processor.prepareToPlay (sampleRate, blockSize);
    measureFrames<float> (state, blockSize, [&] (auto& block) { processor.processBlock (block, midi); });
}

void phaserFloor (benchmark::State& state)
{
    std::array<juce::dsp::FirstOrderTPTFilter<double>, 16> filters;

    for (auto& filter : filters)
    {
        filter.setType (juce::dsp::FirstOrderTPTFilterType::allpass);
        filter.prepare ({ sampleRate, usualBlockSize, 1 });
    }

    const auto process = [&] (auto& block)
    {
        auto* const* channels = block.getArrayOfWritePointers();

        for (int i = 0; i < usualBlockSize; ++i)
        {
            for (size_t each = 0; each < filters.size(); ++each)
            {
                auto& sample = channels[each / 8][i];
                // The cutoff moves on each frame, from 300 to 811 Hz over the block, so the cost
                // of new coefficients is part of the floor. Filters 0 to 7 serve the first channel
                // and 8 to 15 the second.
                filters[each].setCutoffFrequency (300.0 + i);
                sample = filters[each].processSample (0, sample);
            }
        }
    };

    measureFrames<double> (state, usualBlockSize, process);
}

void phaser (benchmark::State& state)
{
    lumvane::LumvaneAudioProcessor processor;

    // Parameters take values from 0 to 1, so the real value goes through the parameter's own range
    // first.
    const auto set = [&] (const char* id, float value)
    {
        processor.apvts.getParameter (id)->setValueNotifyingHost (
            processor.apvts.getParameterRange (id).convertTo0to1 (value));
    };

    set (lumvane::id::nbStageActive, static_cast<float> (state.range (0)));
    set (lumvane::id::color, 0.65f);
    set (lumvane::id::lfoAsymetry, 0.66f);
    set (lumvane::id::spread, 2.0f);
    measureProcessor (state, processor, static_cast<int> (state.range (1)));
}

void vowelFloor (benchmark::State& state)
{
    std::array<juce::dsp::StateVariableTPTFilter<double>, 3> bands;

    for (auto& band : bands)
    {
        band.setType (juce::dsp::StateVariableTPTFilterType::bandpass);
        band.prepare ({ sampleRate, usualBlockSize, 1 });
    }

    const auto process = [&] (auto& block)
    {
        // Only the first channel is filtered, as the plug-in filters its left input alone.
        for (auto& x : std::span (block.getWritePointer (0), usualBlockSize))
            x = bands[0].processSample (0, x) + bands[1].processSample (0, x) + bands[2].processSample (0, x);
    };

    measureFrames<double> (state, usualBlockSize, process);
}

void vowel (benchmark::State& state)
{
    corvale::CorvaleAudioProcessor processor;
    measureProcessor (state, processor, usualBlockSize);
}

BENCHMARK (phaserFloor);
BENCHMARK (phaser)->ArgNames ({ "stages", "block" })->ArgsProduct ({ { 2, 4, 6, 8 }, { usualBlockSize } });
// Varies the block size at eight stages; the 512 case is left to the line above, so it does not
// run twice.
BENCHMARK (phaser)->ArgNames ({ "stages", "block" })->ArgsProduct ({ { 8 }, { 32, 8192, 65536 } });
BENCHMARK (vowelFloor);
BENCHMARK (vowel);

} // namespace
