/*
 * Joins a host to the plug-in's processInternal(), which works on doubles in place. A float block
 * is widened into workBuffer, processed there and copied back, while a double block is processed
 * where it lies. Controller bytes reach the assembler through handleMidiMessages(), and completed
 * events go on to midiLearn. Parameters and mappings are saved and loaded as one chunk.
 * prepareWorkBuffer() has to run before float blocks arrive, or the first of them allocates on the
 * audio thread.
 */
#include "template/processor/PluginProcessor.h"

#include "template/processor/StateChunk.h"

namespace tessilant
{

PluginProcessor::PluginProcessor (const ProcessorConstants& constants,
                                  juce::AudioProcessorValueTreeState::ParameterLayout layout)
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo())
                                .withOutput ("Output", juce::AudioChannelSet::stereo())),
      apvts (*this, nullptr, StateChunk::stateType, std::move (layout)),
      editorWidth (constants.editorWidth),
      editorHeight (constants.editorHeight),
      name (constants.name)
{
}

juce::uint32 PluginProcessor::prepareWorkBuffer (int samplesPerBlock)
{
    // Hosts sometimes send more than they announced, and growing the buffer then would allocate.
    constexpr int minimumBlockSize = 8192;

    const auto reservedSamples = std::max (samplesPerBlock, minimumBlockSize);
    workBuffer.setSize (std::max (getTotalNumInputChannels(), getTotalNumOutputChannels()), reservedSamples);
    return static_cast<juce::uint32> (reservedSamples);
}

template <typename Sample>
void PluginProcessor::clearOutputsWithoutInput (juce::AudioBuffer<Sample>& buffer) const
{
    // The buffer may hold fewer channels than the layout has outputs. Outputs without an input
    // arrive with undefined content, which processing could otherwise take for signal.
    const auto numOutputs = std::min (getTotalNumOutputChannels(), buffer.getNumChannels());

    for (auto channel = getTotalNumInputChannels(); channel < numOutputs; ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());
}

void PluginProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    const juce::ScopedNoDenormals noDenormals;
    constexpr bool avoidReallocating = true;

    clearOutputsWithoutInput (buffer);
    workBuffer.makeCopyOf (buffer, avoidReallocating);
    processInternal (workBuffer, midiMessages);
    // The first copy gave workBuffer the host buffer's size, so nothing is resized here and the
    // samples land in the host's own memory.
    buffer.makeCopyOf (workBuffer, avoidReallocating);
}

void PluginProcessor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midiMessages)
{
    const juce::ScopedNoDenormals noDenormals;

    clearOutputsWithoutInput (buffer);
    processInternal (buffer, midiMessages);
}

void PluginProcessor::handleMidiMessages (const juce::MidiBuffer& midiMessages)
{
    for (const auto message : midiMessages)
    {
        std::array<std::uint8_t, 3> bytes {};

        // Longer messages, such as system exclusive, are skipped. A shorter one leaves its missing
        // bytes at zero.
        if (message.numBytes <= std::ssize (bytes))
        {
            std::copy_n (message.data, message.numBytes, bytes.begin());
            handleMidiController (bytes[0], bytes[1], bytes[2]);
        }
    }
}

void PluginProcessor::handleMidiController (std::uint8_t status, std::uint8_t data1, std::uint8_t data2)
{
    if (controllerAssembler.feed (status, data1, data2) && controllerAssembler.isComplete())
        midiLearn.handle (controllerAssembler.takeEvent());
}

void PluginProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    StateChunk::write (destination, apvts, midiLearn.getMappings());
}

void PluginProcessor::setStateInformation (const void* data, int numBytes)
{
    // A refused chunk changes neither parameters nor mappings, because both are replaced only
    // after the whole chunk has been read.
    if (auto chunk = StateChunk::read (data, numBytes, apvts))
    {
        apvts.replaceState (chunk->parameters);
        midiLearn.setMappings (std::move (chunk->mappings));
    }
}

} // namespace tessilant
