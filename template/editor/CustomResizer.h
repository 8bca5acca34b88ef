#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tessilant
{

/** The grip in the window's bottom right corner. */
class CustomResizer final : public juce::ResizableCornerComponent
{
public:
    using juce::ResizableCornerComponent::ResizableCornerComponent;

    void paint (juce::Graphics&) override;
};

} // namespace tessilant
