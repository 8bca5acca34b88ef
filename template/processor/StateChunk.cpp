#include "template/processor/StateChunk.h"

#include "template/processor/ChunkScreening.h"
#include "template/processor/ParameterText.h"

#include <set>

namespace tessilant
{
namespace
{

constexpr juce::uint32 magic = 0x21324356; // "VC2!"
constexpr int headerBytes = 8;

constexpr auto parameterTag = "PARAM", idAttribute = "id", valueAttribute = "value";
constexpr auto midiLearnTag = "MIDI_LEARN", mappingTag = "MAPPING";
constexpr auto numberAttribute = "CC", targetAttribute = "ID", domainAttribute = "Domain", maxAttribute = "Max";

std::unique_ptr<juce::XmlElement> readXml (const char* bytes, int numBytes)
{
    if (bytes == nullptr || numBytes <= headerBytes || juce::ByteOrder::littleEndianInt (bytes) != magic)
        return nullptr;

    const auto textBytes = static_cast<int> (juce::ByteOrder::littleEndianInt (bytes + 4));

    if (textBytes <= 0)
        return nullptr;

    return parseScreenedXml (bytes + headerBytes, static_cast<size_t> (std::min (textBytes, numBytes - headerBytes)));
}

/** Empties the element and returns its children, less any text, for which a ValueTree has no place. */
std::vector<std::unique_ptr<juce::XmlElement>> takeChildren (juce::XmlElement& element)
{
    std::vector<std::unique_ptr<juce::XmlElement>> children;

    while (auto* child = element.getFirstChildElement())
    {
        const auto isText = child->isTextElement();
        element.removeChildElement (child, isText);

        if (! isText)
            children.emplace_back (child);
    }

    return children;
}

juce::ValueTree takeTree (juce::XmlElement& element)
{
    const auto children = takeChildren (element);
    auto tree = juce::ValueTree::fromXml (element);

    for (const auto& child : children)
        tree.appendChild (takeTree (*child), nullptr);

    return tree;
}

MidiMappings readMappings (const juce::XmlElement& midiLearn, const juce::AudioProcessorValueTreeState& apvts)
{
    MidiMappings mappings;

    for (const auto* mapping : midiLearn.getChildIterator())
        if (const auto& id = mapping->getStringAttribute (targetAttribute); apvts.getParameter (id) != nullptr)
            mappings[mapping->getIntAttribute (numberAttribute)] = { id, mapping->getIntAttribute (domainAttribute),
                                                                     mapping->getIntAttribute (maxAttribute) };

    return mappings;
}

/** The store takes a value from any child with the parameter's ID, and the default from one without a value. */
void dropNotANumber (juce::ValueTree& child, const juce::AudioProcessorValueTreeState& apvts)
{
    // A loop, because the parser lets an attribute stand twice.
    if (apvts.getParameter (child[idAttribute].toString()) != nullptr)
        while (isNotANumber (child[valueAttribute].toString()))
            child.removeProperty (valueAttribute, nullptr);
}

/** The store brings a child up to date only when its parameter has moved, which a load need not have caused. */
void writeCurrentValues (juce::XmlElement& root, const juce::AudioProcessorValueTreeState& apvts)
{
    std::set<juce::String> missing;

    for (const auto* parameter : apvts.processor.getParameters())
        missing.insert (static_cast<const juce::RangedAudioParameter*> (parameter)->paramID);

    for (const auto* child : root.getChildIterator())
        if (child->getTagName() == parameterTag)
            missing.erase (child->getStringAttribute (idAttribute));

    for (const auto& id : missing)
        root.createNewChildElement (parameterTag)->setAttribute (idAttribute, id);

    for (auto* child : root.getChildIterator())
        if (const auto* value = apvts.getRawParameterValue (child->getStringAttribute (idAttribute)))
            child->setAttribute (valueAttribute, static_cast<double> (value->load()));
}

void writeMappings (juce::XmlElement& midiLearn, const MidiMappings& mappings)
{
    // Backwards, because appending walks the whole list each time.
    for (auto entry = mappings.rbegin(); entry != mappings.rend(); ++entry)
    {
        auto element = std::make_unique<juce::XmlElement> (mappingTag);
        element->setAttribute (numberAttribute, entry->first);
        element->setAttribute (targetAttribute, entry->second.ID);
        element->setAttribute (domainAttribute, entry->second.Domain);
        element->setAttribute (maxAttribute, entry->second.Max);
        midiLearn.prependChildElement (element.release());
    }
}

} // namespace

std::optional<StateChunk>
StateChunk::read (const void* data, int numBytes, const juce::AudioProcessorValueTreeState& apvts)
{
    const auto root = readXml (static_cast<const char*> (data), numBytes);

    if (root == nullptr || ! root->getTagName().equalsIgnoreCase (stateType))
        return std::nullopt;

    // The store would keep the tag as it was spelt.
    root->setTagName (stateType);

    const auto children = takeChildren (*root);
    StateChunk chunk { juce::ValueTree::fromXml (*root), {} };

    for (const auto& element : children)
    {
        if (element->getTagName().equalsIgnoreCase (midiLearnTag))
        {
            // Older chunks hold several, and the last is the table as it stood.
            chunk.mappings = readMappings (*element, apvts);
        }
        else
        {
            auto child = takeTree (*element);
            dropNotANumber (child, apvts);
            chunk.parameters.appendChild (child, nullptr);
        }
    }

    return chunk;
}

void StateChunk::write (juce::MemoryBlock& destination,
                        juce::AudioProcessorValueTreeState& apvts,
                        const MidiMappings& mappings)
{
    const auto root = apvts.copyState().createXml();
    writeCurrentValues (*root, apvts);
    writeMappings (*root->createNewChildElement (midiLearnTag), mappings);
    juce::AudioProcessor::copyXmlToBinary (*root, destination);
}

} // namespace tessilant
