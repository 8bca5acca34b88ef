/*
 * A growable byte buffer behind the SDK's stream interface, with one position that reading,
 * writing and seeking share. Reading advances it, and writing moves it to the end. To read back
 * what was just written, seek to the start first, or build a new stream from the bytes.
 */
#pragma once

#include "tools/host/Vst3.h"

#include <pluginterfaces/base/ibstream.h>

namespace host
{

/** The bytes that a plug-in's state is written to or read from. Writing always appends. */
struct StateStream final : HostObject<Steinberg::IBStream>
{
    explicit StateStream (juce::MemoryBlock content = {})
        : HostObject (Steinberg::IBStream_iid),
          bytes (std::move (content))
    {
    }

    tresult PLUGIN_API read (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numRead) override
    {
        // Reads stop at the end: with 10 bytes and position 8, a request for 4 yields 2. At the
        // very end the count is 0 and the result is still kResultOk.
        const auto count = static_cast<int> (std::min<Steinberg::int64> (numBytes, size() - position));
        std::copy_n (bytes.begin() + position, count, static_cast<char*> (buffer));
        position += count;
        return report (numRead, count);
    }

    tresult PLUGIN_API write (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numWritten) override
    {
        bytes.append (buffer, static_cast<size_t> (numBytes));
        position = size();
        return report (numWritten, numBytes);
    }

    tresult PLUGIN_API seek (Steinberg::int64 offset, Steinberg::int32 mode, Steinberg::int64* result) override
    {
        const auto origin = mode == kIBSeekSet ? 0 : (mode == kIBSeekCur ? position : size());
        // Clamping keeps the position within the content, so the remainder that read computes is
        // never negative. With 10 bytes, -4 from the end gives 6, and +5 from the end stays at 10.
        position = std::clamp<Steinberg::int64> (origin + offset, 0, size());
        return tell (result);
    }

    tresult PLUGIN_API tell (Steinberg::int64* result) override { return report (result, position); }

    juce::MemoryBlock bytes;

private:
    // Callers may pass null for a count or position they don't need.
    template <typename Number>
    static tresult report (Number* destination, Number value)
    {
        if (destination != nullptr)
            *destination = value;

        return kResultOk;
    }

    Steinberg::int64 size() const { return static_cast<Steinberg::int64> (bytes.getSize()); }

    Steinberg::int64 position = 0;
};

} // namespace host
