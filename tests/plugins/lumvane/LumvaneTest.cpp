/*
 * Checks the Lumvane plug-in against a model of its sound, and its handling of typed text.
 * PhaserModel advances one phase per sample frame and passes each side through its own chain of
 * all-pass stages, whose last output feeds back into the next sample. The model's sweep is itself
 * checked at three colours before the comparison.
 */
#include "tests/support/ThroughModule.h"

#include <numbers>

namespace tests
{
namespace
{

using std::numbers::pi;

/** The phaser's arithmetic in its plainest form, with nothing shared or worked out ahead. */
struct PhaserModel
{
    explicit PhaserModel (double sampleRate) : rate (sampleRate) {}

    static double sweepHz (double colour, double lfo)
    {
        const auto low = 300 - 220 * colour, high = 2500 + 3500 * colour;
        // At colour 0.5 low is 190 and high 4250, so top is about 1432 Hz. An lfo of -1 gives low,
        // 1 gives top, and 0 their geometric mean, about 522 Hz.
        const auto top = low * std::pow (high / low, 0.4 + 0.5 * colour);
        return low * std::pow (top / low, (lfo + 1) / 2);
    }

    void process (const Settings& settings, juce::AudioBuffer<double>& buffer)
    {
        // A new stage count clears the filter states but leaves the phase and the feedback
        // running.
        if (const auto wanted = static_cast<size_t> (settings[3]); wanted != stages)
        {
            stages = wanted;
            states = {};
        }

        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            phase = std::fmod (phase + settings[4] * 2 * pi / rate, 2 * pi);

            const auto last = buffer.getNumChannels() - 1;
            const auto left = side (0, settings, buffer.getSample (0, i));
            const auto right = side (1, settings, buffer.getSample (last, i));

            // Both sides are worked out before either is written, because in mono they share one
            // sample, which ends up as their mean.
            buffer.setSample (last, i, right);
            buffer.setSample (0, i, last == 0 ? (left + right) / 2 : left);
        }
    }

    double side (size_t isRight, const Settings& settings, double input)
    {
        const auto colour = settings[0], asymmetry = settings[2], wet = settings[5];
        const auto angle = phase + (isRight && settings[1] > 0.5 ? pi / 2 : 0);
        const auto sweep = sweepHz (colour, std::sin (angle + (asymmetry - 0.5) * std::cos (angle)));
        const auto k = 1.5 * colour + 1;
        // The tanh bounds the feedback: at colour 1, k is 2.5 and at most 0.34 is added, while
        // quiet signals return at a gain of 0.85.
        auto x = input + 0.85 * colour * std::tanh (k * feedback[isRight]) / k;

        for (size_t stage = 0; stage < stages; ++stage)
        {
            constexpr double factors[3][2] = { { 1, 1 }, { 0.75, 1.33 }, { 0.5, 2 } };
            const auto factor = factors[static_cast<int> (settings[6])][stage % 2];
            // The right side divides where the left multiplies, so at spread 2 the first stage is
            // halved on the left and doubled on the right. The upper limit keeps the tangent
            // finite, as it has a pole at half the sample rate.
            const auto g =
                std::tan (pi * std::clamp (isRight ? sweep / factor : sweep * factor, 20.0, 0.49 * rate) / rate);

            auto& state = states[isRight][stage];
            const auto v = g / (1 + g) * (x - state);
            const auto y = v + state;
            state = y + v;
            // Twice the low-pass less the input keeps every frequency's level and shifts only its
            // phase.
            x = 2 * y - x;
        }

        feedback[isRight] = x;
        return wet * (input + x) / 2 + (1 - wet) * input;
    }

    double rate, phase = 0;
    size_t stages = 4;
    std::array<double, 2> feedback {};
    std::array<std::array<double, 8>, 2> states {};
};

TEST (Lumvane, SoundsAsItsArithmetic)
{
    ASSERT_NEAR (PhaserModel::sweepHz (0.0, 1.0), 700.57, 0.01);
    ASSERT_NEAR (PhaserModel::sweepHz (0.5, 1.0), 1432.24, 0.01);
    ASSERT_NEAR (PhaserModel::sweepHz (1.0, 1.0), 3896.24, 0.01);

    expectSoundOf<PhaserModel> (lumvanePlugin());
}

// Text without a number counts as 0 and is then held to the range, so NaN gives 2 stages and abc
// gives 0.01 Hz.
TEST (Lumvane, TypedTextIsLimitedAndSnapped)
{
    expectTexts (lumvanePlugin(), { { "PHASE COLOR", "21", "21.00 %" },
                                    { "PHASE COLOR", "nan", "0.00 %" },
                                    { "PH WET AMOUNT", " 45.00 %", "45.00 %" },
                                    { "PH WET AMOUNT", "150", "100.00 %" },
                                    { "PH WET AMOUNT", "-3", "0.00 %" },
                                    { "PH LFO ASYMETRY", "30", "45.00 %" },
                                    { "PH LFO ASYMETRY", "90", "85.00 %" },
                                    { "PH NB STAGES", "5.5", "6" },
                                    { "PH NB STAGES", "12", "8" },
                                    { "PH NB STAGES", "NaN", "2" },
                                    { "PH LFO FREQ", "2.504", "2.50 Hz" },
                                    { "PH LFO FREQ", "20 Hz", "10.00 Hz" },
                                    { "PH LFO FREQ", "abc", "0.01 Hz" },
                                    { "PH LFO FREQ", "inf", "10.00 Hz" },
                                    { "PH LFO FREQ", "-nan", "0.01 Hz" },
                                    { "PH SPREAD", "7", "2" },
                                    { "PH SPREAD", "nan", "0" },
                                    { "PHASE STEREO", "off", "Off" } });
}

} // namespace
} // namespace tests
