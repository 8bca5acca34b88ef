/*
 * Two editors, one for each plugin, are reopened in turn while an audio thread feeds controller 7
 * to both processors, and at the end one last value must still reach each control.
 */
#include "tests/support/OpenEditor.h"

#include <thread>

namespace tests
{
namespace
{

TEST (Threads, WindowsOpenAndCloseWhileControllersMoveParameters)
{
    // The order has to match plugins(), because the wet ID is looked up there by the same index.
    OpenEditor instances[] { OpenEditor (lumvanePlugin()), OpenEditor (corvalePlugin()) };
    std::atomic<int> blocksAllowed = 0;

    for (size_t i = 0; i < 2; ++i)
        instances[i].processor->midiLearn.setMappings ({ { 7, { plugins()[i].wetID, 128, 100 } } });

    {
        const std::jthread audioThread (
            [&] (std::stop_token stop)
            {
                // Paced, as a sound card would, so that the posted calls do not swamp the message queue.
                for (int value = 0; ! stop.stop_requested();
                     std::this_thread::sleep_for (std::chrono::milliseconds (2)))
                {
                    if (blocksAllowed.fetch_sub (1) > 0)
                        for (auto& instance : instances)
                            sendControllers (*instance.processor, { { 7, ++value % 100 } });
                }
            });

        for (int round = 0; round < 10; ++round)
        {
            for (auto& instance : instances)
            {
                // Fifteen blocks may play, during reopen() or after it. The wait below ends once
                // six passes have taken the count from 15 to 9.
                blocksAllowed = 15;
                instance.reopen();
                EXPECT_TRUE (waitUntil ([&] { return blocksAllowed < 10; }));
                runPostedCalls();
            }
        }
    }

    // The audio thread was stopped and joined at the end of the scope above, so nothing can
    // overwrite this last value.
    for (size_t i = 0; i < 2; ++i)
    {
        sendControllers (*instances[i].processor, { { 7, 100 } });
        EXPECT_TRUE (waitUntil ([&] { return instances[i].control (plugins()[i].wetID).getValue() == 1.0; }));
    }
}

} // namespace
} // namespace tests
