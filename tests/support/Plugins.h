/*
 * Holds the expectations that the plug-in tests share and the small tools for reading and setting
 * parameters. A test suite takes its Plugin row from plugins(), drives a processor or an editor,
 * and compares the result with that row. The rows are plain data, so a suite written once runs for
 * both plug-ins without branching. The audio helpers make repeatable noise and inspect the buffers
 * that come back.
 */
#pragma once

#include "template/processor/PluginProcessor.h"
#include "tests/support/Assertions.h"

namespace tests
{

using Bounds = juce::Rectangle<int>;

struct Parameter
{
    const char* id;
    const char* title;
    const char* label;
    juce::NormalisableRange<float> range;
    float defaultValue;
    const char* defaultText;
};

struct FactoryPreset
{
    const char* name;
    size_t numBytes;
    // Follows ascendingIDs() and not the host's order. The preset test walks the two lists in
    // step, so there must be a text here for each parameter.
    std::vector<const char*> valuesByAscendingID;
};

struct Layout
{
    // The panel alone. The editor has to be 40 pixels taller, because its top bar lies above.
    juce::Point<int> panelSize;
    std::vector<Bounds> children;
};

/** What is expected of a plug-in. The template's tests run once for each row of plugins(). */
struct Plugin
{
    const char* product;
    const char* name;
    const char* code;
    const char* categories;
    const char* group;
    std::unique_ptr<tessilant::PluginProcessor> (*create)();
    juce::MemoryBlock (*factoryArchive)();

    std::vector<Parameter> parameters; ///< In the host's order.
    const char* wetID;

    int defaultWidth, minimumWidth, maximumWidth;
    std::vector<const char*> controlIDs; ///< The panel's children from back to front, before the zoom hint.
    std::vector<Layout> layouts;         ///< The default size first.

    const char* productFolder;
    const char* extension;
    const char* saveDialogTitle;
    std::vector<FactoryPreset> factoryPresets; ///< In the archive's order.
    std::vector<juce::String> factoryItems;    ///< In the box's order.

    juce::File bundle() const;
    juce::File presetFolder() const;
    const Parameter& parameter (const juce::String& id) const;
    juce::StringArray ascendingIDs() const;
    juce::MemoryBlock chunkOf (const FactoryPreset&) const;

    // PrintToStringParamName() reaches this through GoogleTest's printer, so the product ends up
    // in the test's name and has to be unique and made of letters, digits or underscores.
    friend void PrintTo (const Plugin& plugin, std::ostream* out) { *out << plugin.product; }
};

const std::vector<Plugin>& plugins();
const Plugin& lumvanePlugin();
const Plugin& corvalePlugin();

struct ForEachPlugin : testing::TestWithParam<Plugin>
{
    const Plugin& plugin = GetParam();
};

#define RUN_FOR_EACH_PLUGIN(Suite)                                                                                     \
    INSTANTIATE_TEST_SUITE_P (, Suite, testing::ValuesIn (tests::plugins()), testing::PrintToStringParamName())

inline float valueOf (const tessilant::PluginProcessor& processor, const char* id)
{
    // In the parameter's own range, not 0 to 1. An unknown ID gives a null pointer here, so the ID
    // must belong to this plug-in.
    return *processor.apvts.getRawParameterValue (id);
}

inline void setValue (tessilant::PluginProcessor& processor, const char* id, float value)
{
    auto& parameter = *processor.apvts.getParameter (id);
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

/** Processes one short block with these pairs of controller number and value. */
void sendControllers (tessilant::PluginProcessor&, const std::vector<std::pair<int, int>>&);

template <typename Sample>
juce::AudioBuffer<Sample> noise (int numChannels, int numSamples, juce::int64 seed = 1)
{
    juce::Random random (seed);
    juce::AudioBuffer<Sample> buffer (numChannels, numSamples);

    // The channels draw from one sequence in turn, so they differ from each other, while the same
    // seed and size repeat the same buffer. Samples lie from -0.5 up to 0.5.
    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (channel, i, static_cast<Sample> (random.nextDouble() - 0.5));

    return buffer;
}

template <typename Sample>
std::vector<Sample> samplesOf (const juce::AudioBuffer<Sample>& buffer, int channel)
{
    return { buffer.getReadPointer (channel), buffer.getReadPointer (channel) + buffer.getNumSamples() };
}

template <typename Sample>
bool isFinite (const juce::AudioBuffer<Sample>& buffer)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        if (! std::ranges::all_of (samplesOf (buffer, channel), [] (Sample sample) { return std::isfinite (sample); }))
            return false;

    return true;
}

} // namespace tests
