#include "tests/support/Messages.h"

#if JUCE_WINDOWS
    #include <windows.h>
#endif

namespace tests
{

void runMessageLoop (double durationMs)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + durationMs;

    do
    {
#if JUCE_WINDOWS
        // Windows holds input and painting back until nothing is posted. On a slow machine, automation or a menu's
        // timer alone can keep that from ever happening.
        for (MSG message; PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT | PM_QS_PAINT);)
        {
            TranslateMessage (&message);
            DispatchMessageW (&message);
        }
#endif

        juce::MessageManager::getInstance()->runDispatchLoopUntil (0);
    } while (juce::Time::getMillisecondCounterHiRes() < end);
}

} // namespace tests
