/*
 * Renders sound examples of a plug-in: a generated chord is written as it is, then processed once
 * at the defaults and once with each preset from a zip archive. Every render goes through an
 * Instance of its own, so neither settings nor a decaying tail reach the next one. Each step that
 * can fail goes through require with a message for the user.
 */
#include "tools/host/Demo.h"

#include "tools/host/Instance.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace host
{
namespace
{

// Generation, processing and the WAV files share this setup, so their sample rate and channel
// count agree.
constexpr Instance::Setup setup;
constexpr double lengthSeconds = 10.0, fadeSeconds = 0.05;

/** A held chord of sawtooth waves, whose many harmonics give a filter something to work on. */
juce::AudioBuffer<float> generateChord()
{
    constexpr double level = 0.03, highestHarmonicHz = 8000.0;
    juce::AudioBuffer<float> chord (setup.numChannels, static_cast<int> (lengthSeconds * setup.sampleRate));

    for (int i = 0; i < chord.getNumSamples(); ++i)
    {
        const auto seconds = i / setup.sampleRate;
        auto sum = 0.0;

        // Adding harmonics at 1/n of the level builds a sawtooth. Stopping below 8000 Hz gives the
        // 110 Hz note 72 harmonics, the last at 7920 Hz.
        for (const auto noteHz : { 110.0, 164.81, 261.63 })
            for (int harmonic = 1; harmonic * noteHz < highestHarmonicHz; ++harmonic)
                sum += std::sin (juce::MathConstants<double>::twoPi * harmonic * noteHz * seconds) / harmonic;

        // The smallest of the three wins: at 0.025 s and again at 9.975 s the gain is 0.5, and
        // between the fades it is 1. This avoids clicks at both ends.
        const auto fade = std::min ({ 1.0, seconds / fadeSeconds, (lengthSeconds - seconds) / fadeSeconds });

        for (int channel = 0; channel < chord.getNumChannels(); ++channel)
            chord.setSample (channel, i, static_cast<float> (sum * level * fade));
    }

    return chord;
}

// Processes its own copy, so the dry chord can be used again. An empty preset means the defaults.
juce::AudioBuffer<float> play (const Module& module, juce::AudioBuffer<float> sound, const juce::MemoryBlock& preset)
{
    Instance instance (module);

    if (! preset.isEmpty())
        instance.setState (preset);

    instance.prepare (setup);

    for (int start = 0; start < sound.getNumSamples(); start += setup.maximumBlockSize)
    {
        // Refers to the samples of sound without copying them, so processing the block changes
        // sound itself. The last block may be shorter.
        juce::AudioBuffer<float> block (sound.getArrayOfWritePointers(), sound.getNumChannels(), start,
                                        std::min (setup.maximumBlockSize, sound.getNumSamples() - start));
        instance.process (block);
    }

    return sound;
}

juce::File writeWav (const juce::File& file, const juce::AudioBuffer<float>& sound)
{
    constexpr int bitsPerSample = 24;
    const auto failure = "cannot write " + file.getFullPathName();

    // An output stream appends to an existing file, so an old one has to go first.
    require (file.deleteFile() && file.create().wasOk(), failure);

    auto stream = file.createOutputStream();
    require (stream != nullptr, failure);

    const std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        stream.release(), setup.sampleRate, static_cast<unsigned> (sound.getNumChannels()), bitsPerSample, {}, 0));

    require (writer != nullptr && writer->writeFromAudioSampleBuffer (sound, 0, sound.getNumSamples()), failure);
    return file;
}

} // namespace

juce::Array<juce::File> writeDemos (const Module& module,
                                    const juce::String& product,
                                    const juce::File& presetArchive,
                                    const juce::File& folder)
{
    juce::ZipFile presets (presetArchive);
    require (presets.getNumEntries() > 0, "there are no presets in " + presetArchive.getFullPathName());

    const auto fileFor = [&] (const juce::String& name)
    { return folder.getChildFile (product + " - " + name + ".wav"); };
    const auto dry = generateChord();

    juce::Array<juce::File> files;
    files.add (writeWav (folder.getChildFile ("dry.wav"), dry));
    files.add (writeWav (fileFor ("default"), play (module, dry, {})));

    for (int i = 0; i < presets.getNumEntries(); ++i)
    {
        // Cuts only the last extension, so "Warm.v2.preset" becomes "Warm.v2".
        const auto name = presets.getEntry (i)->filename.upToLastOccurrenceOf (".", false, false);
        const std::unique_ptr<juce::InputStream> entry (presets.createStreamForEntry (i));
        require (entry != nullptr, "cannot read the preset " + name);

        juce::MemoryBlock preset;
        entry->readIntoMemoryBlock (preset);
        files.add (writeWav (fileFor (juce::File::createLegalFileName (name)), play (module, dry, preset)));
    }

    return files;
}

} // namespace host
