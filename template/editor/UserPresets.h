#pragma once

#include "template/editor/PluginConstants.h"

/** The user's preset files. Each holds one state chunk. No failure is reported. */
namespace tessilant
{

juce::File userPresetFolder (const PresetConstants&);
juce::String presetFilePattern (const PresetConstants&);

/** The presets in the folder itself, in natural order: "Patch 2" comes before "Patch 10". */
juce::Array<juce::File> findUserPresets (const PresetConstants&);

/** Empty or incomplete if the file cannot be read, and empty if it is too large for a chunk. */
juce::MemoryBlock readPresetFile (const juce::File&);

/** Replaces the file only once the whole chunk is on disk. After a failure the folder is as it was. */
void writePresetFile (const juce::File&, const juce::MemoryBlock& chunk);

} // namespace tessilant
