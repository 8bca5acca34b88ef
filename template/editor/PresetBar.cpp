/*
 * Fills a box with factory and user presets, loads the chosen one into the processor, and saves
 * the processor's state to a user file. The item ID tells the source: below 100 the item's text
 * names a factory preset, from 100 on the ID points into userPresetFiles. A parameter change that
 * arrives outside a load is posted to the message thread, which clears the selection and leaves
 * its name as placeholder text.
 */
#include "template/editor/PresetBar.h"

#include "template/editor/FactoryPresets.h"
#include "template/editor/UserPresets.h"
#include "template/processor/ParameterIDs.h"

#include <CommonAssets.h>

namespace tessilant
{
namespace
{

// Zero is the box's ID for no selection, so items start at 1. The ranges stay apart for up to 99
// factory presets; userPresetFiles[2] gets ID 102.
constexpr int firstFactoryItemID = 1, firstUserItemID = 100;

} // namespace

PresetBar::PresetBar (PluginProcessor& owner, const PresetConstants& presetConstants)
    : processor (owner),
      constants (presetConstants)
{
    for (const auto& id : parameterIDsOf (processor))
        processor.apvts.addParameterListener (id, this);

    // The button makes its own copies of the drawable, so icon may go at the end of this
    // statement.
    if (const auto icon =
            juce::Drawable::createFromImageData (CommonAssets::Disquette_svg, CommonAssets::Disquette_svgSize))
        saveButton.setImages (icon.get());

    // Clicks on empty parts of the bar pass through it, while the button and the box still receive
    // theirs.
    setInterceptsMouseClicks (false, true);
    addAndMakeVisible (saveButton);
    addAndMakeVisible (presetBox);
    saveButton.setTooltip ("Save user patch");
    refreshPresetList();

    presetBox.onChange = [this] { loadSelectedPreset(); };
    saveButton.onClick = [this] { sauvegarderPatch(); };
}

PresetBar::~PresetBar()
{
    // The parameter store keeps bare pointers to its listeners, so every registration must be
    // undone before the bar is gone.
    for (const auto& id : parameterIDsOf (processor))
        processor.apvts.removeParameterListener (id, this);
}

void PresetBar::resized()
{
    constexpr int buttonCellWidth = 100, boxCellWidth = 200, margin = 5;

    auto area = getLocalBounds();
    saveButton.setBounds (area.removeFromLeft (buttonCellWidth).reduced (margin));
    presetBox.setBounds (area.removeFromLeft (boxCellWidth).reduced (margin));
}

void PresetBar::refreshPresetList()
{
    // This also drops the selection. If the later notification finds ID 0, loadSelectedPreset just
    // resets loadedItemID and loads nothing.
    presetBox.clear (juce::sendNotificationAsync);
    presetBox.addItemList (FactoryPresets (constants.factoryArchive).getNames(), firstFactoryItemID);
    presetBox.addSeparator();

    // User item IDs are positions in this array, so array and items must be rebuilt together.
    userPresetFiles = findUserPresets (constants);

    for (int i = 0; i < userPresetFiles.size(); ++i)
        presetBox.addItem (userPresetFiles[i].getFileNameWithoutExtension(), firstUserItemID + i);

    for (juce::PopupMenu::MenuItemIterator items (*presetBox.getRootMenu()); items.next();)
    {
        items.getItem().action = [bar = safeThis, id = items.getItem().itemID]
        {
            if (bar != nullptr)
                bar.getComponent()->chooseFromList (id);
        };
    }
}

/** By itself the box would not report a click on the item that is already selected. */
void PresetBar::chooseFromList (int itemID)
{
    presetBox.setSelectedId (nothingSelected, juce::dontSendNotification);
    // With item 3 already selected the ID goes 3, 0, 3, so this counts as a change and onChange
    // runs before the call returns.
    presetBox.setSelectedId (itemID, juce::sendNotificationSync);

    // On Linux the list took the focus, and would leave it to the host's window.
    if (presetBox.isShowing())
        presetBox.grabKeyboardFocus();
}

void PresetBar::loadSelectedPreset()
{
    const auto id = presetBox.getSelectedId();
    loadedItemID = id;

    if (id < firstFactoryItemID)
        return;

    // A preset that has vanished or cannot be read gives bytes that the processor ignores.
    presetLoading = true;
    // ID 100 reads userPresetFiles[0]. An index past the end would give an empty File, because
    // juce::Array checks its range.
    const auto chunk = id < firstUserItemID ? FactoryPresets (constants.factoryArchive).read (presetBox.getText())
                                            : readPresetFile (userPresetFiles[id - firstUserItemID]);
    // The flag must stay up for this whole call, or the preset's own parameter changes would count
    // as edits.
    processor.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));
    presetLoading = false;
}

void PresetBar::sauvegarderPatch()
{
    const auto folder = userPresetFolder (constants);

    if (! folder.exists())
        folder.createDirectory();

    const auto initialFile = folder.getChildFile (juce::String ("MyPatch") + constants.extension);
    saveDialog =
        std::make_unique<juce::FileChooser> (constants.saveDialogTitle, initialFile, presetFilePattern (constants));

    // The call returns at once, so the chooser has to live on in a member; destroying it would
    // close the dialog.
    saveDialog->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles,
                             [this] (const juce::FileChooser& dialog) { savePresetAs (dialog.getResult()); });
}

void PresetBar::savePresetAs (const juce::File& file)
{
    // A cancelled dialog yields an empty File.
    if (file == juce::File())
        return;

    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    writePresetFile (file, chunk);
    refreshPresetList();
}

void PresetBar::parameterChanged (const juce::String&, float)
{
    if (presetLoading)
        return;

    juce::MessageManager::callAsync (
        [bar = safeThis]
        {
            if (bar != nullptr)
                bar.getComponent()->showAsEdited();
        });
}

void PresetBar::showAsEdited()
{
    // The box reports a choice some time after it was made, and until then the choice must stay selected.
    if (loadedItemID == nothingSelected || loadedItemID != presetBox.getSelectedId())
        return;

    // Further edits now return at the test above until another preset is loaded.
    loadedItemID = nothingSelected;
    // The text must be read before the next line, which empties it.
    presetBox.setTextWhenNothingSelected (presetBox.getText());
    presetBox.setSelectedId (nothingSelected, juce::dontSendNotification);
}

} // namespace tessilant
