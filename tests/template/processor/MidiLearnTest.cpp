/*
 * Controller messages go into a processor one block after another, and the tests compare the
 * mapping table and the parameter values that result. Arming a parameter makes the next complete
 * event its mapping, and later events with that number move the parameter, scaled by the largest
 * value seen. In a table, the controller number leads to the parameter's ID, then 128 for a plain
 * controller or 16384 for a whole sequence, and last that largest value.
 */
#include "tests/support/Chunks.h"
#include "tests/support/Plugins.h"

namespace tests
{
namespace
{

using tessilant::MidiMappings;

constexpr auto color = "PhaseColor", wet = "PhaseWetAmount";

struct MidiLearn : testing::Test
{
    void send (int number, int value) { sendControllers (*processor, { { number, value } }); }

    void sendBytes (const std::vector<std::vector<juce::uint8>>& messages)
    {
        // One block each, because a sequence must carry over from block to block.
        for (const auto& bytes : messages)
        {
            juce::MidiBuffer midi;
            // The bytes go in as given, without a check, which lets the cases below send a
            // controller without its value or with data bytes above 127.
            midi.addEvent (bytes.data(), static_cast<int> (bytes.size()), 0);
            auto buffer = noise<double> (2, 1);
            processor->processBlock (buffer, midi);
        }
    }

