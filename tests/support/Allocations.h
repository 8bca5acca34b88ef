#pragma once

#include <functional>

namespace tests
{

/** How often the calling thread allocates during the action. */
int countAllocations (const std::function<void()>& action);

} // namespace tests
