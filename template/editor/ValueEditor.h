#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessilant
{

/** The field for a typed value. It does not report a focus that leaves the window for an instant only.

    On Linux that happens at every click (see FocusKeeper), also at one in the field itself, which must not close it.
*/
class ValueEditor final : public juce::TextEditor, private juce::Timer
{
public:
    void focusLost (FocusChangeType cause) override
    {
        constexpr int patienceMs = 150;

        if (getCurrentlyFocusedComponent() == nullptr)
            startTimer (patienceMs);
        else
            juce::TextEditor::focusLost (cause);
    }

private:
    void timerCallback() override
    {
        stopTimer();

        if (! hasKeyboardFocus (false))
            juce::TextEditor::focusLost (focusChangedDirectly);
    }
};

} // namespace tessilant
