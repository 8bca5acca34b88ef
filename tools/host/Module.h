#pragma once

#include "tools/host/Vst3.h"

#include <pluginterfaces/base/ipluginbase.h>

namespace host
{

/** A loaded .vst3 bundle. Like everything in the host, it throws std::runtime_error with the reason for a failure. */
class Module
{
public:
    explicit Module (const juce::File& bundle);
    ~Module();

    static juce::File binaryIn (const juce::File& bundle);

    Steinberg::IPluginFactory2& getFactory() const { return *factory; }
    std::vector<Steinberg::PClassInfo2> getClasses() const;

private:
    juce::DynamicLibrary library;
    bool (*exitModule)() = nullptr;
    IPtr<Steinberg::IPluginFactory2> factory;

    JUCE_DECLARE_NON_COPYABLE (Module)
};

} // namespace host
