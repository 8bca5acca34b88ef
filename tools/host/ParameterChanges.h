/*
 * Holds parameter changes in memory behind the two VST3 interfaces through which host and plug-in
 * exchange them. The outer object keeps one queue per parameter, and each queue keeps pairs of
 * sample offset and value. A reader asks for the counts and then goes by index. The queues belong
 * to the outer object, and the pointers it hands out carry no ownership.
 */
#pragma once

#include "tools/host/Vst3.h"

#include <pluginterfaces/vst/ivstparameterchanges.h>

#include <deque>

namespace host
{

/** The changes of one parameter within a block. */
struct ValueQueue final : HostObject<vst::IParamValueQueue>
{
    explicit ValueQueue (vst::ParamID parameterID) : HostObject (vst::IParamValueQueue_iid), id (parameterID) {}

    vst::ParamID PLUGIN_API getParameterId() override { return id; }
    Steinberg::int32 PLUGIN_API getPointCount() override { return static_cast<int> (points.size()); }

    // An index outside the queue leaves offset and value untouched.
    tresult PLUGIN_API getPoint (Steinberg::int32 index, Steinberg::int32& offset, vst::ParamValue& value) override
    {
        if (! juce::isPositiveAndBelow (index, getPointCount()))
            return Steinberg::kInvalidArgument;

        std::tie (offset, value) = points[static_cast<size_t> (index)];
        return kResultOk;
    }

    // Points stay in the order of arrival, without sorting or merging, so ascending offsets are up
    // to the caller. The index returned is that of the new point.
    tresult PLUGIN_API addPoint (Steinberg::int32 offset, vst::ParamValue value, Steinberg::int32& index) override
    {
        index = getPointCount();
        points.emplace_back (offset, value);
        return kResultOk;
    }

    const vst::ParamID id;
    std::vector<std::pair<Steinberg::int32, vst::ParamValue>> points;
};

/** The parameter changes that go into a block, or come out of it. */
struct ParameterChanges final : HostObject<vst::IParameterChanges>
{
    ParameterChanges() : HostObject (vst::IParameterChanges_iid) {}

    Steinberg::int32 PLUGIN_API getParameterCount() override { return static_cast<int> (queues.size()); }

    vst::IParamValueQueue* PLUGIN_API getParameterData (Steinberg::int32 index) override
    {
        return juce::isPositiveAndBelow (index, getParameterCount()) ? &queues[static_cast<size_t> (index)] : nullptr;
    }

    vst::IParamValueQueue* PLUGIN_API addParameterData (const vst::ParamID& id, Steinberg::int32& index) override
    {
        // A search without a match ends at the queue count, which is also the index the new queue
        // gets. With queues for 5 and 9, asking for 9 gives index 1 and the existing queue, and
        // asking for 7 gives index 2 and a new one.
        index = static_cast<int> (std::ranges::find (queues, id, &ValueQueue::id) - queues.begin());
        return index < getParameterCount() ? getParameterData (index) : &queues.emplace_back (id);
    }

    void add (vst::ParamID id, int sampleOffset, double value)
    {
        Steinberg::int32 index = 0;
        addParameterData (id, index)->addPoint (sampleOffset, value, index);
    }

    // A deque, because appending to it leaves the existing queues in place, and pointers to them
    // may still be in use.
    std::deque<ValueQueue> queues;
};

} // namespace host
