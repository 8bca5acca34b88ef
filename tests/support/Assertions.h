#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

namespace tests
{

/** An assertion of the framework fails the running test, unless the test sets this while it feeds in invalid input. */
inline bool assertionsAllowed = false;

} // namespace tests

namespace juce
{

inline void PrintTo (const String& text, std::ostream* out)
{
    *out << text.quoted();
}

inline void PrintTo (const StringArray& texts, std::ostream* out)
{
    *out << texts.joinIntoString (" | ");
}

} // namespace juce
