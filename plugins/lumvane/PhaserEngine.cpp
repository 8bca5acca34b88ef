/*
 * Implements a phaser with a chain of all-pass filters for each side. For each pair of samples the
 * LFO moves on and sets the sweep frequency of both sides; then input plus saturated feedback runs
 * through the active stages, and the result is mixed with the dry signal. The chain outputs are
 * kept as the feedback for the next sample. The colour shapes both the sweep range and the
 * feedback.
 */
#include "plugins/lumvane/PhaserEngine.h"

namespace lumvane
{
namespace
{

constexpr size_t leftSide = 0, rightSide = 1;
constexpr double lowestCutoffHz = 20.0, highestCutoffShareOfRate = 0.49;

} // namespace

PhaserEngine::PhaserEngine()
{
    for (auto& chain : filters)
        for (auto& filter : chain)
            filter.setType (juce::dsp::FirstOrderTPTFilterType::allpass);

    for (auto& factors : spread)
        factors.fill (1.0);

    // Works out the sweep limits from the default colour, so that they are valid before any setter
    // is called.
    setColour (colour);

    // An unprepared filter has a single state slot, holding 2.0, and some hosts process before they prepare.
    prepare (spec);
}

void PhaserEngine::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;

    // The right side uses the second state slot, even in a mono layout.
    spec.numChannels = std::max<juce::uint32> (spec.numChannels, numSides);

    for (auto& chain : filters)
        for (auto& filter : chain)
            filter.prepare (spec);

    lfo.sampleRate = spec.sampleRate;
    // The LFO, filters and feedback start afresh, while colour, spread and stage count stay as
    // set. The sample rate is stored first, so that setFrequency finds the new one.
    lfo.phase = 0.0;
    lfo.setFrequency (lfoFrequency);
    feedback = {};
}

void PhaserEngine::setColour (double newColour)
{
    colour = newColour;
    sweepLowHz = 300.0 - 220.0 * colour;

    const auto highHz = 2500.0 + 3500.0 * colour;
    const auto curve = sweepCurveLow + (sweepCurveHigh - sweepCurveLow) * colour;
    // The sweep runs from 300 Hz towards 2500 Hz at colour 0, and from 80 Hz towards 6000 Hz at
    // colour 1. A curve of 1 would reach highHz, and a smaller one stops below it.
    const auto topHz = std::exp (std::log (highHz / sweepLowHz) * curve) * sweepLowHz;
    logSweepRange = std::log (topHz / sweepLowHz);
}

void PhaserEngine::setLfoFrequency (double hertz)
{
    lfoFrequency = hertz;
    lfo.setFrequency (hertz);
}

void PhaserEngine::setNumStages (int newNumStages)
{
    jassert (newNumStages >= minimumStages && newNumStages <= maximumStages);

    // The processor calls this for each block, so the filters are cleared only when the count
    // changes. Clearing them all keeps stages that were idle from bringing back old state.
    if (std::exchange (numStages, newNumStages) != newNumStages)
        for (auto& chain : filters)
            for (auto& filter : chain)
                filter.reset();
}

void PhaserEngine::setSpread (const SpreadFactors& factors)
{
    // The factors must not be zero, because of the division below: 0.5 on the left becomes 2 on
    // the right.
    spread[leftSide] = factors;

    // The right side divides, so the notches of the two sides interleave.
    std::ranges::transform (factors, spread[rightSide].begin(), [] (double factor) { return 1.0 / factor; });
}

double PhaserEngine::sweepFrequency (double lfoValue) const
{
    // Maps the LFO's -1 to 1 onto equal frequency ratios. With a sweep from 300 to 1200 Hz, an LFO
    // value of 0 gives 600 Hz.
    return std::exp (logSweepRange * ((lfoValue + 1.0) * 0.5)) * sweepLowHz;
}

void PhaserEngine::processStereoSample (double& left, double& right)
{
    lfo.advance();

    // The two sides go in step, so that the processor can work on one while it waits for a result of the other.
    const auto leftLfo = lfo.lfoValue (0.0);
    const auto rightLfo = stereo ? lfo.lfoValue (juce::MathConstants<double>::halfPi) : leftLfo;
    auto leftChain = saturated (feedback[leftSide]) + left;
    auto rightChain = saturated (feedback[rightSide]) + right;
    const auto leftHz = sweepFrequency (leftLfo);
    const auto rightHz = sweepFrequency (rightLfo);

    for (size_t stage = 0; stage < static_cast<size_t> (numStages); ++stage)
    {
        leftChain = processStage (leftSide, stage, leftHz, leftChain);
        rightChain = processStage (rightSide, stage, rightHz, rightChain);
    }

    // Stored before the mix, so the dry share does not enter the loop.
    feedback = { leftChain, rightChain };
    left = mix (left, leftChain);
    right = mix (right, rightChain);
}

double PhaserEngine::saturated (double chainOutput) const
{
    const auto drive = 1.5 * colour + 1.0;
    const auto feedbackGain = 0.85 * colour;
    // For small signals the gain is about 0.85 * colour, so it stays below 1 up to a colour of 1,
    // where large ones level off at 0.85 / 2.5 = 0.34. At colour 0 there is no feedback.
    return (std::tanh (drive * chainOutput) / drive) * feedbackGain;
}

double PhaserEngine::processStage (size_t side, size_t stage, double sweepHz, double input)
{
    const auto cutoffHz = spread[side][stage] * sweepHz;
    const auto ceilingHz = highestCutoffShareOfRate * spec.sampleRate;

    auto& filter = filters[side][stage];
    // The spread can move the cutoff beyond the sweep, so it is limited last. The ceiling, 23520
    // Hz at a rate of 48000 Hz, stays below half the rate, as the filter needs.
    filter.setCutoffFrequency (cutoffHz < lowestCutoffHz ? lowestCutoffHz : std::min (cutoffHz, ceilingHz));
    return filter.processSample (static_cast<int> (side), input);
}

double PhaserEngine::mix (double dry, double chainOutput) const
{
    // Fully wet is still half dry, since the notches come from the sum: a dry 1 and a chain output
    // of -1 cancel to 0. At a wet of 0 the dry signal passes unchanged.
    return ((dry + chainOutput) * 0.5) * wet + (1.0 - wet) * dry;
}

} // namespace lumvane
