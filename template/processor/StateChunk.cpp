#include "template/processor/StateChunk.h"

#include "template/processor/ChunkScreening.h"
#include "template/processor/ParameterIDs.h"
#include "template/processor/ParameterText.h"

namespace tessilant
{
namespace
{

constexpr juce::uint32 magic = 0x21324356; // "VC2!"
constexpr int headerBytes = 8;

// What a load leaves behind goes into every later save. That save must load too, with every controller mapped by
// then, so this leaves room for them below the limits on a chunk's bytes and nodes.
constexpr size_t maximumKeptBytes = 512 * 1024;

constexpr auto parameterTag = "PARAM", idAttribute = "id", valueAttribute = "value";
constexpr auto midiLearnTag = "MIDI_LEARN", mappingTag = "MAPPING";
constexpr auto numberAttribute = "CC", targetAttribute = "ID", domainAttribute = "Domain", maxAttribute = "Max";

/** By parameter ID. */
using ParameterValues = std::map<juce::String, float>;

std::unique_ptr<juce::XmlElement> readXml (const char* bytes, int numBytes)
{
    if (bytes == nullptr || numBytes <= headerBytes || numBytes > StateChunk::maximumBytes
        || juce::ByteOrder::littleEndianInt (bytes) != magic)
        return nullptr;

    const auto textBytes = static_cast<int> (juce::ByteOrder::littleEndianInt (bytes + 4));

    if (textBytes <= 0)
        return nullptr;

    return parseScreenedXml (bytes + headerBytes, static_cast<size_t> (std::min (textBytes, numBytes - headerBytes)),
                             { StateChunk::stateType, parameterTag, idAttribute, valueAttribute, midiLearnTag,
                               mappingTag, numberAttribute, targetAttribute, domainAttribute, maxAttribute });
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

/** Adds a rough size to the total, and is false as soon as that is far too much to keep, which spares the work of
    converting it. The rough size of a chunk that we wrote is never more than twice its keptBytes().
*/
bool mightBeKept (const juce::XmlElement& element, size_t& roughBytes)
{
    constexpr size_t bytesPerNode = 8;
    roughBytes += bytesPerNode;

    for (int i = element.getNumAttributes(); --i >= 0;)
        roughBytes += bytesPerNode + element.getAttributeValue (i).getNumBytesAsUTF8();

    for (const auto* child : element.getChildIterator())
        if (! mightBeKept (*child, roughBytes))
            return false;

    return roughBytes <= 2 * maximumKeptBytes;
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

/** The values that the store takes from a tree. It corrects a child only if the parameter moves, so the tree itself may
    still lack a value, or hold one that is out of range.
*/
ParameterValues valuesIn (const juce::ValueTree& tree, const juce::AudioProcessorValueTreeState& apvts)
{
    ParameterValues values;

    for (const auto& id : parameterIDsOf (apvts.processor))
        values[id] = std::numeric_limits<float>::quiet_NaN();

    for (const auto& child : tree)
        if (const auto entry = values.find (child[idAttribute].toString()); entry != values.end())
            entry->second = child.getProperty (valueAttribute, std::numeric_limits<float>::quiet_NaN());

    for (auto& [id, value] : values)
    {
        const auto& parameter = *apvts.getParameter (id);
        value = parameter.convertFrom0to1 (std::isnan (value) ? parameter.getDefaultValue()
                                                              : parameter.convertTo0to1 (value));
    }

    return values;
}

void writeValues (juce::XmlElement& root, const ParameterValues& values)
{
    auto missing = values;

    for (const auto* child : root.getChildIterator())
        if (child->getTagName() == parameterTag)
            missing.erase (child->getStringAttribute (idAttribute));

    for (const auto& entry : missing)
        root.createNewChildElement (parameterTag)->setAttribute (idAttribute, entry.first);

    for (auto* child : root.getChildIterator())
        if (const auto entry = values.find (child->getStringAttribute (idAttribute)); entry != values.end())
            child->setAttribute (valueAttribute, static_cast<double> (entry->second));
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

void writeChunk (juce::MemoryBlock& destination,
                 const juce::ValueTree& tree,
                 const ParameterValues& values,
                 const MidiMappings& mappings)
{
    const auto root = tree.createXml();
    writeValues (*root, values);
    writeMappings (*root->createNewChildElement (midiLearnTag), mappings);
    juce::AudioProcessor::copyXmlToBinary (*root, destination);
}

/** The size of the chunk when it is written again, less all that playing can change: values and learnt controllers. */
size_t keptBytes (const StateChunk& chunk, const juce::AudioProcessorValueTreeState& apvts)
{
    auto unreachable = chunk.mappings;
    std::erase_if (unreachable, [] (const auto& entry) { return isReachable (entry.first); });

    juce::MemoryBlock written;
    writeChunk (written, chunk.parameters, valuesIn ({}, apvts), unreachable);
    return written.getSize();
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
    size_t roughBytes = 0;

    if (! mightBeKept (*root, roughBytes))
        return std::nullopt;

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
            if (! mightBeKept (*element, roughBytes))
                return std::nullopt;

            auto child = takeTree (*element);
            dropNotANumber (child, apvts);
            chunk.parameters.appendChild (child, nullptr);
        }
    }

    if (keptBytes (chunk, apvts) > maximumKeptBytes)
        return std::nullopt;

    return chunk;
}

void StateChunk::write (juce::MemoryBlock& destination,
                        juce::AudioProcessorValueTreeState& apvts,
                        const MidiMappings& mappings)
{
    // The values come from the copy, which is made under the store's lock. A load may be changing the live ones.
    const auto tree = apvts.copyState();
    writeChunk (destination, tree, valuesIn (tree, apvts), mappings);
}

} // namespace tessilant
