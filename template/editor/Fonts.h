#pragma once

#include <juce_graphics/juce_graphics.h>

/** The one place where versions of JUCE differ for us: from 8 on, a font is made from FontOptions. */
namespace tessilant
{

/** A font with the default typeface name. The style is made of juce::Font::FontStyleFlags. */
inline juce::Font defaultFont (float height, int style)
{
#if JUCE_MAJOR_VERSION >= 8
    return juce::Font (juce::FontOptions (height, style));
#else
    return juce::Font (height, style);
#endif
}

inline juce::Font fontOf (const juce::Typeface::Ptr& typeface, float height)
{
#if JUCE_MAJOR_VERSION >= 8
    return juce::Font (juce::FontOptions (typeface).withHeight (height));
#else
    return juce::Font (typeface).withHeight (height);
#endif
}

} // namespace tessilant
