#include "tools/host/PluginWindow.h"

#if ! JUCE_WINDOWS
    #include <X11/Xlib.h>
#endif

namespace host
{

#if JUCE_WINDOWS

const auto platformType = Steinberg::kPlatformTypeHWND;

void tolerateWindowSystemErrors() {}

static void declineFocusOffers (void*) {}

/** Windows delivers a plug-in's messages itself. */
class PluginWindow::RunLoop
{
public:
    tresult queryInterface (const Steinberg::TUID, void**) { return Steinberg::kNoInterface; }
};

#else

const auto platformType = Steinberg::kPlatformTypeX11EmbedWindowID;

void tolerateWindowSystemErrors()
{
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
}

/** At every click the window manager gives our window the focus, and also offers it through WM_TAKE_FOCUS. JUCE accepts
    a little later, which after a very short click can take the focus from the plug-in again.
*/
static void declineFocusOffers (void* window)
{
    const std::unique_ptr<Display, decltype (&XCloseDisplay)> display (XOpenDisplay (nullptr), XCloseDisplay);
    require (display != nullptr, "there is no display");

    auto onlyProtocol = XInternAtom (display.get(), "WM_DELETE_WINDOW", False);
    XSetWMProtocols (display.get(), reinterpret_cast<Window> (window), &onlyProtocol, 1);
}

/** Linux has no message loop of the system's, so the host watches the plug-in's file descriptors for it. */
class PluginWindow::RunLoop final : public HostObject<Steinberg::Linux::IRunLoop>, private juce::Timer
{
public:
    using Handler = Steinberg::Linux::IEventHandler;
    using TimerHandler = Steinberg::Linux::ITimerHandler;

    RunLoop() : HostObject (Steinberg::Linux::IRunLoop_iid) { startTimerHz (30); }

    tresult PLUGIN_API registerEventHandler (Handler* handler, Steinberg::Linux::FileDescriptor descriptor) override
    {
        watched.emplace (handler, descriptor);
        juce::LinuxEventLoop::registerFdCallback (descriptor, [handler] (int ready) { handler->onFDIsSet (ready); });
        return kResultOk;
    }

    tresult PLUGIN_API unregisterEventHandler (Handler* handler) override
    {
        while (const auto entry = watched.extract (handler))
            juce::LinuxEventLoop::unregisterFdCallback (entry.mapped());

        return kResultOk;
    }

    // Our plug-ins run their own timers.
    tresult PLUGIN_API registerTimer (TimerHandler*, Steinberg::Linux::TimerInterval) override
    {
        return Steinberg::kNotImplemented;
    }
    tresult PLUGIN_API unregisterTimer (TimerHandler*) override { return Steinberg::kNotImplemented; }

private:
    /** Events that Xlib has already read into its own queue leave the descriptor quiet, and would lie there. */
    void timerCallback() override
    {
        for (const auto& entry : std::vector (watched.begin(), watched.end()))
            if (std::ranges::find (watched, entry) != watched.end())
                entry.first->onFDIsSet (entry.second);
    }

    std::multimap<Handler*, int> watched;
};

#endif

PluginWindow::PluginWindow (const Instance& instance, const juce::String& title, juce::Point<int> topLeft)
    : juce::Component (title),
      HostObject (Steinberg::IPlugFrame_iid),
      runLoop (std::make_unique<RunLoop>()),
      view (Steinberg::owned (instance.getController().createView (vst::ViewType::kEditor)))
{
    require (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr, "there is no display");
    require (view != nullptr, "the plug-in has no window");

    Steinberg::ViewRect size;
    view->getSize (&size);

    setOpaque (true);
    setBounds (topLeft.x, topLeft.y, size.getWidth(), size.getHeight());
    addToDesktop (juce::ComponentPeer::windowHasTitleBar | juce::ComponentPeer::windowHasCloseButton
                  | juce::ComponentPeer::windowAppearsOnTaskbar);
    declineFocusOffers (getWindowHandle());
    setVisible (true);

    view->setFrame (this);
    require (view->attached (getWindowHandle(), platformType) == kResultOk, "the plug-in's window did not open");
}

PluginWindow::~PluginWindow()
{
    view->removed();
    view->setFrame (nullptr);
}

void PluginWindow::userTriedToCloseWindow()
{
    if (onCloseButton != nullptr)
        onCloseButton();
}

tresult PluginWindow::queryInterface (const Steinberg::TUID id, void** object)
{
    return HostObject::queryInterface (id, object) == kResultOk ? kResultOk : runLoop->queryInterface (id, object);
}

tresult PluginWindow::resizeView (Steinberg::IPlugView*, Steinberg::ViewRect* newSize)
{
    requestedSize = { newSize->getWidth(), newSize->getHeight() };
    setSize (requestedSize.x, requestedSize.y);
    return view->onSize (newSize);
}

} // namespace host
