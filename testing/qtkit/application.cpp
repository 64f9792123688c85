#include "testing/qtkit/application.h"

#include "platform/os/application.h"
#include "platform/os/program.h"

#include <QApplication>

namespace testkit {
namespace {

QtMessageHandler defaultHandler = nullptr;

void dropOffscreenComplaints(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        defaultHandler(type, context, message);
}

} // namespace

Application::Application(int& argc, char** argv) : m_sandbox(argv)
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("SUITE_PLATFORM", "offscreen").toUtf8());
    qputenv("QT_FONT_DPI", "96");
    defaultHandler = qInstallMessageHandler(dropOffscreenComplaints);
    os::setProgramDirectory(QString::fromStdString(privateDirectory()));
    os::prepareApplication();
    m_application = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() = default;

} // namespace testkit
