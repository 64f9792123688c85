#include "platform/os/language.h"
#include "testing/kit/outcome.h"
#include "testing/qtkit/application.h"

#include <QCoreApplication>
#include <QEvent>

#include <gmock/gmock.h>

namespace {

/// CTest gives each case its own process; this keeps them apart when the binary is run by hand.
class CleanUpAfterEachTest : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        os::setLanguage(os::Language::English);
        testkit::Sandbox::reset();
    }
};

} // namespace

int main(int argc, char** argv)
{
    const testkit::Application application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CleanUpAfterEachTest);
    return testkit::runAllTests();
}
