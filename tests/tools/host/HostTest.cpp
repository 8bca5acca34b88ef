/*
 * Provokes two failures of the host::Module constructor, a bundle without a binary and a binary
 * that is no library, and checks the messages of the exceptions.
 */
#include "tests/support/Assertions.h"
#include "tools/host/Module.h"

namespace tests
{
namespace
{

juce::String errorOnLoading (const juce::File& bundle)
{
    try
    {
        const host::Module module (bundle);
        return {};
    }
    catch (const std::runtime_error& error)
    {
        return error.what();
    }
}

TEST (Host, SaysWhyAModuleDoesNotLoad)
{
    const juce::TemporaryFile folder;
    const auto bundle = folder.getFile().getChildFile ("Broken.vst3");
    const auto binary = host::Module::binaryIn (bundle);

    EXPECT_EQ (errorOnLoading (bundle), "there is no module at " + binary.getFullPathName());

    ASSERT_TRUE (binary.create() && binary.replaceWithText ("not a library"));
    // Only the start is compared, which leaves open what the message says after the path.
    EXPECT_TRUE (errorOnLoading (bundle).startsWith ("cannot load " + binary.getFullPathName()));
}

} // namespace
} // namespace tests
