/*
 * Checks the Corvale plug-in against a model of its sound and against listed formant frequencies.
 * VowelModel runs three band-pass filters side by side over the first channel, and the first test
 * compares the plug-in with it. The second sends an impulse through one band at a time and finds
 * the loudest frequency of the response with peakHz(). The last two cover sample rates too low for
 * the formants, and typed text.
 */
#include "tests/support/ThroughModule.h"

#include <complex>
#include <numbers>

namespace tests
{
namespace
{

using std::numbers::pi;

/** The vowel filter's arithmetic in its plainest form. */
struct VowelModel
{
    explicit VowelModel (double sampleRate) : rate (sampleRate) {}

    static double formantHz (size_t band, double pattern)
    {
        constexpr double rows[3][13] = {
            { 250, 400, 600, 750, 250, 550, 350, 500, 300, 350, 500, 700, 750 },
            { 2250, 2050, 1750, 1450, 1750, 1550, 1350, 1350, 750, 750, 1050, 1250, 1100 },
            { 3000, 2650, 2600, 2600, 2150, 2550, 2250, 2350, 2300, 2550, 2550, 2700, 2500 },
        };

        // Band 0 at pattern 8.286 lies 0.286 of the way from 300 to 350, which is 314.3 Hz. The
        // column stops at 11 so that pattern 12 reaches the last one through a fraction of 1,
        // without reading beyond the row.
        const auto row = std::min (static_cast<int> (pattern), 11);
        return std::lerp (rows[band][row], rows[band][row + 1], pattern - row);
    }

    void process (const Settings& settings, juce::AudioBuffer<double>& buffer)
    {
        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            // Read before the loop below overwrites channel 0. The other channels' input is
            // ignored, and they all get the same result.
            const auto x = buffer.getSample (0, i);
            auto sum = 0.0;

            for (size_t band = 0; band < 3; ++band)
            {
                const auto hertz = formantHz (band, settings[3]);
                // The tangent makes the peak fall on the formant at any rate more than twice as
                // high. Damping falls from 1/2 at 200 Hz to 1/5 at 3000 Hz, so higher formants
                // ring more sharply.
                const auto g = std::tan (pi * hertz / rate), damping = 1 / (2 + 3 * (hertz - 200) / 2800);

                auto& [s1, s2] = states[band];
                const auto highPass = (x - s1 * (g + damping) - s2) / (1 + damping * g + g * g);
                const auto bandPass = highPass * g + s1;
                s1 += 2 * highPass * g;
                s2 += 2 * bandPass * g;

                // The first band is weighted by its formant: 0.4 at 250 Hz, 1.0 at 750 Hz.
                sum += bandPass * settings[band] * (band == 0 ? 0.4 + 0.0012 * (hertz - 250) : 1.0);
            }

            for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                buffer.setSample (channel, i, std::lerp (x, sum, settings[4]));
        }
    }

    double rate;
    std::array<std::pair<double, double>, 3> states {};
};

/** The whole number of hertz at which an impulse response is loudest. */
int peakHz (const std::vector<double>& response, double sampleRate)
{
    auto peak = std::pair (0.0, 0);

    for (int hertz = 100; hertz < 3500; ++hertz)
    {
        const auto step = std::polar (1.0, 2 * pi * hertz / sampleRate);
        std::complex<double> sum;

        // Horner's scheme, which applies the powers of step in reverse order. That alters the
        // phase of the sum but not its magnitude.
        for (const auto sample : response)
            sum = sum * step + sample;

        peak = std::max (peak, { std::abs (sum), hertz });
    }

    return peak.second;
}

TEST (Corvale, SoundsAsItsArithmetic)
{
    expectSoundOf<VowelModel> (corvalePlugin());
}

TEST (Corvale, EachBandPeaksAtItsFormant)
{
    constexpr double sampleRate = 8000.0;
    constexpr const char* gains[] = { "CR LOW", "CR MID", "CR HIGH" };

    // Written out as numbers, these test the plug-in without relying on formantHz(), as the whole
    // patterns added below do.
    std::vector<std::pair<double, std::array<double, 3>>> vowels { { 3.0, { 750, 1450, 2600 } },
                                                                   { 3.5, { 500, 1600, 2375 } },
                                                                   { 3.544, { 478.0, 1613.2, 2355.2 } },
                                                                   { 8.286, { 314.3, 750, 2371.5 } } };

    for (double row = 0; row <= 12; ++row)
        vowels.push_back (
            { row,
              { VowelModel::formantHz (0, row), VowelModel::formantHz (1, row), VowelModel::formantHz (2, row) } });

    const host::Module module (corvalePlugin().bundle());
    host::Instance instance (module);
    // Fully wet, since the dry impulse holds all frequencies equally and could shift the peak.
    instance.automate ("CR DRY/WET", 1.0);

    for (const auto& [pattern, formants] : vowels)
    {
        for (size_t band = 0; band < 3; ++band)
        {
            instance.prepare ({ sampleRate, 512, 1, true });
            instance.automate ("CR PAT", pattern / 12);

            for (size_t each = 0; each < 3; ++each)
                instance.automate (gains[each], each == band ? 0.5 : 0.0);

            // At 8000 Hz this lasts 25 ms, enough for even a 250 Hz band, the slowest to decay, to
            // die away.
            juce::AudioBuffer<double> impulse (1, 200);
            impulse.clear();
            impulse.setSample (0, 0, 1.0);
            instance.process (impulse);

            EXPECT_NEAR (peakHz (samplesOf (impulse, 0), sampleRate), formants[band], 1.0) << "pattern " << pattern;
        }
    }
}

TEST (Corvale, StaysStableWhereAFormantPassesHalfTheSampleRate)
{
    const auto processor = corvalePlugin().create();
    setValue (*processor, "CrvPattern", 0.0f);

    // At pattern 0 the formants are 250, 2250 and 3000 Hz. Half of 6000 is exactly the highest,
    // and at 4000 two of them lie beyond half the rate, where the model's tangent would turn
    // negative.
    for (const auto sampleRate : { 6000.0, 5000.0, 4000.0, 1000.0 })
    {
        auto buffer = noise<double> (2, 8000);
        juce::MidiBuffer midi;
        processor->prepareToPlay (sampleRate, 512);
        processor->processBlock (buffer, midi);

        EXPECT_TRUE (isFinite (buffer)) << sampleRate;
        EXPECT_LT (buffer.getMagnitude (0, buffer.getNumSamples()), 10.0) << sampleRate;
    }
}

TEST (Corvale, TypedTextIsLimitedAndSnapped)
{
    expectTexts (corvalePlugin(), { { "CR LOW", "0.37", "0.37" },
                                    { "CR LOW", "nan", "0.00" },
                                    { "CR MID", "7", "2.00" },
                                    { "CR MID", "nan", "0.00" },
                                    { "CR HIGH", "-1", "0.00" },
                                    { "CR HIGH", "nan", "0.00" },
                                    { "CR PAT", "8.286", "8.29" },
                                    { "CR PAT", "13", "12.00" },
                                    { "CR PAT", "nan", "0.00" },
                                    { "CR DRY/WET", "84.00 %", "84.00 %" },
                                    { "CR DRY/WET", "150", "100.00 %" },
                                    { "CR DRY/WET", "nan", "0.00 %" } });
}

} // namespace
} // namespace tests
