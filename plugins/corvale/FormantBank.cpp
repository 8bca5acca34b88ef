#include "plugins/corvale/FormantBank.h"

namespace corvale
{
namespace
{

constexpr size_t initialRow = 3, lastRow = FormantBank::vowelTable.size() - 1;
constexpr double highestFormantHz = 3000.0, ceilingShareOfRate = 0.49;

/** From 2 at 200 Hz to 5 at 3000 Hz, so the upper formants are narrower. */
double resonanceFor (double centreHz)
{
    return ((centreHz - 200.0) * 3.0) / 2800.0 + 2.0;
}

/** From 0.4 at 250 Hz to 1 at 750 Hz, so a low first formant does not boom. */
double lowBandCompensationFor (double centreHz)
{
    return juce::jlimit (0.4, 1.0, ((centreHz - 250.0) * 0.6) / 500.0 + 0.4);
}

} // namespace

FormantBank::Formants FormantBank::formantsAt (double patternIndex)
{
    const auto position = juce::jlimit (0.0, static_cast<double> (lastRow), patternIndex);
    const auto row = static_cast<size_t> (position);
    const auto fraction = position - static_cast<double> (row);
    const auto& below = vowelTable[row];
    const auto& above = vowelTable[std::min (row + 1, lastRow)];

    Formants blend {};

    for (size_t band = 0; band < numBands; ++band)
        blend[band] = (above[band] - below[band]) * fraction + below[band];

    return blend;
}

FormantBank::FormantBank()
{
    // An unprepared filter has 2.0 in its state, and some hosts process before they prepare.
    prepare (44100.0, 0);
}

void FormantBank::prepare (double sampleRate, juce::uint32 maximumBlockSize)
{
    for (auto& band : bands)
    {
        band.prepare ({ sampleRate, maximumBlockSize, 1 });
        band.setType (juce::dsp::StateVariableTPTFilterType::bandpass);
    }

    // A band at or above half the sample rate would be unstable.
    ceilingHz = sampleRate > 2.0 * highestFormantHz ? highestFormantHz : ceilingShareOfRate * sampleRate;

    setFormants (vowelTable[initialRow]);
    lowGain = midGain = highGain = 1.0;
    wet = 0.5;
}

void FormantBank::setFormants (const Formants& formants)
{
    for (size_t band = 0; band < numBands; ++band)
    {
        const auto centreHz = std::min (formants[band], ceilingHz);
        bands[band].setCutoffFrequency (centreHz);
        bands[band].setResonance (resonanceFor (centreHz));
    }

    bandCompensation[0] = lowBandCompensationFor (bands[0].getCutoffFrequency());
}

double FormantBank::processSample (double x)
{
    const std::array gains { lowGain, midGain, highGain };
    auto y = 0.0;

    for (size_t band = 0; band < numBands; ++band)
        y = bands[band].processSample (0, x) * gains[band] * bandCompensation[band] + y;

    return (1.0 - wet) * x + wet * y;
}

} // namespace corvale
