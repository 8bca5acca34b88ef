/*
 * Declares the one set of Corvale's settings that its other sources share.
 */
#pragma once

#include "template/editor/PluginConstants.h"

namespace corvale
{

extern const tessilant::PluginConstants constants;

} // namespace corvale
