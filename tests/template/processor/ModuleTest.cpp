/*
 * Each test loads the built module and checks what a host gets from it: class information, buses,
 * the parameter list, state chunks and sound. The fixture prepares one instance per test, and
 * play() sends a block of noise through it. Sounds are compared sample for sample, which relies on
 * noise() returning the same samples on each call. Parameters are addressed by title on the host's
 * side, but by ID inside the chunks.
 */
#include "tests/support/Chunks.h"
#include "tests/support/Plugins.h"
#include "tools/host/Instance.h"

#include <pluginterfaces/vst/ivstunits.h>

namespace tests
{
namespace
{

namespace vst = Steinberg::Vst;

/** Everything here goes through the built module, as a host sees it. */
struct BuiltModule : ForEachPlugin
{
    BuiltModule() { instance.prepare ({}); }

    juce::AudioBuffer<float> play()
    {
        auto buffer = noise<float> (2, 64);
        instance.process (buffer);
        return buffer;
    }

    // Has to stay above the instance, which is made from it: members are built in this order and
    // destroyed in reverse, so the module is the last to go.
    const host::Module module { plugin.bundle() };
    host::Instance instance { module };
    const char* const wet = plugin.parameter (plugin.wetID).title;
};

RUN_FOR_EACH_PLUGIN (BuiltModule);

TEST_P (BuiltModule, PresentsItsIdentity)
{
    Steinberg::PFactoryInfo factory;
    module.getFactory().getFactoryInfo (&factory);
    EXPECT_STREQ (factory.vendor, "Tessilant");
    EXPECT_STREQ (factory.email, "");
    EXPECT_EQ (factory.flags, Steinberg::PFactoryInfo::kUnicode);

    const auto classes = module.getClasses();
    ASSERT_GE (classes.size(), 2u);
    EXPECT_STREQ (classes[0].category, "Audio Module Class");
    EXPECT_STREQ (classes[1].category, "Component Controller Class");

    for (const auto& info : { classes[0], classes[1] })
    {
        EXPECT_STREQ (info.name, plugin.name);
        EXPECT_STREQ (info.subCategories, plugin.categories);
        EXPECT_STREQ (info.vendor, "Tessilant");
        EXPECT_STREQ (info.version, "1.0.13");
        EXPECT_EQ (info.classFlags, 0u);
        EXPECT_EQ (info.cardinality, Steinberg::PClassInfo::kManyInstances);
        // The class ID is 16 raw bytes without a terminator, hence the explicit length. The second
        // half must be "Tesl" followed by the plugin's own code.
        EXPECT_EQ (std::string (info.cid + 8, 8), std::string ("Tesl") + plugin.code);
    }
}

TEST_P (BuiltModule, HasActiveStereoBusesAndAMidiInput)
{
    // Not prepared, unlike the fixture's instance, so the buses are seen as they are before a host
    // has set anything up.
    const host::Instance fresh (module);

    const auto describe = [&] (vst::MediaType type, vst::BusDirection direction)
    {
        juce::StringArray buses;

        for (int i = 0; i < fresh.getComponent().getBusCount (type, direction); ++i)
        {
            vst::BusInfo bus {};
            fresh.getComponent().getBusInfo (type, direction, i, bus);
            buses.add (host::toString (bus.name) + " " + juce::String (bus.channelCount)
                       + ((bus.flags & vst::BusInfo::kDefaultActive) != 0 ? " active" : ""));
        }

        return buses.joinIntoString (", ");
    };

    EXPECT_EQ (describe (vst::kAudio, vst::kInput), "Input 2 active");
    EXPECT_EQ (describe (vst::kAudio, vst::kOutput), "Output 2 active");
    EXPECT_EQ (describe (vst::kEvent, vst::kInput), "MIDI Input 16 active");
    EXPECT_EQ (describe (vst::kEvent, vst::kOutput), "");
}

TEST_P (BuiltModule, ListsItsParametersInOneGroupBeforeBypass)
{
    vst::UnitInfo group {};
    // Unit 0 is the root, so index 1 is the first real group. Its ID is compared with that of each
    // parameter below.
    host::query<vst::IUnitInfo> (instance.getController(), vst::IUnitInfo_iid)->getUnitInfo (1, group);
    EXPECT_EQ (host::toString (group.name), plugin.group);

    vst::ParameterInfo info {};
    int index = 0;

    for (const auto& expected : plugin.parameters)
    {
        SCOPED_TRACE (expected.id);
        instance.getController().getParameterInfo (index++, info);

        EXPECT_EQ (host::toString (info.title), expected.title);
        EXPECT_EQ (host::toString (info.units), expected.label);
        EXPECT_EQ (info.unitId, group.id);
        // Compared as a whole and not bit by bit, so a parameter that was also read-only, hidden
        // or a list would fail.
        EXPECT_EQ (info.flags, vst::ParameterInfo::kCanAutomate);
        EXPECT_NEAR (info.defaultNormalizedValue, expected.range.convertTo0to1 (expected.defaultValue), 1.0e-6);
        EXPECT_EQ (instance.textOf (expected.title), expected.defaultText);
    }

    // After the loop the index equals the number of the plugin's own parameters, so this is the
    // entry right behind them.
    instance.getController().getParameterInfo (index, info);
    EXPECT_EQ (host::toString (info.title), "Bypass");
}

TEST_P (BuiltModule, AnotherInstanceRestoredFromItsStateSoundsTheSame)
{
    instance.setState (chunkWith (midiLearn (mapping (20, plugin.wetID, 128, 64))));

    for (const auto& parameter : plugin.parameters)
        instance.automate (parameter.title, 0.4);

    const auto sound = play();
    const auto state = instance.getState();
    EXPECT_TRUE (textOf (state).contains (mapping (20, plugin.wetID, 128, 64).c_str()));

    host::Instance restored (module);
    // The state goes in before prepare(), so preparing must not put the parameters back to their
    // defaults.
    restored.setState (state);
    restored.prepare ({});
    auto restoredSound = noise<float> (2, 64);
    restored.process (restoredSound);

    // The state is compared as text, so a difference in any parameter or mapping shows up in the
    // message. The title's text then confirms that 0.4 came through as 40.00 %.
    EXPECT_EQ (textOf (restored.getState()), textOf (state));
    EXPECT_EQ (restored.textOf (wet), "40.00 %");
    EXPECT_EQ (samplesOf (restoredSound, 1), samplesOf (sound, 1));
}

TEST_P (BuiltModule, AMappedControllerIsReportedAtOnceAndHeardFromTheNextBlock)
{
    const auto dry = samplesOf (noise<float> (2, 64), 0);
    // At a wet value of 0 the output equals the input, which is what makes the first block
    // comparable with plain noise.
    instance.setState (chunkWith (param (plugin.wetID, "0") + midiLearn (mapping (130, plugin.wetID, 16384, 776))));

    // NRPN 130 at 388, on channel 16.
    for (const auto& [number, value] : { std::pair (99, 1), { 98, 2 }, { 6, 3 }, { 38, 4 } })
        instance.sendController (number, value, 15);

    // The order matters, because each play() is one block. The controllers arrive with the first,
    // which still sounds dry, while the host is already told 388 / 776 = 0.5. The second block is
    // the first one to sound different.
    EXPECT_EQ (samplesOf (play(), 0), dry);
    EXPECT_EQ (instance.valueOf (wet), 0.5);
    EXPECT_NE (samplesOf (play(), 0), dry);
}

TEST_P (BuiltModule, UnacceptableChunksChangeNothing)
{
    instance.setState (chunkWith (param (plugin.wetID, "0.25") + midiLearn (mapping (7, plugin.wetID, 128, 100))));
    // Read back from the instance and not taken from the chunk above, since a saved state may be
    // written differently from the one loaded. The mapping in it would reveal a bad chunk that
    // emptied the table.
    const auto before = textOf (instance.getState());

    for (const auto& [name, bytes] : unacceptableChunks (plugin.wetID))
    {
        instance.setState (bytes);
        ASSERT_EQ (textOf (instance.getState()), before) << name;
    }
}

TEST_P (BuiltModule, NotANumberInAChunkCountsAsMissing)
{
    for (const auto& parameter : plugin.parameters)
    {
        // Four ways to reach a value that is no number: plain text, another tag name with a space
        // and a sign, an exponent far too large, and a repeated attribute that spells its first n
        // as a character reference. The # stands for the parameter's ID.
        for (const juce::String child :
             { "<PARAM id='#' value='nan'/>", "<Other id='#' value=' -NaN'/>", "<PARAM id='#' value='1e4294967295'/>",
               "<PARAM id='#' value='nan' value='&#110;an'/>" })
        {
            SCOPED_TRACE (child.replace ("'#'", parameter.id));
            // Moves the parameter off its default first, to the top of the range, or to the bottom
            // if the default is the top. The default text afterwards then proves a reset and not
            // just an ignored value.
            instance.automate (parameter.title, parameter.defaultValue < parameter.range.end ? 1.0 : 0.0);
            play();

            instance.setState (chunkWith (child.replace ("'#'", juce::String (parameter.id).quoted()).toStdString()));
            // Plays before the text is read, so that a bad value which got as far as the sound
            // processing is caught in the samples too.
            EXPECT_TRUE (isFinite (play()));
            EXPECT_EQ (instance.textOf (parameter.title), parameter.defaultText);
            EXPECT_FALSE (textOf (instance.getState()).containsIgnoreCase ("nan"));
        }
    }
}

} // namespace
} // namespace tests
