#pragma once

#include <juce_dsp/juce_dsp.h>

namespace corvale
{

/** A mono vowel filter: three band-pass filters in parallel, tuned to a vowel's first three formants. */
class FormantBank
{
public:
    static constexpr size_t numBands = 3;
    using Formants = std::array<double, numBands>;

    /** Centre frequencies in hertz. */
    static constexpr std::array<Formants, 13> vowelTable { {
        { 250, 2250, 3000 },
        { 400, 2050, 2650 },
        { 600, 1750, 2600 },
        { 750, 1450, 2600 },
        { 250, 1750, 2150 },
        { 550, 1550, 2550 },
        { 350, 1350, 2250 },
        { 500, 1350, 2350 },
        { 300, 750, 2300 },
        { 350, 750, 2550 },
        { 500, 1050, 2550 },
        { 700, 1250, 2700 },
        { 750, 1100, 2500 },
    } };

    /** The formants at a position in the table. A fraction blends two neighbouring rows. */
    static Formants formantsAt (double patternIndex);

    FormantBank();

    /** Clears the filters, and goes back to the initial vowel, gains and mix. */
    void prepare (double sampleRate, juce::uint32 maximumBlockSize);

    /** Acts from the next sample on, without smoothing and without clearing the filters. */
    void setFormants (const Formants&);

    double processSample (double x);

    double lowGain = 1.0, midGain = 1.0, highGain = 1.0;
    double wet = 0.5;

private:
    std::array<juce::dsp::StateVariableTPTFilter<double>, numBands> bands;
    std::array<double, numBands> bandCompensation { 1.0, 1.0, 1.0 };
    double ceilingHz = 0.0;
};

} // namespace corvale
