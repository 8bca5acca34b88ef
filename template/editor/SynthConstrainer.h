/*
 * Declares a window size constrainer whose fixed ratio applies to the height left after the top
 * bar is taken off.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessilant
{

constexpr int topBarHeight = 40;

/** Keeps the panel's aspect ratio under a top bar of constant height. */
class SynthConstrainer final : public juce::ComponentBoundsConstrainer
{
public:
    // The ratio is width divided by height, and must not be zero because windowHeightFor divides
    // by it.
    explicit SynthConstrainer (float ratio) : panelAspectRatio (ratio) {}

    void checkBounds (juce::Rectangle<int>& bounds,
                      const juce::Rectangle<int>& previousBounds,
                      const juce::Rectangle<int>& limits,
                      bool isStretchingTop,
                      bool isStretchingLeft,
                      bool isStretchingBottom,
                      bool isStretchingRight) override;

    int windowHeightFor (int width) const;

private:
    const float panelAspectRatio;
};

} // namespace tessilant
