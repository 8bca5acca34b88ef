/*
 * Tests how presets are listed, loaded, edited and saved, through the editor's box and button and
 * directly on the file functions. The first fixture puts files into the plug-in's preset folder,
 * reopens the editor so that the list is rebuilt, chooses by item ID and compares the processor's
 * state. Factory items count from 1 and user presets from 100. The editor does part of its work in
 * posted calls, so most checks come after those have run. The second fixture writes and reads one
 * file in a temporary folder, to show what survives a refused or failed save.
 */
#include "template/editor/UserPresets.h"
#include "tests/support/Chunks.h"
#include "tests/support/Desktop.h"
#include "tests/support/OpenEditor.h"

#if JUCE_LINUX
    #include <csignal>
    #include <sys/resource.h>
#endif

namespace tests
{
namespace
{

struct PresetBar : ForEachEditor
{
    juce::File addFile (const juce::String& name, const juce::MemoryBlock& content = chunkWith (""))
    {
        const auto file = plugin.presetFolder().getChildFile (name);
        // create() also makes missing parent folders, which the first preset and a name such as
        // "Folder/Inside" depend on.
        EXPECT_TRUE (file.create() && file.replaceWithData (content.getData(), content.getSize()));
        return file;
    }

    juce::File addPreset (const juce::String& name, const char* wetValue)
    {
        return addFile (name + plugin.extension, chunkWith (param (plugin.wetID, wetValue)));
    }

    // The box's listeners run inside setSelectedId(), and whatever they post runs before this
    // returns. Choosing the ID that is already selected would notify nobody.
    void choose (int id)
    {
        presetBox().setSelectedId (id, juce::sendNotificationSync);
        runPostedCalls();
    }

    // Puts IDs, names and separators into one list, so a single comparison covers numbering and
    // order as well.
    juce::StringArray items()
    {
        juce::StringArray result;

        for (juce::PopupMenu::MenuItemIterator i (*presetBox().getRootMenu()); i.next();)
            result.add (i.getItem().isSeparator ? "-" : juce::String (i.getItem().itemID) + " " + i.getItem().text);

        return result;
    }

    juce::StringArray factoryItemsAnd (const juce::StringArray& userItems) const
    {
        juce::StringArray result;

        for (const auto& name : plugin.factoryItems)
            result.add (juce::String (result.size() + 1) + " " + name);

        result.add ("-");
        result.addArray (userItems);
        return result;
    }

