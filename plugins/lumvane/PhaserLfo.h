#pragma once

#include <juce_dsp/juce_dsp.h>

namespace lumvane
{

/** A sine whose phase is warped, so that it lingers at one end of its swing. */
struct PhaserLfo
{
    static constexpr double twoPi = juce::MathConstants<double>::twoPi;
    static constexpr double plainSine = 0.5;

    void setFrequency (double hertz) { phaseIncrement = hertz * twoPi / sampleRate; }

    void advance()
    {
        phase += phaseIncrement;

        if (phase >= twoPi)
            phase -= twoPi;
    }

    /** From -1 to 1, at the current phase plus an offset of less than a cycle, in radians. */
    double lfoValue (double offset) const
    {
        auto x = phase + offset;

        if (x >= twoPi)
            x -= twoPi;

        return std::sin (x + (asymmetry - plainSine) * std::cos (x));
    }

    double sampleRate = 48000.0;
    double phase = 0.0;
    double phaseIncrement = 0.0;
    double asymmetry = plainSine;
};

} // namespace lumvane
