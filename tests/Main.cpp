#include "tests/support/Assertions.h"
#include "tools/host/PluginWindow.h"

namespace
{

/** Debug builds log their assertions, and nothing else does. */
struct FailOnAssertion final : juce::Logger
{
    FailOnAssertion() { setCurrentLogger (this); }
    ~FailOnAssertion() override { setCurrentLogger (nullptr); }

    void logMessage (const juce::String& message) override
    {
        if (! tests::assertionsAllowed)
            ADD_FAILURE() << message;
    }
};

/** The tests write and delete presets, so they run only where scripts/headless has marked the documents as theirs. */
bool documentsAreOurs()
{
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    return documents.getChildFile ("disposable-test-documents").exists();
}

} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    if (! documentsAreOurs())
    {
        std::cerr << "Run the tests through scripts/headless, which gives them a display and a documents folder.\n";
        return 2;
    }

    host::tolerateWindowSystemErrors();

    const FailOnAssertion failOnAssertion;
    const juce::ScopedJuceInitialiser_GUI framework;
    return RUN_ALL_TESTS();
}
