/*
 * Reads the command line and runs one of two jobs: writing demo sounds to a folder, or showing a
 * plug-in's window until its close button is pressed. Both load the bundle as a module first. An
 * exception from either job ends up in main, which prints it and returns 1, while wrong arguments
 * return 2.
 */
#include "tools/host/Demo.h"
#include "tools/host/PluginWindow.h"

#include <iostream>

namespace
{

constexpr auto usage = "A small VST3 host for development.\n"
                       "  host demo BUNDLE PRESET_ARCHIVE FOLDER   writes a dry sound and processed ones as WAV\n"
                       "  host window BUNDLE                       opens the plug-in's window, without sound\n";

juce::File fileAt (const char* path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (path));
}

void showWindow (const host::Module& module, const juce::String& product)
{
    // Locals are destroyed in reverse order, so the window lets go of its view while the instance
    // still exists.
    const host::Instance instance (module);
    host::PluginWindow window (instance, product);
    window.onCloseButton = [] { juce::MessageManager::getInstance()->stopDispatchLoop(); };
    juce::MessageManager::getInstance()->runDispatchLoop();
}

} // namespace

int main (int argc, char** argv)
{
    // argc includes the program's own name: demo with three paths makes 5, window with one makes
    // 3.
    const auto wantsDemo = argc == 5 && std::string_view (argv[1]) == "demo";
    const auto wantsWindow = argc == 3 && std::string_view (argv[1]) == "window";

    if (! wantsDemo && ! wantsWindow)
    {
        std::cerr << usage;
        return 2;
    }

    host::tolerateWindowSystemErrors();

    try
    {
        // Declared before the module, so that JUCE shuts down only after the module is gone.
        const juce::ScopedJuceInitialiser_GUI framework;
        const auto bundle = fileAt (argv[2]);
        const auto product = bundle.getFileNameWithoutExtension();
        const host::Module module (bundle);

        if (wantsWindow)
            showWindow (module, product);
        else
            for (const auto& file : host::writeDemos (module, product, fileAt (argv[3]), fileAt (argv[4])))
                std::cout << "wrote " << file.getRelativePathFrom (fileAt (".")) << '\n';
    }
    catch (const std::exception& error)
    {
        std::cerr << "host: " << error.what() << '\n';
        return 1;
    }

    return 0;
}
