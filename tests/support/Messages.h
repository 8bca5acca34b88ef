#pragma once

#include <juce_events/juce_events.h>

namespace tests
{

/** Runs the message loop for that long, and for one turn at least. Every turn takes all waiting input, and paints. */
void runMessageLoop (double durationMs);

/** Runs the message loop until the condition holds. False if it never does. */
[[nodiscard]] inline bool waitUntil (const std::function<bool()>& condition, double patienceMs = 20000.0)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + patienceMs;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        runMessageLoop (5.0);
    }

    return true;
}

/** For what a test cannot go on without: if the condition never holds, the test ends there with this failure. */
inline void waitOrThrow (const std::function<bool()>& condition, const char* failure)
{
    if (! waitUntil (condition))
        throw std::runtime_error (failure);
}

/** For what a window manager can swallow: repeats the action every few seconds until the condition holds. */
[[nodiscard]] inline bool repeatUntil (const std::function<void()>& action, const std::function<bool()>& condition)
{
    for (int attempt = 0; attempt < 6; ++attempt)
    {
        action();

        if (waitUntil (condition, 3000.0))
            return true;
    }

    return false;
}

/** Runs the messages that have been posted so far. */
inline void runPostedCalls()
{
    const auto reached = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([reached] { *reached = true; });
    waitOrThrow ([&] { return *reached; }, "a posted call was not delivered");
}

} // namespace tests