    bool saveDialogIs (bool open) const
    {
        return waitUntil ([&] { return desktop::showsSaveDialog (plugin.saveDialogTitle) == open; });
    }
};

RUN_FOR_EACH_PLUGIN (PresetBar);

TEST_P (PresetBar, TheFactoryArchiveHoldsItsPresetsByteForByte)
{
    // The archive reads from this stream without owning it, so the stream has to outlive it.
    juce::MemoryInputStream bytes (plugin.factoryArchive());
    juce::ZipFile archive (bytes);
    ASSERT_EQ (archive.getNumEntries(), std::ssize (plugin.factoryPresets));

    for (int i = 0; i < archive.getNumEntries(); ++i)
    {
        const auto& preset = plugin.factoryPresets[static_cast<size_t> (i)];
        juce::MemoryBlock entry;
        // The caller owns the stream that the archive creates, hence the unique_ptr.
        std::unique_ptr<juce::InputStream> (archive.createStreamForEntry (i))->readIntoMemoryBlock (entry);

        EXPECT_EQ (archive.getEntry (i)->filename, juce::String (preset.name) + plugin.extension);
        EXPECT_EQ (entry.getSize(), preset.numBytes);
        EXPECT_EQ (entry, plugin.chunkOf (preset));
    }
}

TEST_P (PresetBar, ListsFactoryPresetsAndThenTheUsersInNaturalOrder)
{
    EXPECT_EQ (items(), factoryItemsAnd ({}));
    // Opening the editor must not create the folder.
    EXPECT_FALSE (plugin.presetFolder().exists());

    // "patch 2" has to come before "Patch 10", by number and regardless of case, where plain text
    // order would put the 10 first. The preset inside a folder and the file with another extension
    // must not be listed.
    for (const auto* name : { "Patch 10", "patch 2", "Alpha", "My.Song", ".hidden", "Folder/Inside" })
        addPreset (name, "0");

    const auto beyondAscii = juce::String::fromUTF8 ("Z\xc3\xa9phyr \xd0\xb6");
    addPreset (beyondAscii, "0");
    addFile ("Notes.txt");
    reopen();

    EXPECT_EQ (items(), factoryItemsAnd ({ "100 .hidden", "101 Alpha", "102 My.Song", "103 patch 2", "104 Patch 10",
                                           "105 " + beyondAscii }));
    EXPECT_EQ (presetBox().getSelectedId(), 0);
}

TEST_P (PresetBar, AFactoryPresetSetsEveryParameterAndClearsTheMappings)
{
    for (const auto& preset : plugin.factoryPresets)
    {
        // The loop runs in the archive's order and the box has its own, so the ID comes from the
        // name's place in the box, plus 1.
        const auto id =
            static_cast<int> (std::ranges::find (plugin.factoryItems, preset.name) - plugin.factoryItems.begin()) + 1;
        processor->midiLearn.setMappings ({ { 7, { plugin.wetID, 128, 1 } } });
        choose (id);

        auto value = preset.valuesByAscendingID.begin();

        for (const auto& parameterID : plugin.ascendingIDs())
            EXPECT_FLOAT_EQ (valueOf (*processor, parameterID.toRawUTF8()), std::stof (*value++)) << preset.name;

        EXPECT_TRUE (processor->midiLearn.getMappings().empty());
        EXPECT_EQ (presetBox().getSelectedId(), id) << "loading is not an edit";
    }
}

TEST_P (PresetBar, AnEditDimsTheNameAndChoosingItAgainReloads)
{
    // Named as a factory preset, which must not be taken for it.
    addPreset (plugin.factoryItems[0], "0.25");
    reopen();

    setValue (*processor, plugin.wetID, 0.9f);
    runPostedCalls();
    EXPECT_EQ (presetBox().getTextWhenNothingSelected(), "");

    for (int round = 0; round < 2; ++round)
    {
        choose (100);
        EXPECT_EQ (valueOf (*processor, plugin.wetID), 0.25f);
        EXPECT_EQ (presetBox().getSelectedId(), 100);

        // Two edits before any posted call has run: the second must not lose the name that is to
        // be shown dimmed.
        setValue (*processor, plugin.wetID, 0.8f);
        setValue (*processor, plugin.wetID, 0.9f);
        runPostedCalls();
        // With nothing selected, the next round's choice of 100 counts as a change and loads the
        // file again.
        EXPECT_EQ (presetBox().getSelectedId(), 0);
        EXPECT_EQ (presetBox().getTextWhenNothingSelected(), plugin.factoryItems[0]);
    }
}

TEST_P (PresetBar, AnEditJustBeforeAChoiceDoesNotSwallowIt)
{
    addPreset ("Mine", "0.25");
    reopen();
    choose (1);

    // Once after another preset, and once after itself with its name dimmed.
    for (int round = 0; round < 2; ++round)
    {
        setValue (*processor, plugin.wetID, 0.9f);
        // The edit's posted call is still waiting when the box already holds 100. If that call
        // cleared the selection, the choice would be lost.
        presetBox().setSelectedId (100, juce::sendNotificationAsync);
        runPostedCalls();
        EXPECT_EQ (valueOf (*processor, plugin.wetID), 0.25f);
        EXPECT_EQ (presetBox().getSelectedId(), 100);

        // Dims the name, so that the second round chooses the same preset again from that state.
        setValue (*processor, plugin.wetID, 0.8f);
        runPostedCalls();
    }
}

TEST_P (PresetBar, VanishedAndUnreadableFilesChangeNothing)
{
    const auto deleted = addPreset ("1", "0"), nowAFolder = addPreset ("2", "0");
    addFile (juce::String ("3") + plugin.extension, { "\xff\x01 not a chunk", 14 });
    // The list has to be built while the files exist. Only then are two of them taken away, which
    // leaves items 100 and 101 pointing at nothing and at a folder.
    reopen();
    ASSERT_TRUE (deleted.deleteFile() && nowAFolder.deleteFile() && nowAFolder.createDirectory());

    processor->midiLearn.setMappings ({ { 7, { plugin.wetID, 128, 1 } } });
    const auto before = save (*processor);

    for (const auto id : { 100, 101, 102 })
    {
        choose (id);
        EXPECT_EQ (save (*processor), before);
        EXPECT_EQ (presetBox().getSelectedId(), id);
    }
}

TEST_P (PresetBar, SavingWritesTheStateAndRebuildsTheList)
{
    const auto name = desktop::presetName();
    const auto file = plugin.presetFolder().getChildFile (name + plugin.extension);
    choose (1);
    setValue (*processor, plugin.wetID, 0.25f);

    saveButton().triggerClick();
    ASSERT_TRUE (desktop::answerSaveDialog (plugin.saveDialogTitle, file.getFileName()));
    ASSERT_TRUE (waitUntil ([&] { return items() == factoryItemsAnd ({ "100 " + name }); }));

    EXPECT_EQ (tessilant::readPresetFile (file), save (*processor));
    EXPECT_EQ (presetBox().getSelectedId(), 0);
    EXPECT_EQ (presetBox().getTextWhenNothingSelected(), plugin.factoryItems[0]);

    // Another preset replaces the live state first, so the 0.25 below has to come from the saved
    // file.
    choose (2);
    choose (100);
    EXPECT_EQ (valueOf (*processor, plugin.wetID), 0.25f);
}

TEST_P (PresetBar, ACancelledDialogChangesNothing)
{
    choose (1);
    saveButton().triggerClick();
    ASSERT_TRUE (saveDialogIs (true));

    // A dialog that has only just appeared misses the first key.
    ASSERT_TRUE (waitUntil (
        []
        {
            desktop::cancelSaveDialog();
            return juce::Component::getCurrentlyModalComponent() == nullptr;
        }));
    runPostedCalls();

    EXPECT_EQ (presetBox().getSelectedId(), 1);
    // The folder is made for the dialog and remains after a cancel, but it must stay empty.
    EXPECT_TRUE (plugin.presetFolder().isDirectory());
    EXPECT_EQ (plugin.presetFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

TEST_P (PresetBar, ClosingTheWindowTakesItsDialogAndPostedCallsWithIt)
{
    choose (1);
    saveButton().triggerClick();
    ASSERT_TRUE (saveDialogIs (true));

    // This edit is made while the editor listens, and the editor goes before any call posted for
    // it can run. The next edit finds no editor at all. Neither may reach the destroyed window.
    setValue (*processor, plugin.wetID, 0.1f);
    editor = nullptr;
    setValue (*processor, plugin.wetID, 0.2f);
    runPostedCalls();

    EXPECT_TRUE (saveDialogIs (false));
    EXPECT_EQ (plugin.presetFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

struct PresetFile : testing::Test
{
    PresetFile()
    {
        folder.getFile().createDirectory();
        tessilant::writePresetFile (file, old);
    }

    // Also checks that the file is alone in its folder, so a leftover working file from a save
    // would fail here.
    void expectOnly (const juce::MemoryBlock& content) const
    {
        EXPECT_EQ (tessilant::readPresetFile (file), content);
        EXPECT_EQ (folder.getFile().findChildFiles (juce::File::findFilesAndDirectories, false), juce::Array { file });
    }

    const juce::TemporaryFile folder;
    const juce::File file = folder.getFile().getChildFile ("Mine.lumvane");
    // Much longer than the new content in the tests, so writing over it in place would leave a
    // visible tail.
    const juce::MemoryBlock old = chunkWith (repeated ("<Old/>", 50));
};

TEST_F (PresetFile, IsReplacedWholeButNeverByNothing)
{
    tessilant::writePresetFile (file, {});
    expectOnly (old);

    tessilant::writePresetFile (file, chunkWith ("<New/>"));
    expectOnly (chunkWith ("<New/>"));
}

TEST_F (PresetFile, IsNotReadIfItIsTooLargeForAChunk)
{
    // Exactly at the limit, the file is still read. The one byte appended below takes it over, and
    // reading then gives an empty block. The comparison sits in EXPECT_TRUE so that a failure does
    // not print the whole block.
    const juce::MemoryBlock largest (largestChunkBytes, true);
    tessilant::writePresetFile (file, largest);
    EXPECT_TRUE (tessilant::readPresetFile (file) == largest);

    ASSERT_TRUE (file.appendText ("x"));
    EXPECT_TRUE (tessilant::readPresetFile (file).isEmpty());
}

#if JUCE_LINUX
TEST_F (PresetFile, FailedSaveKeepsTheOldPreset)
{
    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    // Going past the file size limit raises SIGXFSZ, which ends the process by default. While it
    // is ignored, the write reports an error instead.
    const auto usualHandler = std::signal (SIGXFSZ, SIG_IGN);

    // The first write fails outright, and the second is cut short without an error.
    for (const rlim_t bytesThatFit : { 0u, 20u })
    {
        // Lowers the soft limit and keeps the hard one, so that the usual limit can be put back.
        const rlimit full { bytesThatFit, usual.rlim_max };
        ASSERT_EQ (setrlimit (RLIMIT_FSIZE, &full), 0);
        tessilant::writePresetFile (file, chunkWith ("<New/>"));
        // Restored before the checks, so that the test's own output is not held to the limit.
        setrlimit (RLIMIT_FSIZE, &usual);
        expectOnly (old);
    }

    std::signal (SIGXFSZ, usualHandler);
}
#endif

} // namespace
} // namespace tests
