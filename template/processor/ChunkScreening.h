#pragma once

#include <juce_core/juce_core.h>

#include <set>

namespace tessilant
{

/** Parses XML from an untrusted source, or returns null.

    Preset files travel between users, and the framework trusts its input: its parser recurses for each level, expands
    entities, and can read past the end or loop for ever, and a ValueTree allocates whatever a "base64:" attribute
    announces. So the text is screened first, and refused if it is not a complete document, nests deeper than 64 levels,
    has entities of its own, announces more data than it holds, or would stall the framework when read or written again.

    Saving may add any of the caller's own names, so they never count against the limit on different names.
*/
std::unique_ptr<juce::XmlElement> parseScreenedXml (const char* utf8, size_t numBytes, std::set<std::string> ownNames);

} // namespace tessilant
