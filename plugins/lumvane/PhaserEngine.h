#pragma once

#include "plugins/lumvane/PhaserLfo.h"

#include <juce_dsp/juce_dsp.h>

namespace lumvane
{

/** A stereo phaser: on each side a chain of all-pass stages, swept by the LFO, with saturated feedback around it.

    The setters act from the next sample on, without smoothing. Only the constructor and prepare() allocate.
*/
class PhaserEngine
{
public:
    static constexpr int minimumStages = 2, maximumStages = 8;
    using SpreadFactors = std::array<double, maximumStages>;

    PhaserEngine();

    /** Clears the filters and the feedback, and restarts the LFO. */
    void prepare (const juce::dsp::ProcessSpec&);

    void processStereoSample (double& left, double& right);

    /** The cutoff in hertz for an LFO value from -1 to 1. */
    double sweepFrequency (double lfoValue) const;

    /** From 0 to 1. Widens the sweep and raises the feedback. */
    void setColour (double);

    /** Whether the right side's LFO runs a quarter cycle ahead. */
    void setStereo (bool shouldBeStereo) { stereo = shouldBeStereo; }

    void setAsymmetry (double asymmetry) { lfo.asymmetry = asymmetry; }
    void setLfoFrequency (double hertz);

    /** A change of the count clears the filters, but not the feedback. */
    void setNumStages (int);

    /** The factors on the left side's cutoffs. */
    void setSpread (const SpreadFactors&);

    void setWet (double share) { wet = share; }

private:
    static constexpr size_t numSides = 2;
    static constexpr double sweepCurveLow = 0.4, sweepCurveHigh = 0.9;

    double saturated (double chainOutput) const;
    double processStage (size_t side, size_t stage, double sweepHz, double input);
    double mix (double dry, double chainOutput) const;

    std::array<std::array<juce::dsp::FirstOrderTPTFilter<double>, maximumStages>, numSides> filters;
    std::array<double, numSides> feedback {};
    juce::dsp::ProcessSpec spec { 48000.0, 256, numSides };
    PhaserLfo lfo { .asymmetry = 0.45 };

    double colour = 0.0;
    bool stereo = true;
    int numStages = 4;
    double lfoFrequency = 2.0;
    double wet = 1.0;
    std::array<SpreadFactors, numSides> spread {};

    // These follow from the colour, and cost two logarithms and an exponential.
    double sweepLowHz = 0.0, logSweepRange = 0.0;
};

} // namespace lumvane
