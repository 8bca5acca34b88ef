#include "template/processor/ChunkScreening.h"

#include <string_view>

namespace tessilant
{
namespace
{

constexpr int maximumDepth = 64;
constexpr int maximumNodes = 500'000; // Elements, attributes and CDATA sections: the framework allocates for each.
constexpr juce::juce_wchar lastCodePoint = 0x10ffff, replacementCharacter = 0xfffd;

// The framework's work grows with the square of the number of different names, and it copies an attribute's value
// anew for each escape in it.
constexpr size_t maximumForeignNames = 1024;
constexpr std::int64_t maximumEscapesTimesLength = std::int64_t { 1 } << 29;

/** Decodes up to the first zero, so that the result holds no broken or overlong character. */
juce::String decode (const char* utf8, size_t numBytes)
{
    const std::string terminated (utf8, numBytes);
    juce::MemoryOutputStream text;

    for (juce::CharPointer_UTF8 next (terminated.c_str()); const auto character = next.getAndAdvance();)
        text.appendUTF8Char (character <= lastCodePoint ? character : replacementCharacter);

    return text.toUTF8();
}

/** Walks a text as the framework's parser will, but without recursion. Each step is false if the text is refused. */
class Screening
{
public:
    Screening (const juce::String& text, std::set<std::string> ownNames)
        : input (text.getCharPointer()),
          names (std::move (ownNames))
    {
    }

    bool document()
    {
        skipBlanks();

        if (accept ("<!DOCTYPE") && ! doctype())
            return false;

        skipBlanks();

        if (! accept ("<") || ! startTag())
            return false;

        while (depth > 0)
            if (! content())
                return false;

        return true;
    }

private:
    /** Only a bare one: declarations could define entities. */
    bool doctype()
    {
        while (! input.isEmpty() && *input != '>' && *input != '<' && *input != '[')
            ++input;

        return accept (">");
    }

    bool content()
    {
        metInstruction = false;
        skipBlanks();

        if (accept ("<![CDATA["))
            return node() && skipPast ("]]>");

        if (accept ("</"))
        {
            --depth;
            return skipPast (">");
        }

        if (accept ("<"))
            return startTag();

        // The parser loops for ever on text that follows a processing instruction.
        return ! metInstruction && character();
    }

    bool startTag()
    {
        if (depth == maximumDepth || ! node() || ! name())
            return false;

        size_t attributesInTag = 0;

        for (skipBlanks(); ! accept ("/>"); skipBlanks())
        {
            if (accept (">"))
            {
                ++depth;
                break;
            }

            // Only by repeating itself can a tag have more attributes than there are names.
            if (++attributesInTag > maximumNames || ! attribute())
                return false;
        }

        return true;
    }

    bool attribute()
    {
        if (! node() || ! name())
            return false;

        skipBlanks();

        if (! accept ("="))
            return false;

        skipBlanks();
        return (accept ("\"") && valueUpTo ("\"")) || (accept ("'") && valueUpTo ("'"));
    }

    bool valueUpTo (std::string_view quote)
    {
        std::int64_t length = 0, escapes = 0;

        for (; ! accept (quote); ++length)
        {
            // What the writer will escape counts too, for the next load meets it as an escape.
            if (! isWrittenAsItIs (*input))
                ++escapes;

            if (! character())
                return false;
        }

        escapesTimesLength += escapes * length;
        return escapesTimesLength <= maximumEscapesTimesLength;
    }

    bool node() { return ++nodes <= maximumNodes; }

    bool name()
    {
        const auto start = input;

        while (juce::CharacterFunctions::isLetterOrDigit (*input) || *input == '_' || *input == '-' || *input == ':'
               || *input == '.')
            ++input;

        names.emplace (start.getAddress(), input.getAddress());
        return input != start && names.size() <= maximumNames;
    }

    /** One character of text, as it is or as a reference. */
    bool character()
    {
        if (! accept ("&"))
            return skipCharacter();

        if (accept ("#x") || accept ("#X"))
            return codePoint (16);

        if (accept ("#"))
            return codePoint (10);

        return accept ("amp;") || accept ("lt;") || accept ("gt;") || accept ("quot;") || accept ("apos;");
    }

    bool codePoint (int base)
    {
        constexpr int maximumDigits = 8;
        std::int64_t value = 0;

        for (int digits = 0; digits < maximumDigits; ++digits, ++input)
        {
            const auto digit = juce::CharacterFunctions::getHexDigitValue (*input);

            if (! juce::isPositiveAndBelow (digit, base))
                break;

            value = value * base + digit;
        }

        return value > 0 && value <= lastCodePoint && accept (";");
    }

    /** White space, comments and processing instructions. An unfinished one takes the rest of the text with it. */
    void skipBlanks()
    {
        do
            input.incrementToEndOfWhitespace();
        while ((accept ("<!--") && skipPast ("-->")) || instruction());
    }

    bool instruction()
    {
        if (! accept ("<?"))
            return false;

        metInstruction = true;
        return skipPast ("?>");
    }

    bool skipPast (std::string_view end)
    {
        while (! accept (end))
            if (! skipCharacter())
                return false;

        return true;
    }

    bool skipCharacter()
    {
        if (input.isEmpty())
            return false;

        ++input;
        return true;
    }

    bool accept (std::string_view ascii)
    {
        if (std::strncmp (input.getAddress(), ascii.data(), ascii.size()) != 0)
            return false;

        input += static_cast<int> (ascii.size());
        return true;
    }

    static bool isWrittenAsItIs (juce::juce_wchar c)
    {
        return c >= ' ' && c <= '~'
               && std::string_view ("&<>\"^`").find (static_cast<char> (c)) == std::string_view::npos;
    }

    juce::CharPointer_UTF8 input;
    int depth = 0, nodes = 0;
    bool metInstruction = false;
    std::int64_t escapesTimesLength = 0;

    std::set<std::string> names;
    const size_t maximumNames = names.size() + maximumForeignNames;
};

/** The framework's base64 form is the size in bytes, a dot, and six bits for each character after it. */
bool holdsWhatItAnnounces (const juce::String& base64)
{
    const auto dot = base64.indexOfChar ('.');

    if (dot < 0)
        return true;

    const auto announcedBytes = std::strtoll (base64.toRawUTF8(), nullptr, 10);
    const auto heldBytes = static_cast<long long> (base64.length() - dot - 1) * 6 / 8;
    return announcedBytes >= 0 && announcedBytes <= heldBytes;
}

bool holdsWhatItAnnounces (const juce::XmlElement& element)
{
    for (int i = element.getNumAttributes(); --i >= 0;)
        if (element.getAttributeName (i).startsWith ("base64:")
            && ! holdsWhatItAnnounces (element.getAttributeValue (i)))
            return false;

    for (const auto* child : element.getChildIterator())
        if (! holdsWhatItAnnounces (*child))
            return false;

    return true;
}

} // namespace

std::unique_ptr<juce::XmlElement> parseScreenedXml (const char* utf8, size_t numBytes, std::set<std::string> ownNames)
{
    const auto text = decode (utf8, numBytes);

    if (! Screening (text, std::move (ownNames)).document())
        return nullptr;

    auto root = juce::parseXML (text);
    return root != nullptr && holdsWhatItAnnounces (*root) ? std::move (root) : nullptr;
}

} // namespace tessilant
