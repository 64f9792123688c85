#include "testing/kit/outcome.h"
#include "testing/kit/sandbox.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    const testkit::Sandbox sandbox(argv);
    testing::InitGoogleMock(&argc, argv);
    return testkit::runAllTests();
}
