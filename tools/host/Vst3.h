#pragma once

#include <juce_core/juce_core.h>

#include <pluginterfaces/base/funknown.h>
#include <pluginterfaces/vst/vsttypes.h>

#include <stdexcept>

/** Small helpers for talking to a module through the SDK's interfaces, which need none of its compiled code. */
namespace host
{

namespace vst = Steinberg::Vst;
using Steinberg::IPtr;
using Steinberg::kResultOk;
using Steinberg::tresult;

inline void require (bool condition, const juce::String& failure)
{
    if (! condition)
        throw std::runtime_error (failure.toStdString());
}

template <typename Interface>
IPtr<Interface> query (Steinberg::FUnknown& object, const Steinberg::TUID id)
{
    void* result = nullptr;
    require (object.queryInterface (id, &result) == kResultOk, "the plug-in lacks an interface that the host needs");
    return Steinberg::owned (static_cast<Interface*> (result));
}

inline juce::String toString (const vst::TChar* text)
{
    return juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (text));
}

inline void fromString (const juce::String& text, vst::String128 result)
{
    text.copyToUTF16 (reinterpret_cast<juce::CharPointer_UTF16::CharType*> (result), sizeof (vst::String128));
}

/** Implements an interface for an object that the host owns and keeps alive, so references need no counting. */
template <typename Interface>
class HostObject : public Interface
{
public:
    explicit HostObject (const Steinberg::TUID id) : interfaceID (id) {}
    virtual ~HostObject() = default;

    tresult PLUGIN_API queryInterface (const Steinberg::TUID id, void** object) override
    {
        using Steinberg::FUnknownPrivate::iidEqual;

        const auto known = iidEqual (id, interfaceID) || iidEqual (id, Steinberg::FUnknown_iid);
        *object = known ? static_cast<Interface*> (this) : nullptr;
        return known ? kResultOk : Steinberg::kNoInterface;
    }

    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    const char* interfaceID;
};

} // namespace host
