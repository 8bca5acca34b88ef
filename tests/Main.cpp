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
juce::File markInDocuments()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
        .getChildFile ("disposable-test-documents");
}

/** Lists the tests in that mark as they start, so that scripts/headless can name one that never ends. */
struct ListStartedTests final : testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo& test) override
    {
        mark.appendText (juce::String (test.test_suite_name()) + "." + test.name() + "\n", false, false, "\n");
    }

    const juce::File mark = markInDocuments();
};

} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    if (! markInDocuments().exists())
    {
        std::cerr << "Run the tests through scripts/headless, which gives them a display and a documents folder.\n";
        return 2;
    }

    testing::UnitTest::GetInstance()->listeners().Append (new ListStartedTests());
    host::tolerateWindowSystemErrors();

    const FailOnAssertion failOnAssertion;
    const juce::ScopedJuceInitialiser_GUI framework;
    return RUN_ALL_TESTS();
}
