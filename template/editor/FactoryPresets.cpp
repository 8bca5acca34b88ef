/*
 * Reads presets straight from a zip archive in memory, with the entries' display names as keys.
 * Entries that differ only in folder or extension therefore share a name, and read() takes the
 * first.
 */
#include "template/editor/FactoryPresets.h"

namespace tessilant
{

// The bytes are not copied, so they must outlive this object.
FactoryPresets::FactoryPresets (EmbeddedFile zip) : bytes (zip.data, static_cast<size_t> (zip.numBytes), false) {}

juce::StringArray FactoryPresets::getNames() const
{
    juce::StringArray names;

    for (int i = 0; i < archive.getNumEntries(); ++i)
        names.add (displayName (i));

    names.sort (true);
    return names;
}

juce::MemoryBlock FactoryPresets::read (const juce::String& name)
{
    juce::MemoryBlock chunk;

    for (int i = 0; i < archive.getNumEntries(); ++i)
    {
        if (displayName (i) != name)
            continue;

        // An entry that cannot be opened leaves the chunk empty, just like an unknown name.
        if (const std::unique_ptr<juce::InputStream> stream { archive.createStreamForEntry (i) })
            stream->readIntoMemoryBlock (chunk);

        break;
    }

    return chunk;
}

juce::String FactoryPresets::displayName (int entryIndex) const
{
    const auto& path = archive.getEntry (entryIndex)->filename;
    // "Bank/Warm.Pad.bin" becomes "Warm.Pad".
    return path.fromLastOccurrenceOf ("/", false, false).upToLastOccurrenceOf (".", false, false);
}

} // namespace tessilant
