#pragma once

#include "template/editor/PluginConstants.h"

namespace tessilant
{

/** The Save button and the preset box in the top bar.

    Once a parameter changes, the chosen preset's name stays in the box, dimmed, with no item selected. Every
    choice loads, also that of the same preset again.
*/
class PresetBar final : public juce::Component, private juce::AudioProcessorValueTreeState::Listener
{
public:
    PresetBar (PluginProcessor&, const PresetConstants&);
    ~PresetBar() override;

    void resized() override;

private:
    static constexpr int nothingSelected = 0;

    void refreshPresetList();
    void chooseFromList (int itemID);
    void loadSelectedPreset();
    void sauvegarderPatch();
    void savePresetAs (const juce::File&);

    /** Any thread, the audio thread too. Only reads presetLoading and posts a call to the message thread. */
    void parameterChanged (const juce::String& parameterID, float newValue) override;
    void showAsEdited();

    std::atomic<bool> presetLoading { false };
    PluginProcessor& processor;
    const PresetConstants constants;

    /** Made here, on the message thread: copying a safe pointer is thread-safe, but making the first one is not. */
    const SafePointer<PresetBar> safeThis { this };

    juce::DrawableButton saveButton { "Save", juce::DrawableButton::ImageFitted };
    juce::ComboBox presetBox;
    juce::Array<juce::File> userPresetFiles;
    int loadedItemID = nothingSelected; ///< From its load until the first edit.

    /** Closes with the window, or it could outlive the module. Last, because closing it runs pending messages. */
    std::unique_ptr<juce::FileChooser> saveDialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBar)
};

} // namespace tessilant
