/*
 * Supplies fonts for labels and buttons, and draws each rotary knob by turning a single image. The
 * angle follows from the knob's position between the slider's two end angles. A pending MIDI learn
 * is read from the knob itself and shown as a red disc on top, while the orange frame is drawn
 * separately by the knob's own paintOverChildren().
 */
#include "template/editor/PluginLookAndFeel.h"

#include "template/editor/CustomSlider.h"
#include "template/editor/EmbeddedTypefaces.h"
#include "template/editor/Fonts.h"

#include <CommonAssets.h>

namespace tessilant
{

PluginLookAndFeel::PluginLookAndFeel()
    : knobImage (juce::ImageCache::getFromMemory (CommonAssets::rotary_png, CommonAssets::rotary_pngSize))
{
    setDefaultSansSerifTypeface (EmbeddedTypefaces::getInstance()->defaultTypeface);
}

juce::Font PluginLookAndFeel::getLabelFont (juce::Label& label)
{
    // Labels that are direct children of a slider share one size; others keep the font they were
    // given.
    if (dynamic_cast<juce::Slider*> (label.getParentComponent()) != nullptr)
        return defaultFont (18.0f, juce::Font::plain);

    return label.getFont();
}

juce::Font PluginLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    return defaultFont (static_cast<float> (buttonHeight) * 0.7f, juce::Font::bold);
}

void PluginLookAndFeel::drawRotarySlider (juce::Graphics& g,
                                          int x,
                                          int y,
                                          int width,
                                          int height,
                                          float sliderPosProportional,
                                          float rotaryStartAngle,
                                          float rotaryEndAngle,
                                          juce::Slider& slider)
{
    if (knobImage.isNull())
        return;

    const juce::Rectangle area (x, y, width, height);
    const auto centre = area.toFloat().getCentre();
    // With end angles of 1.2 pi and 2.8 pi, a position of 0.5 gives 2 pi, a full turn, so the
    // image stands as it was drawn.
    const auto angle = (rotaryEndAngle - rotaryStartAngle) * sliderPosProportional + rotaryStartAngle;

    g.saveState();
    g.addTransform (juce::AffineTransform::rotation (angle, centre.x, centre.y));
    g.drawImage (knobImage, x, y, width, height, 0, 0, knobImage.getWidth(), knobImage.getHeight());
    g.restoreState();

    // A slider of another class has no learn state to ask for, hence the cast.
    if (const auto* knob = dynamic_cast<CustomSlider*> (&slider); knob != nullptr && knob->hasLearnHighlight())
    {
        g.setColour (juce::Colours::red.withAlpha (0.4f));
        g.fillEllipse (area.reduced (2).toFloat());
    }
}

} // namespace tessilant
