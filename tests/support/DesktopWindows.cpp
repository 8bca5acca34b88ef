#include "tests/support/Desktop.h"
#include "tests/support/Messages.h"

#include <windows.h>

namespace tests::desktop
{
namespace
{

void send (INPUT input, bool isPress)
{
    // A move or a release may fall outside our windows, but every press is meant for one of them.
    if (SendInput (1, &input, sizeof (input)) != 1
        || (isPress && HIWORD (GetQueueStatus (QS_KEY | QS_MOUSEBUTTON)) == 0))
        throw std::runtime_error ("the input was not delivered to any of our windows");
}

/** The first turn of the loop takes the input that has been sent. What that posts must run before any more comes. */
void deliver()
{
    runMessageLoop (0.0);
    runPostedCalls();
}

void sendMouse (DWORD flags)
{
    INPUT input {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    send (input, flags == MOUSEEVENTF_LEFTDOWN || flags == MOUSEEVENTF_RIGHTDOWN);
}

void sendButton (Button button, bool isDown)
{
    if (button == Button::left)
        sendMouse (isDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
    else
        sendMouse (isDown ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP);
}

void setKey (WORD virtualKey, bool isDown)
{
    INPUT input {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD> (MapVirtualKeyW (virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = isDown ? 0 : KEYEVENTF_KEYUP;
    send (input, isDown);
    deliver();
}

juce::String titleOf (HWND window)
{
    std::array<wchar_t, 256> title {};
    InternalGetWindowText (window, title.data(), static_cast<int> (title.size()));
    return title.data();
}

/** By its class, because Wine now and then opens it with no window in the foreground. It is our only native dialog. */
HWND findSaveDialog()
{
    return FindWindowW (L"#32770", nullptr);
}

} // namespace

void moveMouse (juce::Point<int> position)
{
    SetCursorPos (position.x, position.y);
    sendMouse (MOUSEEVENTF_MOVE);
    deliver();
}

void setButton (Button button, bool isDown)
{
    sendButton (button, isDown);
    deliver();
}

void click (juce::Point<int> position, Button button, int times)
{
    moveMouse (position);

    // All at once, so that a slow window cannot stretch a double click into two single ones.
    while (--times >= 0)
        for (const auto isDown : { true, false })
            sendButton (button, isDown);

    deliver();
}

void press (Key key)
{
    constexpr WORD virtualKeys[] = { VK_RETURN, VK_ESCAPE, VK_DOWN, 'A', VK_OEM_PLUS, VK_OEM_MINUS };
    const auto withCtrl = key == Key::selectAll || key == Key::zoomIn || key == Key::zoomOut;

    if (withCtrl)
        setKey (VK_CONTROL, true);

    setKey (virtualKeys[static_cast<int> (key)], true);
    setKey (virtualKeys[static_cast<int> (key)], false);

    if (withCtrl)
        setKey (VK_CONTROL, false);
}

void typeDigits (const juce::String& digits)
{
    // A digit's key has the digit's code.
    for (const auto digit : std::wstring (digits.toWideCharPointer()))
        for (const auto isDown : { true, false })
            setKey (digit, isDown);
}

juce::Colour pixelAt (juce::Point<int> position)
{
    auto* screen = GetDC (nullptr);
    const auto colour = GetPixel (screen, position.x, position.y);
    ReleaseDC (nullptr, screen);
    return { GetRValue (colour), GetGValue (colour), GetBValue (colour) };
}

juce::String activeWindowTitle()
{
    return titleOf (GetForegroundWindow());
}

bool showsSaveDialog (const juce::String& title)
{
    const auto dialog = findSaveDialog();
    return IsWindowVisible (dialog) && titleOf (dialog) == title;
}

void enterFileName (const juce::String& name)
{
    // The dialog has a thread of its own, and is ready once it shows the name that it suggests.
    const auto findField = [] (HWND child, LPARAM result) -> BOOL
    {
        std::array<wchar_t, 64> text {};
        SendMessageW (child, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM> (text.data()));

        if (std::wstring_view (text.data()).starts_with (L"MyPatch."))
            *reinterpret_cast<HWND*> (result) = child;

        return TRUE;
    };

    const auto dialog = findSaveDialog();
    HWND field = nullptr;

    waitOrThrow (
        [&]
        {
            EnumChildWindows (dialog, findField, reinterpret_cast<LPARAM> (&field));
            return field != nullptr;
        },
        "the save dialog suggests no name");

    SendMessageW (field, WM_SETTEXT, 0, reinterpret_cast<LPARAM> (name.toWideCharPointer()));
    PostMessageW (dialog, WM_COMMAND, IDOK, 0);
}

void cancelSaveDialog()
{
    // Not by a key: the dialog has a thread of its own, so send() could not see that arrive.
    PostMessageW (findSaveDialog(), WM_COMMAND, IDCANCEL, 0);
}

juce::String presetName()
{
    return juce::String::fromUTF8 ("R\xc3\xaave \xd0\xb6");
}

} // namespace tests::desktop
