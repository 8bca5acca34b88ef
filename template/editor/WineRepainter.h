#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessilant
{

/** Keeps the module's windows and menus repainting under Wine. Anywhere else it does nothing.

    On Windows, JUCE 7.0.5 holds every repaint back until the display's next vertical blank, which Wine 8 never reports.
*/
class WineRepainter final : private juce::Timer
{
public:
    WineRepainter()
    {
#if JUCE_WINDOWS
        if (juce::DynamicLibrary ("ntdll.dll").getFunction ("wine_get_version") != nullptr)
            startTimerHz (60);
#endif
    }

private:
    void timerCallback() override
    {
        for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
            juce::ComponentPeer::getPeer (i)->performAnyPendingRepaintsNow();
    }
};

} // namespace tessilant
