/*
 * Lays a plug-in's panel out under the top bar and keeps the window's size in the processor, where
 * the next window's constructor finds it. The grip and the zoom keys both end in a size change,
 * which leads to resized(); there the size is stored and the bar, panel, label and grip are placed
 * again. The stored height is the panel's alone: the bar's height is taken off there and added
 * back in the constructor.
 */
#include "template/editor/PluginEditor.h"

#include "template/editor/EmbeddedTypefaces.h"
#include "template/editor/Fonts.h"

namespace tessilant
{
namespace
{

constexpr auto versionText = "Version " TESSILANT_VERSION " - Build: Sep 12 2026";
constexpr float zoomInFactor = 1.1f, zoomOutFactor = 0.9f;

// Either match is enough: the key code still fits when Ctrl alters the typed character, and the
// text character fits when the layout has the sign on another key.
bool isKey (const juce::KeyPress& key, char character)
{
    return key.getKeyCode() == character || key.getTextCharacter() == static_cast<juce::juce_wchar> (character);
}

} // namespace

PluginEditor::PluginEditor (PluginProcessor& owner, const PluginConstants& constants, std::unique_ptr<PanelBase> panel)
    : juce::AudioProcessorEditor (owner),
      pluginProcessor (owner),
      constrainer (constants.window.panelAspectRatio),
      synthInterface (std::move (panel)),
      presetBar (owner, constants.presets)
{
    versionLabel.setText (versionText, juce::dontSendNotification);
    versionLabel.setJustificationType (juce::Justification::centred);
    versionLabel.setFont (fontOf (EmbeddedTypefaces::getInstance()->versionTypeface, 20.0f));
    versionLabel.setColour (juce::Label::textColourId, juce::Colour (0xff00ff00));

    setLookAndFeel (&lookAndFeel);

    const auto& window = constants.window;
    constrainer.setSizeLimits (window.minimumWidth, window.minimumHeight, window.maximumWidth, window.maximumHeight);
    setConstrainer (&constrainer);
    // JUCE's own resizing corner stays off, because the window brings its own grip.
    setResizable (false, false);
    setWantsKeyboardFocus (true);

    addAndMakeVisible (*synthInterface);
    addAndMakeVisible (presetBar);
    addAndMakeVisible (versionLabel);
    // Added last, to lie in front of the panel, which covers the same corner.
    addAndMakeVisible (resizer);

    setSize (owner.editorWidth, owner.editorHeight + topBarHeight);
}

PluginEditor::~PluginEditor()
{
    setLookAndFeel (nullptr);
}

void PluginEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void PluginEditor::resized()
{
    constexpr int emptyWidthAtRight = 100, smallestGrip = 15;
    constexpr float gripShareOfWidth = 0.02f;

    pluginProcessor.editorWidth = getWidth();
    pluginProcessor.editorHeight = getHeight() - topBarHeight;

    auto area = getLocalBounds();
    presetBar.setBounds (area.removeFromTop (topBarHeight).withTrimmedRight (emptyWidthAtRight));
    synthInterface->setBounds (area);
    versionLabel.setBounds (350, 0, 200, topBarHeight);

    // A window 1000 wide gets a grip of 20; one 600 wide would get 12, which is raised to 15.
    const auto grip = std::max (smallestGrip, static_cast<int> (static_cast<float> (getWidth()) * gripShareOfWidth));
    resizer.setBounds (getWidth() - grip, getHeight() - grip, grip, grip);
}

bool PluginEditor::keyPressed (const juce::KeyPress& key)
{
    if (! key.getModifiers().isCtrlDown() || ! (isKey (key, '=') || isKey (key, '-')))
        return false;

    // The key counts as handled even when zoomBy() refuses the step.
    zoomBy (isKey (key, '=') ? zoomInFactor : zoomOutFactor);
    return true;
}

/** Unlike the grip, the keys are limited upwards only by the display. */
void PluginEditor::zoomBy (float factor)
{
    // Steps in and out do not cancel: 800 grows to 880, which shrinks to 792.
    const auto newWidth = static_cast<int> (static_cast<float> (getWidth()) * factor);
    const auto newHeight = constrainer.windowHeightFor (newWidth);
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();

    // A step past a limit is dropped whole, not cut to fit.
    if (newWidth >= constrainer.getMinimumWidth() && display != nullptr && newWidth <= display->userArea.getWidth()
        && newHeight <= display->userArea.getHeight())
        setSize (newWidth, newHeight);
}

} // namespace tessilant
