/*
 * Builds state chunks from XML text, reads that text back, and passes chunks to and from a
 * processor. The small text helpers compose into chunkWith(), which adds the root, and
 * chunkFromText(), which adds the binary frame. unacceptableChunks() uses them all to derive its
 * broken chunks from a good one, or to write malformed text straight into a valid frame.
 */
#include "tests/support/Chunks.h"

namespace tests
{
namespace
{

// Takes the chunk by value, so the caller's good one stays intact. The bytes replace what stands
// at the offset, and the size does not change.
juce::MemoryBlock withBytes (juce::MemoryBlock chunk, int offset, const std::string& bytes)
{
    chunk.copyFrom (bytes.data(), offset, bytes.size());
    return chunk;
}

// The names differ, so a parser cannot reject them as duplicates: a count of 2 gives " a0=''
// a1=''".
std::string manyAttributes (int count)
{
    std::string attributes;

    for (int i = 0; i < count; ++i)
        attributes += " a" + std::to_string (i) + "=''";

    return attributes;
}

} // namespace

juce::MemoryBlock chunkFromText (const std::string& text)
{
    // Four bytes of magic, the length as a little-endian int, the text, and a terminating zero
    // that the length leaves out. "Parameters" thus gives 4 + 4 + 10 + 1 = 19 bytes, with 10 as
    // the length.
    juce::MemoryOutputStream chunk;
    chunk << "VC2!";
    chunk.writeInt (static_cast<int> (text.size()));
    chunk.write (text.c_str(), text.size() + 1);
    return chunk.getMemoryBlock();
}

juce::MemoryBlock chunkWith (const std::string& children)
{
    return chunkFromText (R"(<?xml version="1.0" encoding="UTF-8"?> <Parameters>)" + children + "</Parameters>");
}

std::string param (const std::string& id, const std::string& value)
{
    return "<PARAM id=\"" + id + "\" value=\"" + value + "\"/>";
}

std::string mapping (int number, const std::string& id, int domain, int max)
{
    return "<MAPPING CC=\"" + std::to_string (number) + "\" ID=\"" + id + "\" Domain=\"" + std::to_string (domain)
           + "\" Max=\"" + std::to_string (max) + "\"/>";
}

std::string midiLearn (const std::string& mappings)
{
    return "<MIDI_LEARN>" + mappings + "</MIDI_LEARN>";
}

// Zero or a negative number of times gives an empty string.
std::string repeated (const std::string& text, int times)
{
    std::string result;

    while (--times >= 0)
        result += text;

    return result;
}

juce::String textOf (const juce::MemoryBlock& chunk)
{
    // The text starts after the 8 bytes of magic and length. The length is taken from the chunk
    // unchecked, so this is for complete chunks only.
    return juce::String::fromUTF8 (chunk.begin() + 8,
                                   static_cast<int> (juce::ByteOrder::littleEndianInt (chunk.begin() + 4)));
}

juce::MemoryBlock save (juce::AudioProcessor& processor)
{
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    return chunk;
}

void load (juce::AudioProcessor& processor, const juce::MemoryBlock& chunk)
{
    processor.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));
}

std::vector<NamedChunk> unacceptableChunks (const std::string& parameterID)
{
    const auto child = param (parameterID, "0");
    const auto good = chunkWith (child);
    const auto with = [&] (const std::string& more) { return chunkWith (child + more); };
    // The root counts as a level too: 64 nested tags make 65 levels.
    const auto nested = [] (const std::string& tag, int depth)
    { return repeated (tag, depth) + repeated ("</a>", depth); };

    // Offsets follow the frame: 3 is the last byte of the magic, 4 to 7 are the length, and 7
    // holds its top bit. Cutting 20 bytes removes the terminator, the root's closing tag and the
    // last 6 characters of the parameter, while the length still promises everything. 8589934591
    // is 2^33 - 1, which becomes -1 when cut to 32 bits. The bytes c0 bc are an overlong form of
    // "<", and their literal is split because the "a" after them would be read as another hex
    // digit.
    return {
        { "header alone", { good.getData(), 8 } },
        { "wrong magic", withBytes (good, 3, "?") },
        { "length of zero", withBytes (good, 4, std::string (4, '\0')) },
        { "length with its top bit set", withBytes (good, 7, "\x80") },
        { "cut short", { good.getData(), good.getSize() - 20 } },
        { "cut short in the root's tag", chunkFromText ("<Parameters") },
        { "not XML", chunkFromText ("Parameters") },
        { "another root", chunkFromText ("<Preset>" + child + "</Preset>") },
        { "65 levels", with (nested ("<a>", 64)) },
        { "200,000 levels", with (nested ("<a>", 200000)) },
        { "levels that look closed", with (nested ("<a b='/>'><!--</a>--><![CDATA[</a>]]><?p </a>?>", 50000)) },
        { "levels inside an entity", with ("&<a>" + repeated ("<a>", 200000) + ";") },
        { "levels behind an entity that swallows a quote", with ("<a b='&x'c=';'>" + nested ("<a>", 200000) + "'/>") },
        { "levels opened by overlong characters", with (nested ("\xc0\xbc"
                                                                "a>",
                                                                200000)) },
        { "entities that expand without end",
          chunkFromText ("<!DOCTYPE a [<!ENTITY % e \"%e; %e;\"> %e; <!ENTITY x \"&x;&x;\">]><Parameters a='&x;'/>") },
        { "text after a processing instruction", with ("<a>x<?p?>y</a>") },
        { "an entity that nobody declared", with ("<a b='&unknown;'/>") },
        { "ends inside a reference", chunkFromText ("<Parameters a='&#x") },
        { "ends inside a character", chunkFromText ("<Parameters a='\xf0") },
        { "negative size of data", with ("<a base64:b='-1.AA'/>") },
        { "more data announced than held", with ("<a><b base64:b='2000000000.AA'/></a>") },
        { "size of data behind a reference", with ("<a base64:b='&#45;1&#46;AA'/>") },
        { "size of data that wraps around", with ("<a base64:b='8589934591.AA'/>") },
        { "200,000 different attributes", with ("<a" + manyAttributes (200000) + "/>") },
        { "200,000 equal attributes", with ("<a" + repeated (" b=''", 200000) + "/>") },
        { "500,000 escapes in one value", with ("<a b='" + repeated ("&lt;", 500000) + "'/>") },
        { "too large, though it holds nothing", with (std::string (largestChunkBytes, ' ')) },
        { "600,000 elements", with (midiLearn (repeated ("<a/>", 600000))) },
        { "600,000 attributes", with (midiLearn (repeated ("<a" + manyAttributes (100) + "/>", 6000))) },
        { "600,000 empty sections", with (repeated ("<![CDATA[]]>", 600000)) },
        { "too much to keep", with ("<a b='" + std::string (600000, 'x') + "'/>") },
    };
}

} // namespace tests
