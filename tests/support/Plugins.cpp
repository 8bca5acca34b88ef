/*
 * Holds what the tests expect of each plugin, and derives paths, chunks and controller input from
 * it. The table in plugins() is the single source: the two named accessors pick from it by
 * position, and the methods of Plugin read their own entry. chunkOf() rebuilds a factory preset's
 * state with the helpers for chunks, relying on the values being listed in the order that
 * ascendingIDs() gives.
 */
#include "tests/support/Plugins.h"

#include "plugins/corvale/Constants.h"
#include "plugins/corvale/CorvaleAudioProcessor.h"
#include "plugins/lumvane/Constants.h"
#include "plugins/lumvane/LumvaneAudioProcessor.h"
#include "tests/support/Chunks.h"

namespace tests
{
namespace
{

// Returns the base type, so that the creators of all plugins have the same signature and fit the
// same field of the table.
template <typename Processor>
std::unique_ptr<tessilant::PluginProcessor> create()
{
    return std::make_unique<Processor>();
}

// The constants are a template argument, so each plugin gets a function of its own that needs no
// parameters. The block holds a copy of the archive.
template <const tessilant::PluginConstants& constants>
juce::MemoryBlock archiveOf()
{
    return { constants.presets.factoryArchive.data, static_cast<size_t> (constants.presets.factoryArchive.numBytes) };
}

} // namespace

// clang-format off
const std::vector<Plugin>& plugins()
{
    // Built at the first call and kept until the program ends, so references to its entries stay
    // valid. A parameter lists its ID, name, label, range as start, end and step, default, and the
    // default as text. A factory preset lists its name, the size of its chunk in bytes, and its
    // values by ascending ID, not in the order of the parameters above. The factory items are the
    // same names in alphabetical order. Each layout has one rectangle more than there are control
    // IDs.
    static const std::vector<Plugin> table {
        {
            .product = "Lumvane", .name = "lumvane", .code = "Lumv", .categories = "Fx|Modulation|Stereo", .group = "PHASING",
            .create = create<lumvane::LumvaneAudioProcessor>, .factoryArchive = archiveOf<lumvane::constants>,
            .parameters = {
                { "PhaseColor",         "PHASE COLOR",     "ratio",  { 0.0f, 1.0f, 0.01f },   0.0f,  "0.00 %" },
                { "PhaseStereo",        "PHASE STEREO",    "",       { 0.0f, 1.0f, 1.0f },    1.0f,  "On" },
                { "PhaseLfoAsymetry",   "PH LFO ASYMETRY", "ratio",  { 0.45f, 0.85f, 0.01f }, 0.45f, "45.00 %" },
                { "PhaseNbStageActive", "PH NB STAGES",    "scalar", { 2.0f, 8.0f, 2.0f },    4.0f,  "4" },
                { "PhaseLfoFrequency",  "PH LFO FREQ",     "scalar", { 0.01f, 10.0f, 0.01f }, 0.1f,  "0.10 Hz" },
                { "PhaseWetAmount",     "PH WET AMOUNT",   "ratio",  { 0.0f, 1.0f, 0.01f },   1.0f,  "100.00 %" },
                { "PhaseSpread",        "PH SPREAD",       "scalar", { 0.0f, 2.0f, 1.0f },    0.0f,  "0" } },
            .wetID = "PhaseWetAmount",
            .defaultWidth = 697, .minimumWidth = 348, .maximumWidth = 1395,
            .controlIDs = { "PhaseColor", "PhaseLfoAsymetry", "PhaseNbStageActive", "PhaseLfoFrequency",
                            "PhaseWetAmount", "PhaseSpread", "PhaseStereo" },
            .layouts = {
                { { 697, 583 },   { { 307, 451, 80, 80 }, { 86, 307, 80, 80 }, { 307, 307, 80, 80 }, { 517, 307, 80, 80 },
                                    { 86, 451, 80, 80 }, { 517, 451, 80, 80 }, { 52, 198, 150, 48 }, { 535, 19, 139, 13 } } },
                { { 348, 291 },   { { 153, 225, 40, 40 }, { 43, 153, 40, 40 }, { 153, 153, 40, 40 }, { 258, 153, 40, 40 },
                                    { 43, 225, 40, 40 }, { 258, 225, 40, 40 }, { 26, 99, 75, 24 }, { 267, 10, 69, 7 } } },
                { { 1394, 1166 }, { { 615, 902, 160, 160 }, { 172, 614, 160, 160 }, { 615, 614, 160, 160 }, { 1033, 614, 160, 160 },
                                    { 172, 902, 160, 160 }, { 1033, 902, 160, 160 }, { 103, 397, 301, 96 }, { 1069, 38, 278, 27 } } } },
            .productFolder = "LUMVANE", .extension = ".lumvane", .saveDialogTitle = "Save Patch Lumvane",
            .factoryPresets = {
                { "8 stages mono",   438, { "0.2099999934434891", "0.6599999666213989", "0.7999999523162842", "8.0", "2.0", "0.0", "0.6800000071525574" } },
                { "8 stages stereo", 438, { "0.2099999934434891", "0.6599999666213989", "0.7999999523162842", "8.0", "2.0", "1.0", "0.6800000071525574" } },
                { "nebulesque mono", 423, { "0.6499999761581421", "0.6599999666213989", "0.1000000014901161", "4.0", "2.0", "0.0", "1.0" } },
                { "nebulesque",      423, { "0.6499999761581421", "0.6599999666213989", "0.1000000014901161", "4.0", "2.0", "1.0", "1.0" } } },
            .factoryItems = { "8 stages mono", "8 stages stereo", "nebulesque", "nebulesque mono" },
        },
        {
            .product = "Corvale", .name = "Corvale", .code = "Crvl", .categories = "Fx|Modulation", .group = "CORV",
            .create = create<corvale::CorvaleAudioProcessor>, .factoryArchive = archiveOf<corvale::constants>,
            .parameters = {
                { "CrvLowGain",  "CR LOW",     "scalar", { 0.0f, 2.0f, 0.01f },   1.0f, "1.00" },
                { "CrvMidGain",  "CR MID",     "scalar", { 0.0f, 2.0f, 0.01f },   1.0f, "1.00" },
                { "CrvHighGain", "CR HIGH",    "scalar", { 0.0f, 2.0f, 0.01f },   1.0f, "1.00" },
                { "CrvPattern",  "CR PAT",     "scalar", { 0.0f, 12.0f, 0.001f }, 3.0f, "3.00" },
                { "CrvDryWet",   "CR DRY/WET", "scalar", { 0.0f, 1.0f, 0.01f },   0.5f, "50.00 %" } },
            .wetID = "CrvDryWet",
            .defaultWidth = 705, .minimumWidth = 352, .maximumWidth = 1410,
            .controlIDs = { "CrvLowGain", "CrvMidGain", "CrvHighGain", "CrvDryWet", "CrvPattern" },
            .layouts = {
                { { 705, 583 },  { { 57, 432, 80, 80 }, { 223, 432, 80, 80 }, { 389, 432, 80, 80 }, { 555, 432, 80, 80 },
                                   { 307, 261, 80, 80 }, { 528, 24, 139, 13 } } },
                { { 352, 291 },  { { 28, 216, 40, 40 }, { 111, 216, 40, 40 }, { 194, 216, 40, 40 }, { 277, 216, 40, 40 },
                                   { 153, 130, 40, 40 }, { 264, 12, 69, 7 } } },
                { { 1000, 827 }, { { 81, 613, 113, 113 }, { 316, 613, 113, 113 }, { 552, 613, 113, 113 }, { 787, 613, 113, 113 },
                                   { 435, 370, 113, 113 }, { 749, 34, 197, 19 } } } },
            .productFolder = "CORVALE", .extension = ".corv", .saveDialogTitle = "Save Patch Corvale",
            .factoryPresets = {
                { "ohhhhh", 336, { "0.8399999737739563", "0.3700000047683716", "0.0", "1.549999952316284", "8.28600025177002" } },
                { "ahhhh",  351, { "0.8399999737739563", "0.429999977350235", "0.9699999690055847", "1.509999990463257", "3.544000148773193" } } },
            .factoryItems = { "ahhhh", "ohhhhh" },
        },
    };

    return table;
}
// clang-format on

const Plugin& lumvanePlugin()
{
    // Tied to the order of the table, as is corvalePlugin(): a new entry belongs after these two.
    return plugins()[0];
}

const Plugin& corvalePlugin()
{
    return plugins()[1];
}

juce::File Plugin::bundle() const
{
#if JUCE_DEBUG
    // The tests load the bundle of their own configuration, so both must have been built in the
    // same one.
    const juce::String configuration ("Debug");
#else
    const juce::String configuration ("Release");
#endif

    // Goes from the executable's folder to the "plugins" folder beside it. For Lumvane in Debug
    // the rest is lumvane/Lumvane_artefacts/Debug/VST3/Lumvane.vst3. Only the first folder is in
    // lower case, which matters where the file system tells cases apart.
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile)
        .getParentDirectory()
        .getSiblingFile ("plugins")
        .getChildFile (juce::String (product).toLowerCase() + "/" + product + "_artefacts/" + configuration + "/VST3/"
                       + product + ".vst3");
}

