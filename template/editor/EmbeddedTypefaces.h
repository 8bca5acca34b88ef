#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tessilant
{

/** The module's own typefaces, made once and shared by all its windows.

    They go when the framework shuts down. As statics they would outlive it, and be freed while the module unloads.
*/
class EmbeddedTypefaces final : private juce::DeletedAtShutdown
{
public:
    EmbeddedTypefaces();
    ~EmbeddedTypefaces() override { clearSingletonInstance(); }

    const juce::Typeface::Ptr defaultTypeface, versionTypeface;

    JUCE_DECLARE_SINGLETON (EmbeddedTypefaces, false)
};

} // namespace tessilant
