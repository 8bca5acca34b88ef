#pragma once

#include "template/processor/PluginProcessor.h"

namespace tessilant
{

/** A file that is compiled into the module. */
struct EmbeddedFile
{
    const char* data;
    int numBytes;
};

/** A rectangle on a panel, in the units of its design size. */
struct DesignRect
{
    float x, y, width, height;
};

struct WindowConstants
{
    float panelAspectRatio;
    int minimumWidth, minimumHeight, maximumWidth, maximumHeight;
};

struct PanelConstants
{
    float panelDesignWidth, panelDesignHeight;
    EmbeddedFile background;
};

struct PresetConstants
{
    const char* productFolder;
    const char* extension;
    const char* saveDialogTitle;
    EmbeddedFile factoryArchive;
};

/** Every value that the template takes from a plug-in. */
struct PluginConstants
{
    ProcessorConstants processor;
    WindowConstants window;
    PanelConstants panel;
    PresetConstants presets;
};

} // namespace tessilant
