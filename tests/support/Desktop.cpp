/*
 * Answers a save dialog by waiting until it shows, entering the name, and waiting until it has
 * gone.
 */
#include "tests/support/Desktop.h"

#include "tests/support/Messages.h"

namespace tests::desktop
{

bool answerSaveDialog (const juce::String& title, const juce::String& fileName)
{
    if (! waitUntil ([&] { return showsSaveDialog (title); }))
        return false;

    enterFileName (fileName);
    return waitUntil ([&] { return ! showsSaveDialog (title); });
}

} // namespace tests::desktop
