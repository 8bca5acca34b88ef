#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessilant
{

/** Keeps the keyboard focus where the last click in a window put it.

    On Linux the window manager gives the focus to the host's window at every click, and ours then takes it back. JUCE
    hears of that only after it has handled the click, and returns the focus to the control that had it before.
*/
class FocusKeeper final : private juce::MouseListener, private juce::AsyncUpdater
{
public:
    explicit FocusKeeper (juce::Component& windowToWatch) : window (windowToWatch)
    {
        window.addMouseListener (this, true);
    }

    ~FocusKeeper() override { window.removeMouseListener (this); }

private:
    void mouseDown (const juce::MouseEvent&) override { remember(); }
    void mouseDoubleClick (const juce::MouseEvent&) override { remember(); }

    void remember()
    {
        focusedByClick = juce::Component::getCurrentlyFocusedComponent();

        // The news of the focus is already waiting among the window's events, and those come before a posted call.
        triggerAsyncUpdate();
    }

    void handleAsyncUpdate() override
    {
        // The click may also have opened a dialog, which must keep the focus.
        if (focusedByClick != nullptr && focusedByClick->isShowing() && focusedByClick->getPeer()->isFocused())
            focusedByClick->grabKeyboardFocus();
    }

    juce::Component& window;
    juce::Component::SafePointer<juce::Component> focusedByClick;
};

} // namespace tessilant