// For Lumvane this is Tessilant/LUMVANE/Presets in the user's documents. OpenEditor climbs two
// levels from here to delete everything, so a change of depth would make it delete another folder.
juce::File Plugin::presetFolder() const
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
        .getChildFile (juce::String ("Tessilant/") + productFolder + "/Presets");
}

// The ID must be one of this plugin's, because the search result is dereferenced without a check.
const Parameter& Plugin::parameter (const juce::String& id) const
{
    return *std::ranges::find (parameters, id, &Parameter::id);
}

juce::StringArray Plugin::ascendingIDs() const
{
    juce::StringArray ids;

    for (const auto& each : parameters)
        ids.add (each.id);

    // Sorted with regard to case. This differs from the table's order: PhaseLfoFrequency comes
    // before PhaseNbStageActive here, but after it there.
    ids.sort (false);
    return ids;
}

juce::MemoryBlock Plugin::chunkOf (const FactoryPreset& preset) const
{
    // IDs and values advance together, so a preset needs a value for every parameter. For "8
    // stages mono" the sixth ID is PhaseStereo and gets "0.0". The values are kept as text, so
    // that their digits reach the chunk unchanged.
    std::string children;
    auto value = preset.valuesByAscendingID.begin();

    for (const auto& id : ascendingIDs())
        children += param (id.toStdString(), *value++);

    // The two empty elements count towards the expected size. For "8 stages mono" the frame takes
    // 9 bytes, the declaration and root 64, these elements 26, and the seven parameters 339, which
    // makes the 438 in the table.
    return chunkWith (children + "<MIDI_LEARN/><MIDI_LEARN/>");
}

// All the controllers go out on channel 1 at the first sample of a single block, in the order
// given. The block is processed on the calling thread, so the processor has seen them all when
// this returns.
void sendControllers (tessilant::PluginProcessor& processor, const std::vector<std::pair<int, int>>& controllers)
{
    juce::MidiBuffer midi;

    for (const auto& [number, value] : controllers)
        midi.addEvent (juce::MidiMessage::controllerEvent (1, number, value), 0);

    auto buffer = noise<double> (2, 4);
    processor.processBlock (buffer, midi);
}

} // namespace tests