    std::unique_ptr<tessilant::PluginProcessor> processor = lumvanePlugin().create();
    tessilant::MidiLearn& learn = processor->midiLearn;
};

TEST_F (MidiLearn, OnlyPlainControllersAndWholeSequencesMakeAnEvent)
{
    struct Case
    {
        const char* name;
        std::vector<std::vector<juce::uint8>> messages;
        MidiMappings learnt;
    };

    // Each pair of 7-bit halves makes one 14-bit number: the controller is 1 * 128 + 2 = 130, and
    // its value is 3 * 128 + 4 = 388.
    const MidiMappings sequence { { 130, { color, 16384, 388 } } };
    constexpr juce::uint8 cc = 0xb0;

    // clang-format off
    const Case cases[] = {
        { "plain, on channel 16", { { 0xbf, 7, 100 } },                                            { { 7, { color, 128, 100 } } } },
        { "missing value",        { { cc, 7 } },                                                   { { 7, { color, 128, 0 } } } },
        { "NRPN",                 { { cc, 99, 1 }, { cc, 98, 2 }, { cc, 6, 3 }, { cc, 38, 4 } },   sequence },
        { "RPN",                  { { cc, 101, 1 }, { cc, 100, 2 }, { cc, 6, 3 }, { cc, 38, 4 } }, sequence },
        { "largest",              { { cc, 99, 127 }, { cc, 98, 127 }, { cc, 6, 127 }, { cc, 38, 127 } }, { { 16383, { color, 16384, 16383 } } } },
        { "others in between",    { { cc, 99, 1 }, { 0x90, 98, 9 }, { cc, 98, 2 }, { 0xe0, 6, 9 }, { 0xc0, 5 }, { 0xf8 },
                                    { cc, 6, 3 }, { 0xf0, 1, 2, 3, 0xf7 }, { cc, 38, 4 } },        sequence },
        { "plain in between",     { { cc, 99, 1 }, { cc, 98, 2 }, { cc, 6, 3 }, { cc, 10, 50 } },  { { 10, { color, 128, 50 } } } },
        { "parts alone",          { { cc, 6, 1 }, { cc, 38, 1 }, { cc, 98, 1 }, { cc, 100, 1 } },  {} },
        { "NRPN mixed with RPN",  { { cc, 99, 1 }, { cc, 100, 2 }, { cc, 6, 3 }, { cc, 38, 4 } },  {} },
        { "restart drops both",   { { cc, 99, 9 }, { cc, 98, 9 }, { cc, 6, 9 },
                                    { cc, 99, 8 }, { cc, 98, 8 }, { cc, 6, 8 }, { cc, 38, 8 },
                                    { cc, 99, 1 }, { cc, 98, 2 }, { cc, 6, 3 }, { cc, 38, 4 } },   sequence },
        { "malformed data bytes", { { cc, 99, 255 }, { cc, 98, 255 }, { cc, 6, 3 }, { cc, 38, 4 } }, {} },
    };
    // clang-format on

    for (const auto& [name, messages, learnt] : cases)
    {
        // Only the table and the armed parameter start afresh. The processor is the same for all
        // cases, so whatever a case leaves of an unfinished sequence meets the messages of the
        // next.
        learn.setMappings ({});
        learn.arm (color);
        sendBytes (messages);

        EXPECT_EQ (learn.getMappings(), learnt) << name;
        // An event that does not count must leave the parameter armed, so the learn is still
        // pending exactly when the expected table is empty.
        EXPECT_EQ (learn.isLearning(), learnt.empty()) << name;
        // The event that is learnt sets up the mapping, but does not move the parameter.
        EXPECT_EQ (valueOf (*processor, color), 0.0f) << name;
    }
}

TEST_F (MidiLearn, ScalesByTheLargestValueSeen)
{
    using Steps = std::vector<std::pair<int, double>>;

    // Learnt at 64, a 32 gives 32 / 64 = 0.5, and 127 becomes the new largest value and gives 1.0.
    // Learnt at 0, a further 0 must give 0.0 although there is nothing to divide by. Then 10
    // raises the largest value, and 5 gives 5 / 10 = 0.5.
    for (const auto& [learntAt, steps] : { std::pair (64, Steps { { 32, 0.5 }, { 127, 1.0 }, { 64, 0.5 }, { 0, 0.0 } }),
                                           std::pair (0, Steps { { 0, 0.0 }, { 10, 1.0 }, { 5, 0.5 } }) })
    {
        // Starts away from the expected values, so that a parameter which did not move at all
        // cannot pass for one set to 0.0.
        setValue (*processor, color, 0.9f);
        learn.arm (color);
        send (20, learntAt);

        for (const auto& [value, expected] : steps)
        {
            send (20, value);
            EXPECT_NEAR (valueOf (*processor, color), expected, 1.0e-6)
                << "learnt at " << learntAt << ", then " << value;
        }
    }
}

TEST_F (MidiLearn, PlainAndFourteenBitNumbersShareOneMapping)
{
    learn.setMappings ({ { 7, { color, 128, 64 } } });
    // The first four messages form controller 0 * 128 + 7 = 7 with the value 1 * 128 + 0 = 128,
    // which lifts the largest value from 64 to 128. The plain 32 is then 32 / 128 = 0.25.
    // Controller 8 has no mapping and changes nothing.
    sendControllers (*processor, { { 99, 0 }, { 98, 7 }, { 6, 1 }, { 38, 0 }, { 7, 32 }, { 8, 127 } });

    EXPECT_EQ (learn.getMappings(), (MidiMappings { { 7, { color, 128, 128 } } }));
    EXPECT_NEAR (valueOf (*processor, color), 0.25, 1.0e-6);
}

TEST_F (MidiLearn, RelearningMovesANumberAndClearingTakesOneParameter)
{
    // Three numbers belong to one parameter, among them a negative one with an empty range, which
    // clearing has to remove like the others.
    learn.setMappings (
        { { -3, { color, 0, 0 } }, { 1, { color, 5, 90 } }, { 2, { color, 128, 9 } }, { 3, { wet, 128, 9 } } });

    learn.arm (wet);
    // Number 1 goes over to the newly armed parameter, with a fresh range of 128 and 40 as its
    // largest value. Nothing of the old 5 and 90 is kept.
    send (1, 40);
    learn.clearMidiMappingsFor (color);
    EXPECT_EQ (learn.getMappings(), (MidiMappings { { 1, { wet, 128, 40 } }, { 3, { wet, 128, 9 } } }));

    // With its old mapping, 9 of 9 would set the parameter to 1.0, so a value of 0.0 shows that
    // the number is really free.
    send (2, 9);
    EXPECT_EQ (valueOf (*processor, color), 0.0f);

    learn.clearMidiMappingsFor (wet);
    EXPECT_EQ (learn.getMappings(), MidiMappings());
}

TEST_F (MidiLearn, APendingLearnSurvivesALoadAndIsNotSaved)
{
    const auto idle = save (*processor);
    learn.arm (wet);
    EXPECT_EQ (save (*processor), idle);

    // The chunk was saved before the learn was armed and says nothing of it, yet loading it must
    // not cancel the learn.
    load (*processor, idle);
    EXPECT_EQ (learn.learnParameterID(), wet);
}

} // namespace
} // namespace tests
