/*
 * Checks the XML state that the processor writes and reads: its exact bytes, the order of its
 * elements, its tolerance of odd input, and that whatever was written loads again to the same
 * text. The tests build chunks from small pieces of XML, load them and compare the next save, the
 * parameter values or the controller mappings. StateChunk works with one plug-in, while
 * MutatedChunks damages valid text at random for each plug-in. Loading an empty chunk serves as a
 * reset between steps, so that a result cannot come from an earlier load.
 */
#include "tests/support/Chunks.h"
#include "tests/support/Plugins.h"

namespace tests
{
namespace
{

using tessilant::MidiMappings;

constexpr auto color = "PhaseColor", wet = "PhaseWetAmount";

struct StateChunk : testing::Test
{
    // Does not reset the processor first, so values and mappings set earlier in a test are still
    // there when the chunk arrives.
    juce::String reloaded (const juce::MemoryBlock& chunk)
    {
        load (*processor, chunk);
        return textOf (save (*processor));
    }

    const std::unique_ptr<tessilant::PluginProcessor> processor = lumvanePlugin().create();

    // 0.45 and 0.1 as the ranges hold them.
    const std::string asymetryToStereo =
        param ("PhaseLfoAsymetry", "0.449999988079071") + param ("PhaseLfoFrequency", "0.09999999403953552")
        + param ("PhaseNbStageActive", "4.0") + param ("PhaseSpread", "0.0") + param ("PhaseStereo", "1.0");
};

TEST_F (StateChunk, IsWrittenByteForByte)
{
    const auto defaults = param (color, "0.0") + asymetryToStereo + param (wet, "1.0");

    // Starts with 5000 zero bytes, so the test fails unless getStateInformation replaces both the
    // content and the size of the block.
    juce::MemoryBlock chunk (5000, true);
    processor->getStateInformation (chunk);
    EXPECT_EQ (chunk, chunkWith (defaults + "<MIDI_LEARN/>")) << textOf (chunk);

    // Controller 20 is learnt before 3, yet the table is expected in ascending order of the
    // numbers. Each one needs its own call to arm.
    for (const auto number : { 20, 3 })
    {
        processor->midiLearn.arm (color);
        sendControllers (*processor, { { number, 64 } });
    }

    EXPECT_EQ (save (*processor),
               chunkWith (defaults + midiLearn (mapping (3, color, 128, 64) + mapping (20, color, 128, 64))));
}

TEST_F (StateChunk, KeepsTheLoadedOrderAndForeignChildrenAndFillsInTheRest)
{
    const std::string foreign =
        R"(<Note text="a&lt;b &#233;" base64:data="3.AHv."><Inner/></Note><PARAM id="Gone" value="nan"/>)";
    // The root and the table are in lower case and PhaseColor has no value. The chunk must load
    // all the same, and the names come out in their usual case.
    const auto text =
        "<parameters>" + param (wet, "0.25") + "<midi_learn/>" + foreign + "<PARAM id='PhaseColor'/></parameters>";
    // Both values move away from their defaults, so the load has to bring back the one without a
    // value and the one that the chunk leaves out.
    setValue (*processor, color, 0.5f);
    setValue (*processor, "PhaseSpread", 2.0f);

    // Loaded elements keep their places, missing parameters follow them in the default order, and
    // the table comes last.
    const auto expected =
        textOf (chunkWith (param (wet, "0.25") + foreign + param (color, "0.0") + asymetryToStereo + "<MIDI_LEARN/>"));
    EXPECT_EQ (reloaded (chunkFromText (text)), expected);
    EXPECT_EQ (reloaded (chunkFromText (text)), expected) << "when no parameter moves";
}

TEST_F (StateChunk, WritesEachParameterAsItIsAndNotAsItWasLoaded)
{
    // Each child must end as 1.0: 7 and inf lie above the range, 0.998 is written as 1.0, and in
    // the last case a later element with the same id follows a PARAM of 0.
    for (const auto* child : { "<PARAM id='PhaseWetAmount' value='7'/>", "<PARAM id='PhaseWetAmount' value='inf'/>",
                               "<PARAM id='PhaseWetAmount' value='0.998'/>", "<Other id='PhaseWetAmount' value='1'/>",
                               "<PARAM id='PhaseWetAmount' value='1' value='0'/>",
                               "<PARAM id='PhaseWetAmount' value='0'/><Other id='PhaseWetAmount' value='1'/>" })
        EXPECT_TRUE (reloaded (chunkWith (child)).contains (param (wet, "1.0").c_str())) << child;
}

TEST_F (StateChunk, LoadsMappingsLeniently)
{
    // Both use controller 7, so within one table the later mapping replaces the earlier, unless it
    // names an unknown parameter. Of several tables only the last counts, even when it is empty.
    // Numbers are read as far as they go, so ' +12x' gives 12 and 'z' gives 0, while attribute
    // names and parameter IDs must match in case.
    const auto one = mapping (7, color, 128, 5), other = mapping (7, wet, 16384, 6);

    // clang-format off
    const std::pair<std::string, MidiMappings> cases[] = {
        { "",                                                        {} },
        { midiLearn (one) + midiLearn (mapping (8, wet, 1, 2)),      { { 8, { wet, 1, 2 } } } },
        { midiLearn (one) + "<Midi_Learn/>",                         {} },
        { midiLearn (one + other),                                   { { 7, { wet, 16384, 6 } } } },
        { midiLearn (one + mapping (7, "Gone", 1, 1) + "<M CC='9'/>"), { { 7, { color, 128, 5 } } } },
        { midiLearn ("<Any ID='PhaseColor'/>"),                      { { 0, { color, 0, 0 } } } },
        { midiLearn ("<M id='PhaseColor'/><M ID='phasecolor'/>"),    {} },
        { midiLearn ("<M CC=' +12x' ID='PhaseColor' Domain='z' max='9'/>"), { { 12, { color, 0, 0 } } } },
        { midiLearn (mapping (-3, wet, -70000, -1) + mapping (99999, wet, 1, 2) + mapping (5, wet, 70000, -9)),
          { { -3, { wet, -70000, -1 } }, { 5, { wet, 70000, -9 } }, { 99999, { wet, 1, 2 } } } },
    };
    // clang-format on

    for (const auto& [children, expected] : cases)
    {
        // A mapping from before must not survive the load, which matters most for the cases that
        // expect none.
        processor->midiLearn.setMappings ({ { 1, { color, 128, 1 } } });
        load (*processor, chunkWith (children));
        // Takes the mappings through their written form as well, so a number that loads but is not
        // saved faithfully would show.
        load (*processor, save (*processor));
        EXPECT_EQ (processor->midiLearn.getMappings(), expected) << children;
    }
}

TEST_F (StateChunk, UnusualButHarmlessChunksLoadAndSoDoesWhatIsWrittenAfterThem)
{
    const auto half = param (color, "0.5");
    auto announcingTooMuch = chunkWith (half);
    // Raises the announced length beyond the data, and the next line cuts off the last byte as
    // well.
    announcingTooMuch[6] = 1;
    announcingTooMuch.setSize (announcingTooMuch.getSize() - 1);

    std::string everyController, eightControllers, mostNames;

    for (int number = 0; number < 16384; ++number)
        everyController += mapping (number, wet, 16384, 16383);

    for (int number = 0; number < 8; ++number)
        eightControllers += mapping (number, wet, 128, 127);

    for (int i = 0; i < 1024; ++i)
        mostNames += "<n" + std::to_string (i) + "/>";

    // Each case carries PhaseColor at 0.5, which differs from its default of 0.0 and so shows that
    // the chunk was accepted. The 63 nested elements and the root make 64 levels.
    const NamedChunk cases[] = {
        { "a length beyond the end", announcingTooMuch },
        { "64 levels", chunkWith (half + repeated ("<a>", 63) + repeated ("</a>", 63)) },
        { "many siblings", chunkWith (half + repeated ("<a></a><MIDI_LEARN/>", 20000)) },
        { "many names", chunkWith (half + mostNames) },
        { "every controller mapped", chunkWith (half + midiLearn (everyController)) },
        { "a table from each of 10,000 saves", chunkWith (half + repeated (midiLearn (eightControllers), 10000)) },
        { "tags that are only text",
          chunkWith (half + "<a b=\"" + repeated ("<a>'", 100) + "\"/><!--" + repeated ("<a>", 100) + "-->") },
        { "text and layout",
          chunkFromText ("<!DOCTYPE Parameters>\n<Parameters\n>\n &amp; <![CDATA[<a>]]>" + half + "</Parameters >x") },
        { "characters beyond ASCII", chunkWith (half + "<a b='\xc3\xa9 \xf0\x9f\x8e\xb9 &#xE9; \xe9'/>") },
        { "text in a foreign child", chunkWith (half + "<a>x<b>y</b><?p?> <c/>&lt;</a>") },
        { "a long list", chunkWith (half + "<a b='" + repeated ("k:1,", 50000) + "'/>") },
        { "large data", chunkWith (half + "<a base64:b='300000." + repeated ("AHv+", 100000) + "' base64:c='none'/>") },
    };

    for (const auto& [name, bytes] : cases)
    {
        load (*processor, chunkWith (""));
        const auto written = reloaded (bytes);
        EXPECT_EQ (valueOf (*processor, color), 0.5f) << name;

        // Without this reset, the second comparison could pass on state left by the first load.
        // Comparing inside EXPECT_TRUE keeps very long texts out of a failure message.
        load (*processor, chunkWith (""));
        EXPECT_TRUE (reloaded (chunkFromText (written.toStdString())) == written) << name;
    }
}

TEST_F (StateChunk, WhatIsWrittenAfterTheFullestChunkLoadsEvenWithEveryControllerLearnt)
{
    // Each of these is longer when it is written than when it was read.
    const auto growing = repeated ("<a b='^^^^^^^^'/><a id='PhaseWetAmount'/>", 1000);
    // Negative numbers are not among the controllers 0 to 16383 added later, so these 1000
    // mappings stay and the final table holds 17384.
    std::string unreachable;

    for (int number = -1000; number < 0; ++number)
        unreachable += "<M CC='" + std::to_string (number) + "' ID='PhaseColor'/>";

    // Tells whether a chunk was accepted: the empty chunk removes the mappings, so there are some
    // afterwards only if the second load took effect.
    const auto loads = [&] (const juce::MemoryBlock& chunk)
    {
        load (*processor, chunkWith (""));
        load (*processor, chunk);
        return ! processor->midiLearn.getMappings().empty();
    };

    const auto padded = [&] (size_t bytes)
    { return chunkWith (growing + "<a b='" + std::string (bytes, 'x') + "'/>" + midiLearn (unreachable)); };

    // Finds the largest accepted padding by halving the step. If the limit were 8, the steps would
    // be 4, 2 and 1, each kept only if the chunk still loads. The assertions below confirm that
    // one more byte is too much.
    size_t padding = 0;

    for (size_t step = largestChunkBytes / 2; step > 0; step /= 2)
        if (loads (padded (padding + step)))
            padding += step;

    ASSERT_TRUE (loads (padded (padding)));
    ASSERT_FALSE (loads (padded (padding + 1)));

    // The refused chunk just above left the processor empty, so the fullest one has to be loaded
    // again before its mappings are extended.
    load (*processor, padded (padding));
    auto mappings = processor->midiLearn.getMappings();

    for (int number = 0; number < 16384; ++number)
        mappings[number] = { wet, 16384, 16383 };

    processor->midiLearn.setMappings (mappings);
    setValue (*processor, wet, 0.33f);

    const auto written = save (*processor);
    ASSERT_TRUE (loads (written));
    EXPECT_TRUE (save (*processor) == written);
}

struct MutatedChunks : ForEachPlugin
{
};

RUN_FOR_EACH_PLUGIN (MutatedChunks);

TEST_P (MutatedChunks, LeaveTheProcessorFiniteAndItsStateLoadable)
{
    const juce::ScopedValueSetter invalidInput (assertionsAllowed, true);

    // clang-format off
    const std::string fragments[] = { "nan", "inf", "-", "1e39", "\"", "'", "<", ">", "/>", "</", "<a>", "&", "&#x", ";", "<!--", "-->",
                                      "<?", "<?p?>", "<![CDATA[", " base64:b=\"9.A\"", " value=\"nan\"", "\xf0", "\xc0\x80", std::string (1, '\0') };
    // clang-format on

    const auto processor = plugin.create();
    processor->prepareToPlay (48000.0, 64);
    load (*processor, chunkWith ("<a base64:b='3.AHv.'/>" + midiLearn (mapping (7, plugin.wetID, 128, 100))));

    const auto original = textOf (save (*processor)).toStdString();
    // The fixed seed repeats the same edits on each run, so a failing round can be reproduced.
    juce::Random random (2026);
    const auto below = [&] (size_t limit) { return static_cast<size_t> (random.nextInt (static_cast<int> (limit))); };
    std::set<juce::String> outcomes;

    for (int round = 0; round < 1500; ++round)
    {
        // Each round damages the original text afresh, with one to three edits, so the damage does
        // not pile up.
        auto text = original;

        for (auto edits = 1 + below (3); edits > 0; --edits)
        {
            // Half of the edits start a value, where they are most likely to leave the XML whole.
            const auto anywhere = below (text.size());
            // Looks for the next value at or after the random position and skips the two
            // characters =" to reach its first byte. If no value follows, the edit happens at the
            // random position itself.
            const auto atValue = text.find ("=\"", anywhere);
            const auto position = random.nextBool() && atValue != std::string::npos ? atValue + 2 : anywhere;
            const auto byte = std::string (1, static_cast<char> (below (256)));
            text.replace (position, below (3), random.nextBool() ? fragments[below (std::size (fragments))] : byte);
        }

        SCOPED_TRACE (text);
        load (*processor, chunkFromText (text));

        for (const auto& parameter : plugin.parameters)
        {
            // NaN fails both comparisons, so this check catches it as well as values out of range.
            const auto value = valueOf (*processor, parameter.id);
            ASSERT_TRUE (value >= parameter.range.start && value <= parameter.range.end) << parameter.id;
        }

        auto buffer = noise<float> (2, 16);
        juce::MidiBuffer midi (juce::MidiMessage::controllerEvent (1, 7, 50));
        processor->processBlock (buffer, midi);
        ASSERT_TRUE (isFinite (buffer));

        const auto written = save (*processor);
        // The reset makes sure that the equal text below comes from loading what was written.
        load (*processor, chunkWith (""));
        load (*processor, written);
        ASSERT_EQ (textOf (save (*processor)), textOf (written));
        // Only distinct states count. Refused chunks that leave the state alone add nothing, so
        // the final check guards against rounds that test no real loading.
        outcomes.insert (textOf (written));
    }

    EXPECT_GT (outcomes.size(), 100u) << "too few of the chunks were accepted to prove anything";
}

} // namespace
} // namespace tests
