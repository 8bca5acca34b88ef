/*
 * Draws the artwork and gives a plug-in's panel the means to bind and place its controls.
 * Attaching joins three steps: styling the control, adding it as a child, and creating the
 * attachment that keeps it in step with its parameter. Placing works in design units, scaled
 * separately across and down by the panel's current size, so the controls stay in position on the
 * artwork, which is stretched in the same way.
 */
#include "template/editor/PanelBase.h"

namespace tessilant
{

PanelBase::PanelBase (PluginProcessor& owner, const PanelConstants& constants)
    : processor (owner),
      design (constants),
      background (juce::ImageCache::getFromMemory (constants.background.data, constants.background.numBytes))
{
    setLookAndFeel (&lookAndFeel);
    setOpaque (true);
    // The drawn panel is kept as an image, so a repaint caused by something outside it need not
    // scale the artwork again.
    setBufferedToImage (true);

    // Otherwise a click beside an open value editor would leave it the focus, and so leave it open.
    setWantsKeyboardFocus (true);
}

PanelBase::~PanelBase()
{
    // The look and feel is a member and is destroyed after this body, so the panel must let go of
    // it first.
    setLookAndFeel (nullptr);
}

void PanelBase::paint (juce::Graphics& g)
{
    // An opaque component must fill its whole area, even when the artwork is missing or has
    // transparent parts.
    g.fillAll (juce::Colours::black);

    if (background.isValid())
        g.drawImage (background, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

int PanelBase::roundScaled (float scale, float value)
{
    return juce::roundToInt (value * scale);
}

void PanelBase::place (juce::Component& control, DesignRect rect) const
{
    // A panel 900 wide with a design width of 600 gives 1.5, so a knob of 80 units becomes 120
    // pixels wide.
    const auto sx = static_cast<float> (getWidth()) / design.panelDesignWidth;
    const auto sy = static_cast<float> (getHeight()) / design.panelDesignHeight;

    // The size is scaled on its own, not taken from rounded edges, so that all knobs come out equal.
    control.setBounds (roundScaled (sx, rect.x), roundScaled (sy, rect.y), roundScaled (sx, rect.width),
                       roundScaled (sy, rect.height));
}

void PanelBase::attachSlider (CustomSlider& knob, SliderAttachmentHolder& attachment)
{
    constexpr int hoverTimeoutMs = 2000, dragPixelsForWholeRange = 250;

    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    knob.setPopupDisplayEnabled (true, true, this, hoverTimeoutMs);
    addAndMakeVisible (knob);
    // From here on the knob has the parameter's range and current value.
    attachment = std::make_unique<SliderAttachmentHolder::element_type> (processor.apvts, knob.getParameterID(), knob);
    knob.setVelocityBasedMode (false);
    knob.setMouseDragSensitivity (dragPixelsForWholeRange);
    knob.setSliderSnapsToMousePosition (false);
}

void PanelBase::attachButton (CustomButton& button,
                              ButtonAttachmentHolder& attachment,
                              const juce::String& text,
                              juce::Colour buttonColour,
                              juce::Colour buttonOnColour,
                              juce::Colour textOffColour,
                              juce::Colour textOnColour)
{
    // The attachment passes on the toggle state, so without this a click would leave the parameter
    // unchanged.
    button.setClickingTogglesState (true);
    button.setButtonText (text);
    button.setColour (juce::TextButton::buttonColourId, buttonColour);
    button.setColour (juce::TextButton::buttonOnColourId, buttonOnColour);
    button.setColour (juce::TextButton::textColourOffId, textOffColour);
    button.setColour (juce::TextButton::textColourOnId, textOnColour);
    addAndMakeVisible (button);
    attachment =
        std::make_unique<ButtonAttachmentHolder::element_type> (processor.apvts, button.getParameterID(), button);
}

void PanelBase::addZoomHint()
{
    addAndMakeVisible (zoomHintLabel);
    zoomHintLabel.setTooltip ("Zoom: CTRL= / CTRL-");
    zoomHintLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentWhite);
    zoomHintLabel.setColour (juce::Label::outlineColourId, juce::Colours::transparentWhite);
}

} // namespace tessilant
