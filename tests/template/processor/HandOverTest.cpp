/*
 * Threads load, save, map and learn against one processor while another plays controllers or loads
 * states, and nothing may get lost, mixed or half done. Three of the tests go through race(),
 * which runs the block on the test's own thread and each opposing action on a new one. The other
 * two start a thread themselves, to watch the end of a learn and to reach the table from inside a
 * listener. The checks compare whole bursts, whole tables and whole saves, so a single torn result
 * is enough to fail.
 */
#include "tests/support/Chunks.h"
#include "tests/support/Plugins.h"

#include <future>
#include <thread>

namespace tests
{
namespace
{

constexpr auto color = "PhaseColor", wet = "PhaseWetAmount", spread = "PhaseSpread";

struct OnChange final : juce::AudioProcessorParameter::Listener
{
    OnChange (juce::AudioProcessorParameter& watched, std::function<void (float)> action)
        : parameter (watched),
          callback (std::move (action))
    {
        parameter.addListener (this);
    }

    // Unregisters before the callback is destroyed. The processor must outlive the listener, which
    // holds here because it belongs to the fixture and listeners are locals of a test.
    ~OnChange() override { parameter.removeListener (this); }

    void parameterValueChanged (int, float value) override { callback (value); }
    void parameterGestureChanged (int, bool) override {}

    juce::AudioProcessorParameter& parameter;
    std::function<void (float)> callback;
};

/** The audio thread against the others. The thread sanitizer runs these too. */
struct HandOver : testing::Test
{
    /** Repeats each action on a thread of its own, while the audio thread repeats a block until all have had theirs. */
    static void race (const std::function<void()>& block, const std::vector<std::function<void()>>& actions)
    {
        constexpr int rounds = 100;
        // Declared before the threads, which use it by reference: on return they are destroyed
        // first, and a jthread's destructor asks for a stop and joins.
        std::atomic<size_t> unfinished = actions.size();
        std::vector<std::jthread> threads;

        for (const auto& action : actions)
        {
            threads.emplace_back (
                [&] (std::stop_token stop)
                {
                    for (int round = 1; ! stop.stop_requested(); ++round)
                    {
                        action();

                        // Counts down once per thread, after round 100. The thread then carries
                        // on, so that the slower ones still meet full competition.
                        if (round == rounds)
                            --unfinished;

                        // A mutex is not fair, and a thread that never paused would starve the others.
                        std::this_thread::sleep_for (std::chrono::milliseconds (1));
                    }
                });
        }

        // Plays at least 100 blocks, and more until each action has had its 100 rounds. A block
        // that blocked for good would hang here.
        for (int round = 0; round < rounds || unfinished > 0; ++round)
            block();
    }

