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

void sendKey (WORD virtualKey, WORD scan, DWORD flags)
{
    INPUT input {};
    input.type = INPUT_KEYBOARD;
    input.ki = { virtualKey, scan, flags, 0, 0 };
    send (input);
}

void setKey (WORD virtualKey, bool isDown)
{
    sendKey (virtualKey, static_cast<WORD> (MapVirtualKeyW (virtualKey, MAPVK_VK_TO_VSC)),
             isDown ? 0 : KEYEVENTF_KEYUP);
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
    constexpr WORD virtualKeys[] = { VK_RETURN, VK_ESCAPE, 'A', VK_OEM_PLUS, VK_OEM_MINUS };
    const auto withCtrl = key != Key::enter && key != Key::escape;

    if (withCtrl)
        setKey (VK_CONTROL, true);

    setKey (virtualKeys[static_cast<int> (key)], true);
    setKey (virtualKeys[static_cast<int> (key)], false);

    if (withCtrl)
        setKey (VK_CONTROL, false);
}

void type (const juce::String& text)
{
    for (const auto character : std::wstring (text.toWideCharPointer()))
    {
        // A plug-in's window sees only real keys, and a digit's key has the digit's code.
        const auto isDigit = character >= L'0' && character <= L'9';

        for (const auto isDown : { true, false })
        {
            if (isDigit)
                setKey (character, isDown);
            else
                sendKey (0, character, KEYEVENTF_UNICODE | (isDown ? 0 : KEYEVENTF_KEYUP));
        }
    }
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

void selectFileName()
{
    // Wine's dialog opens with the focus elsewhere.
    HWND field = nullptr;

    const auto visit = [] (HWND child, LPARAM result) -> BOOL
    {
        std::array<wchar_t, 16> className {};
        GetClassNameW (child, className.data(), static_cast<int> (className.size()));

        if (className.data() == std::wstring (L"Edit") && IsWindowVisible (child))
            *reinterpret_cast<HWND*> (result) = child;

        return TRUE;
    };

    std::ignore = waitUntil (
        [&]
        {
            EnumChildWindows (GetForegroundWindow(), visit, reinterpret_cast<LPARAM> (&field));
            return field != nullptr;
        });

    RECT bounds {};
    GetWindowRect (field, &bounds);
    click ({ bounds.right - 10, bounds.top + 5 });

    GUITHREADINFO dialog {};
    dialog.cbSize = sizeof (dialog);
    const auto thread = GetWindowThreadProcessId (field, nullptr);
    std::ignore = waitUntil (
        [&]
        { return GetGUIThreadInfo (thread, &dialog) && dialog.hwndFocus == field && dialog.hwndCapture == nullptr; });
    SendMessageW (field, EM_SETSEL, 0, -1);
}

juce::String presetName()
{
    return juce::String::fromUTF8 ("R\xc3\xaave \xd0\xb6");
}

} // namespace tests::desktop
