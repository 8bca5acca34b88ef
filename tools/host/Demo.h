#pragma once

#include "tools/host/Module.h"

namespace host
{

/** Plays a generated signal through the plug-in, at its defaults and with each preset of the archive.

    Writes the dry and the processed sounds into the folder as WAV, and returns the files.
*/
juce::Array<juce::File>
writeDemos (const Module&, const juce::String& product, const juce::File& presetArchive, const juce::File& folder);

} // namespace host
