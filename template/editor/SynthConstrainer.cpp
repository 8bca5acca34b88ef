/*
 * Corrects a proposed window size so that the area below the top bar keeps its proportions. The
 * framework's own limits come first, then one side is derived from the other: the width when only
 * the top or bottom edge is dragged, the height in every other case.
 */
#include "template/editor/SynthConstrainer.h"

namespace tessilant
{

void SynthConstrainer::checkBounds (juce::Rectangle<int>& bounds,
                                    const juce::Rectangle<int>& previousBounds,
                                    const juce::Rectangle<int>& limits,
                                    bool isStretchingTop,
                                    bool isStretchingLeft,
                                    bool isStretchingBottom,
                                    bool isStretchingRight)
{
    juce::ComponentBoundsConstrainer::checkBounds (bounds, previousBounds, limits, isStretchingTop, isStretchingLeft,
                                                   isStretchingBottom, isStretchingRight);

    // The side that follows is not limited again, because the ratio matters more.
    if ((isStretchingTop || isStretchingBottom) && ! isStretchingLeft && ! isStretchingRight)
        bounds.setWidth (static_cast<int> (static_cast<float> (bounds.getHeight() - topBarHeight) * panelAspectRatio));
    else
        bounds.setHeight (windowHeightFor (bounds.getWidth()));
}

int SynthConstrainer::windowHeightFor (int width) const
{
    // At a ratio of 2, a width of 801 gives 400.5, cut to 400, plus 40: 440.
    return topBarHeight + static_cast<int> (static_cast<float> (width) / panelAspectRatio);
}

} // namespace tessilant
