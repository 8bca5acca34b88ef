#pragma once

#include "template/processor/MidiMapping.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

namespace tessilant
{

/** The bytes that a host keeps in its project, and that a preset file holds.

    They are "VC2!", the length of the text as 32 bits little-endian, one line of UTF-8 XML, and a zero:

        <Parameters>
            <PARAM id="" value=""/>...
            <MIDI_LEARN><MAPPING CC="" ID="" Domain="" Max=""/>...</MIDI_LEARN>
        </Parameters>

    Children of the root that mean nothing to us are kept, up to a limit, and written again.
*/
struct StateChunk
{
    static constexpr const char* stateType = "Parameters";

    /** A longer chunk is refused unread. This is several times what a mapping for every controller takes. */
    static constexpr int maximumBytes = 8 * 1024 * 1024;

    /** Empty if the bytes are not an acceptable chunk. Changes nothing, and is safe for any bytes. */
    static std::optional<StateChunk> read (const void* data, int numBytes, const juce::AudioProcessorValueTreeState&);

    /** Replaces the content of the destination. */
    static void write (juce::MemoryBlock& destination, juce::AudioProcessorValueTreeState&, const MidiMappings&);

    juce::ValueTree parameters;
    MidiMappings mappings;
};

} // namespace tessilant
