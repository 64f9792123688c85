#pragma once

#include "testing/kit/sandbox.h"

#include <memory>

class QApplication;

namespace testkit {

/// The sandbox and an offscreen application, set up as the programs set up theirs.
/// SUITE_PLATFORM=xcb shows the windows instead.
class Application
{
public:
    Application(int& argc, char** argv);
    ~Application();

private:
    Sandbox m_sandbox;
    std::unique_ptr<QApplication> m_application;
};

} // namespace testkit
