#include "template/editor/UserPresets.h"

#include "template/processor/StateChunk.h"

namespace tessilant
{
namespace
{

bool writeCompletely (const juce::File& file, const juce::MemoryBlock& bytes)
{
    // Unbuffered, because flushing a buffer does not report a write that was cut short.
    juce::FileOutputStream stream (file, 0);

    if (! stream.write (bytes.getData(), bytes.getSize()))
        return false;

    stream.flush();
    return stream.getStatus().wasOk();
}

} // namespace

juce::File userPresetFolder (const PresetConstants& constants)
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
        .getChildFile (TESSILANT_MAKER)
        .getChildFile (constants.productFolder)
        .getChildFile ("Presets");
}

juce::String presetFilePattern (const PresetConstants& constants)
{
    return juce::String ("*") + constants.extension;
}

juce::Array<juce::File> findUserPresets (const PresetConstants& constants)
{
    const auto folder = userPresetFolder (constants);

    if (! folder.exists())
        return {};

    auto files = folder.findChildFiles (juce::File::findFiles, false, presetFilePattern (constants));
    juce::File::NaturalFileComparator naturalOrder (false);
    files.sort (naturalOrder);
    return files;
}

juce::MemoryBlock readPresetFile (const juce::File& file)
{
    juce::MemoryBlock chunk;

    // A link to a device or a pipe has no size, and may have no end either.
    if (const auto size = file.getSize(); size > 0 && size <= StateChunk::maximumBytes)
        file.loadFileAsData (chunk);

    return chunk;
}

void writePresetFile (const juce::File& file, const juce::MemoryBlock& chunk)
{
    if (chunk.isEmpty() || file.isDirectory())
        return;

    // Not File::replaceWithData, which moves its temporary file over the target even when writing it has failed.
    const juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);

    if (writeCompletely (temporary.getFile(), chunk))
        temporary.overwriteTargetFileWithTemporary();
}

} // namespace tessilant
