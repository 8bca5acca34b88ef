#include "tests/support/Desktop.h"
#include "tests/support/Messages.h"

#include <windows.h>

namespace tests::desktop
{
namespace
{

void send (INPUT input)
{
    SendInput (1, &input, sizeof (input));

    // Input waits behind posted messages, so the loop runs until it has nothing left.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    std::ignore = waitUntil ([] { return HIWORD (GetQueueStatus (QS_KEY | QS_MOUSE)) == 0; });
}

void sendMouse (DWORD flags)
{
    INPUT input {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    send (input);
}

void setKey (WORD virtualKey, bool isDown)
{
    INPUT input {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD> (MapVirtualKeyW (virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = isDown ? 0 : KEYEVENTF_KEYUP;
    send (input);
}

} // namespace

void moveMouse (juce::Point<int> position)
{
    SetCursorPos (position.x, position.y);
    sendMouse (MOUSEEVENTF_MOVE);
}

void setButton (Button button, bool isDown)
{
    if (button == Button::left)
        sendMouse (isDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
    else
        sendMouse (isDown ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP);
}

void click (juce::Point<int> position, Button button, int times)
{
    moveMouse (position);

    while (--times >= 0)
        for (const auto isDown : { true, false })
            setButton (button, isDown);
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
    std::array<wchar_t, 256> title {};
    InternalGetWindowText (GetForegroundWindow(), title.data(), static_cast<int> (title.size()));
    return title.data();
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

    const auto dialog = GetForegroundWindow();
    HWND field = nullptr;

    std::ignore = waitUntil (
        [&]
        {
            EnumChildWindows (dialog, findField, reinterpret_cast<LPARAM> (&field));
            return field != nullptr;
        });

    SendMessageW (field, WM_SETTEXT, 0, reinterpret_cast<LPARAM> (name.toWideCharPointer()));
    PostMessageW (dialog, WM_COMMAND, IDOK, 0);
}

juce::String presetName()
{
    return juce::String::fromUTF8 ("R\xc3\xaave \xd0\xb6");
}

} // namespace tests::desktop
