#pragma once

#include "template/editor/PluginConstants.h"

namespace tessilant
{

/** The presets in a plug-in's embedded Factory.zip. Each entry is one state chunk. */
class FactoryPresets
{
public:
    explicit FactoryPresets (EmbeddedFile zip);

    /** The entries' names without folder and extension, sorted without regard to case. */
    juce::StringArray getNames() const;

    /** The bytes of the first entry of that name, or none. */
    juce::MemoryBlock read (const juce::String& name);

private:
    juce::String displayName (int entryIndex) const;

    juce::MemoryInputStream bytes;
    juce::ZipFile archive { bytes };
};

} // namespace tessilant
