#pragma once

#include "tools/host/Instance.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <pluginterfaces/gui/iplugview.h>

namespace host
{

/** Call at start-up. Xlib ends the program over a question about a window that has just closed, unless told not to. */
void tolerateWindowSystemErrors();

/** A window on the desktop with a plug-in's view in it. It follows the size that the plug-in asks for. */
class PluginWindow final : public juce::Component, private HostObject<Steinberg::IPlugFrame>
{
public:
    /** The instance must outlive the window. */
    PluginWindow (const Instance&, const juce::String& title, juce::Point<int> topLeft = { 60, 60 });
    ~PluginWindow() override;

    Steinberg::IPlugView& getView() const { return *view; }

    /** The width and height that the plug-in last asked for. */
    juce::Point<int> getRequestedSize() const { return requestedSize; }

    std::function<void()> onCloseButton;

private:
    class RunLoop;

    void paint (juce::Graphics&) override {}
    void userTriedToCloseWindow() override;

    tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override;
    tresult PLUGIN_API resizeView (Steinberg::IPlugView*, Steinberg::ViewRect* newSize) override;

    juce::Point<int> requestedSize;
    std::unique_ptr<RunLoop> runLoop;
    IPtr<Steinberg::IPlugView> view;
};

} // namespace host