    const std::unique_ptr<tessilant::PluginProcessor> processor = lumvanePlugin().create();
    tessilant::MidiLearn& learn = processor->midiLearn;
};

TEST_F (HandOver, NoControllerIsDroppedOrReorderedByOtherThreads)
{
    // The load puts controller 8 back and the clearing takes it away, so the table keeps changing.
    // Controller 7 is in each version of it, so its burst must get through whichever table is
    // current.
    const auto chunk = chunkWith (midiLearn (mapping (7, color, 128, 100) + mapping (8, wet, 128, 100)));
    load (*processor, chunk);

    std::vector<std::pair<int, int>> burst;
    std::vector<float> expected, heard;

    for (int value = 0; value <= 100; ++value)
    {
        burst.emplace_back (7, value);
        expected.push_back (static_cast<float> (value) / 100.0f);
    }

    // A load also sets this parameter, but on its own thread. Only the values set from the audio
    // thread belong to the burst.
    const OnChange listener (*processor->apvts.getParameter (color),
                             [&, audioThread = std::this_thread::get_id()] (float value)
                             {
                                 if (std::this_thread::get_id() == audioThread)
                                     heard.push_back (value);
                             });
    auto brokenBlocks = 0;

    race (
        [&]
        {
            heard.clear();
            sendControllers (*processor, burst);
            // The whole sequence is compared: 101 values from 0.00 to 1.00 in rising order. A
            // dropped, repeated or swapped one makes the block count as broken.
            brokenBlocks += heard != expected;
        },
        { [&] { load (*processor, chunk); }, [&] { save (*processor); }, [&] { learn.clearMidiMappingsFor (wet); } });

    EXPECT_EQ (brokenBlocks, 0);
}

TEST_F (HandOver, NobodySeesHalfATableOrHalfALearn)
{
    // The two tables differ in parameter, range and second controller number, so a mixture of them
    // equals neither.
    const tessilant::MidiMappings first { { 1, { color, 1, 127 } }, { 16000, { color, 1, 127 } } };
    const tessilant::MidiMappings second { { 1, { wet, 2, 127 } }, { 9000, { wet, 2, 127 } } };

    const auto expectWhole = [&]
    {
        auto table = learn.getMappings();

        // Taken out of the copy, because a finished learn may add controller 20 to either table.
        // What is left must then be exactly one of the two. If 20 is there, its mapping must be
        // complete.
        if (const auto learnt = table.extract (20))
        {
            EXPECT_EQ (learnt.mapped(), (tessilant::MidiMapping { spread, 128, 64 }));
        }

        EXPECT_TRUE (table == first || table == second);
    };

    learn.setMappings (first);

    race (
        [&] {
            sendControllers (*processor, { { 20, 64 } });
        },
        { [&] { learn.setMappings (first); }, [&] { learn.setMappings (second); }, [&] { learn.arm (spread); },
          [&]
          {
              learn.clearMidiMappingsFor (spread);
              learn.cancel (spread);
          },
          expectWhole });
}

TEST_F (HandOver, ASaveHoldsTheParametersOfOneState)
{
    // Many children between the two parameters draw out both the load and the save.
    const auto stateWith = [] (const char* value)
    { return chunkWith (param (color, value) + repeated ("<a/>", 200) + param (wet, value)); };

    const juce::MemoryBlock states[] = { stateWith ("0.0"), stateWith ("1.0") };
    load (*processor, states[0]);

    size_t loads = 0;
    auto mixedSaves = 0;

    // The index is raised first, so the first load brings the state with 1.0, the one not yet
    // loaded. Only the block touches the counter, which therefore need not be atomic.
    race ([&] { load (*processor, states[++loads % 2]); }, { [&]
                                                             {
                                                                 for (int i = 0; i < 20; ++i)
                                                                 {
                                                                     const auto text = textOf (save (*processor));
                                                                     // Both values are 0.0 or both are 1.0 in a state
                                                                     // that was loaded whole. If just one of the two
                                                                     // texts is found, the save fell between two states,
                                                                     // and the unequal answers add 1.
                                                                     mixedSaves +=
                                                                         text.contains (param (color, "0.0").c_str())
                                                                         != text.contains (param (wet, "0.0").c_str());
                                                                 }
                                                             } });

    EXPECT_EQ (mixedSaves, 0);
}

TEST_F (HandOver, ALearnThatHasEndedIsInTheNextSave)
{
    const std::jthread audioThread (
        [&] (std::stop_token stop)
        {
            while (! stop.stop_requested())
                sendControllers (*processor, { { 20, 64 } });
        });

    for (int round = 0; round < 100; ++round)
    {
        // Controller 20 moves to the other parameter in each round. A save made from the table of
        // the round before would name the wrong one, and could not pass by luck.
        const auto id = round % 2 == 0 ? color : wet;
        learn.arm (id);

        // Ends as soon as the audio thread has taken the learn. The save follows with no further
        // wait, so the mapping must be in the table before isLearning() turns false.
        while (learn.isLearning())
            std::this_thread::yield();

        ASSERT_TRUE (textOf (save (*processor)).contains (mapping (20, id, 128, 64).c_str()));
    }
}

TEST_F (HandOver, TheTableIsFreeWhileListenersAreNotified)
{
    learn.setMappings ({ { 7, { color, 128, 100 } } });

    // Lives outside the listener on purpose. The destructor of a future from std::async waits for
    // its task, so a local one would hang the listener if the table were locked, and the time
    // limit would be of no use.
    std::future<void> other;
    auto finishedMeanwhile = false;

    const OnChange listener (*processor->apvts.getParameter (color),
                             [&] (float)
                             {
                                 other =
                                     std::async (std::launch::async, [&] { learn.setMappings (learn.getMappings()); });
                                 // If the table were still locked during the notification, the
                                 // task could not finish before this listener returns. After 20
                                 // seconds the flag then stays false and the test fails instead of
                                 // hanging.
                                 finishedMeanwhile =
                                     other.wait_for (std::chrono::seconds (20)) == std::future_status::ready;
                             });

    sendControllers (*processor, { { 7, 50 } });
    // Reading the flag also resets it, so the load below has to set it again by a notification of
    // its own.
    EXPECT_TRUE (std::exchange (finishedMeanwhile, false)) << "for a controller";

    load (*processor, chunkWith (param (color, "1")));
    EXPECT_TRUE (finishedMeanwhile) << "for a load";
}

} // namespace
} // namespace tests
