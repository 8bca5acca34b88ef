#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** State chunks, put together and taken apart by hand. */
namespace tests
{

constexpr int largestChunkBytes = 8 * 1024 * 1024;

juce::MemoryBlock chunkFromText (const std::string& text);

/** The declaration, and the children inside the usual root. */
juce::MemoryBlock chunkWith (const std::string& children);

std::string param (const std::string& id, const std::string& value);
std::string mapping (int number, const std::string& id, int domain, int max);
std::string midiLearn (const std::string& mappings);
std::string repeated (const std::string& text, int times);

/** The XML text of a chunk. */
juce::String textOf (const juce::MemoryBlock& chunk);

juce::MemoryBlock save (juce::AudioProcessor&);
void load (juce::AudioProcessor&, const juce::MemoryBlock& chunk);

struct NamedChunk
{
    std::string name;
    juce::MemoryBlock bytes;
};

/** Chunks that must be ignored. Any that were accepted would set the parameter to 0 and clear the mappings. */
std::vector<NamedChunk> unacceptableChunks (const std::string& parameterID);

} // namespace tests
