/*
 * Loads the binary inside a plug-in bundle, starts it through its exported entry function and
 * takes its factory, which then lists the classes. Construction throws at the first step that
 * fails. Destruction goes backwards: factory, exit function, and last the library, which closes as
 * a member.
 */
#include "tools/host/Module.h"

#if ! JUCE_WINDOWS
    #include <dlfcn.h>
#endif

namespace host
{
namespace
{

// The cast is unchecked, so Function has to match the real signature of the export.
template <typename Function>
Function* exported (juce::DynamicLibrary& library, const char* name)
{
    auto* address = library.getFunction (name);
    require (address != nullptr, juce::String ("the module does not export ") + name);
    return reinterpret_cast<Function*> (address);
}

} // namespace

juce::File Module::binaryIn (const juce::File& bundle)
{
#if JUCE_WINDOWS
    return bundle.getChildFile ("Contents/x86_64-win/" + bundle.getFileName());
#else
    return bundle.getChildFile ("Contents/x86_64-linux/" + bundle.getFileNameWithoutExtension() + ".so");
#endif
}

Module::Module (const juce::File& bundle)
{
    const auto path = binaryIn (bundle).getFullPathName();
    require (binaryIn (bundle).existsAsFile(), "there is no module at " + path);

    const auto opened = library.open (path);

#if JUCE_WINDOWS
    require (opened, "cannot load " + path);
    exitModule = exported<bool()> (library, "ExitDll");
    require (exported<bool()> (library, "InitDll")(), "the module refused to start");
#else
    require (opened, "cannot load " + juce::String::fromUTF8 (dlerror()));
    // Looked up before the entry function runs, so a module without it is turned down before it
    // has started.
    exitModule = exported<bool()> (library, "ModuleExit");
    require (exported<bool (void*)> (library, "ModuleEntry") (library.getNativeHandle()),
             "the module refused to start");
#endif

    const auto basicFactory = Steinberg::owned (exported<Steinberg::IPluginFactory*()> (library, "GetPluginFactory")());
    require (basicFactory != nullptr, "the module has no factory");
    factory = query<Steinberg::IPluginFactory2> (*basicFactory, Steinberg::IPluginFactory2_iid);
}

Module::~Module()
{
    // Releasing the factory runs code of the module, so it has to happen before the module shuts
    // down and its library closes.
    factory = nullptr;
    exitModule();
}

std::vector<Steinberg::PClassInfo2> Module::getClasses() const
{
    std::vector<Steinberg::PClassInfo2> classes (static_cast<size_t> (factory->countClasses()));

    for (size_t i = 0; i < classes.size(); ++i)
        factory->getClassInfo2 (static_cast<int> (i), &classes[i]);

    return classes;
}

} // namespace host
