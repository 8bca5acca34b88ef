/*
 * Declares the one set of Lumvane's settings that its other sources share.
 */
#pragma once

#include "template/editor/PluginConstants.h"

namespace lumvane
{

extern const tessilant::PluginConstants constants;

} // namespace lumvane
