/*
 * Draws the resize grip as three diagonal strokes that scale with it.
 */
#include "template/editor/CustomResizer.h"

namespace tessilant
{

void CustomResizer::paint (juce::Graphics& g)
{
    const auto width = static_cast<float> (getWidth());
    const auto height = static_cast<float> (getHeight());

    g.setColour (juce::Colours::white.withAlpha (0.6f));

    // On a 20-pixel grip, 0.75 joins (15, 20) to (20, 15).
    for (const auto start : { 0.75f, 0.5f, 0.25f })
        g.drawLine (width * start, height, width, height * start, width * 0.08f);
}

} // namespace tessilant
