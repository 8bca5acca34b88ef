#pragma once

#include "tests/support/Plugins.h"
#include "tools/host/Instance.h"

namespace tests
{

/** The value of each parameter in its own range, in the host's order. */
using Settings = std::vector<double>;

/** Plays noise through the instance and through a model of its arithmetic, with new settings for most blocks.

    The model is made from the sample rate, and has process (const Settings&, juce::AudioBuffer<double>&).
*/
template <typename Model, typename Sample>
double largestError (const Plugin& plugin, host::Instance& instance, double sampleRate, int numChannels)
{
    instance.prepare ({ sampleRate, 10000, numChannels, std::is_same_v<Sample, double> });

    Model model (sampleRate);
    Settings settings (plugin.parameters.size());
    juce::Random random (static_cast<int> (sampleRate) + numChannels);
    auto first = true;
    auto largest = 0.0;

    for (const auto blockSize : { 64, 1, 512, 0, 7, 1000, 33, 256, 2, 480, 128, 10000, 300, 17, 64, 64, 100, 441 })
    {
        for (size_t i = 0; i < settings.size(); ++i)
        {
            if (first || random.nextBool())
            {
                // A sixth of the values lie at each end of the range.
                const auto normalised = juce::jlimit (0.0f, 1.0f, random.nextFloat() * 1.5f - 0.25f);
                const auto& parameter = plugin.parameters[i];
                instance.automate (parameter.title, normalised);
                settings[i] = parameter.range.snapToLegalValue (parameter.range.convertFrom0to1 (normalised));
            }
        }

        first = false;

        auto actual = noise<Sample> (numChannels, blockSize, random.nextInt());
        juce::AudioBuffer<double> expected;
        expected.makeCopyOf (actual);

        instance.process (actual);
        model.process (settings, expected);

        if (! isFinite (actual))
            return std::numeric_limits<double>::infinity();

        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < blockSize; ++i)
                largest =
                    std::max (largest, std::abs (actual.getSample (channel, i) - expected.getSample (channel, i)));
    }

    return largest;
}

/** One instance plays throughout, so whatever a new preparation failed to clear would be heard too. */
template <typename Model>
void expectSoundOf (const Plugin& plugin)
{
    const host::Module module (plugin.bundle());
    host::Instance instance (module);
    auto inDouble = 0.0, inSingle = 0.0;

    for (const auto sampleRate : { 8000.0, 22050.0, 44100.0, 96000.0, 192000.0 })
    {
        for (const auto numChannels : { 2, 1 })
        {
            inDouble = std::max (inDouble, largestError<Model, double> (plugin, instance, sampleRate, numChannels));
            inSingle = std::max (inSingle, largestError<Model, float> (plugin, instance, sampleRate, numChannels));
            ASSERT_LE (inDouble, 1.0e-9) << sampleRate << " Hz, " << numChannels << " channels";
            ASSERT_LE (inSingle, 5.0e-7) << sampleRate << " Hz, " << numChannels << " channels";
        }
    }

    std::cout << "largest error: " << inDouble << " in double precision, " << inSingle << " in single\n";
}

struct TypedText
{
    const char* title;
    const char* typed;
    const char* shown;
};

inline void expectTexts (const Plugin& plugin, const std::vector<TypedText>& cases)
{
    const host::Module module (plugin.bundle());
    host::Instance instance (module);

    for (const auto& [title, typed, shown] : cases)
    {
        instance.automate (title, instance.valueForText (title, typed));
        EXPECT_EQ (instance.textOf (title), shown) << title << ", typed " << typed;
    }
}

} // namespace tests
