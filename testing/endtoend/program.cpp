#include "testing/endtoend/program.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>

#include <csignal>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace testkit {
namespace {

/// Twice the usual: a whole program under the sanitizers is slow to start and to end.
constexpr std::chrono::milliseconds kProgramPatience = 2 * kPatience;
constexpr std::chrono::milliseconds kLookingPause{20};

/// Sets up what every program inherits, also one that another program starts, and gives the place where they report.
QTcpServer* prepareForPrograms()
{
    auto* server = new QTcpServer(qApp);
    if (!server->listen(QHostAddress::LocalHost))
        throw std::runtime_error(server->errorString().toStdString());
    qputenv(remote::kPortVariable, QByteArray::number(server->serverPort()));
    qputenv("QT_PLUGIN_PATH", (buildDirectory() / "testing/plugins").c_str());
    qputenv("QT_QPA_GENERIC_PLUGINS", "remotecontrol");
    // Detached programs become this process's children, which gives it their exit codes.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    // In its private network a test is root. File permissions are to bind the programs all the same.
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
    return server;
}

template <typename Message>
bool receive(QTcpSocket& link, Message& message)
{
    while (!remote::take(link, message)) {
        if (!link.waitForReadyRead(kProgramPatience.count()))
            return false;
    }
    return true;
}

/// Pauses after each look, which costs the program some work.
bool watchFor(const std::function<bool()>& condition)
{
    return eventually(
        [&] {
            const bool holds = condition();
            if (!holds)
                std::this_thread::sleep_for(kLookingPause);
            return holds;
        },
        kProgramPatience);
}

QString describeEnd(int status)
{
    return WIFEXITED(status) ? QString("ended with code %1").arg(WEXITSTATUS(status))
                             : QString("died of signal %1").arg(WTERMSIG(status));
}

} // namespace

Program::Program(const QString& name) : Program(name, [&name] { QProcess::startDetached(path(name), {}); }) {}

Program::Program(const QString& name, const std::function<void()>& start) : m_name(name)
{
    static QTcpServer* const server = prepareForPrograms();
    installProgram(name.toStdString());
    start();
    if (server->waitForNewConnection(kProgramPatience.count()))
        m_link.reset(server->nextPendingConnection());
    if (!m_link || !receive(*m_link, m_processId))
        fail("did not start");
    m_link->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

Program::~Program()
{
    kill();
}

void Program::chooseFile(const QString& file)
{
    type("QFileDialog/fileNameEdit", file + '\r');
}

void Program::waitForText(const QString& path, const std::function<bool(const QString&)>& isWanted)
{
    QStringList texts;
    if (!watchFor([&] { return std::ranges::any_of(texts = read(path), isWanted); }))
        fail(QString("does not show the wanted text in %1, but:\n%2").arg(path, texts.join('\n')));
}

void Program::waitForText(const QString& path, const QString& pattern)
{
    waitForText(path, [wanted = QRegularExpression(pattern)](const QString& text) { return text.contains(wanted); });
}

void Program::waitUntilGone(const QString& path)
{
    if (!watchFor([&] { return read(path).isEmpty(); }))
        fail("still shows " + path);
}

void Program::waitForMessage(const QString& text)
{
    if (!watchFor([&] { return read("QMessageBox").isEmpty() && m_messages.removeOne(text); }))
        fail(QString("does not say \"%1\"").arg(text));
}

QStringList Program::takeMessages()
{
    if (m_processId)
        waitUntilGone("QMessageBox");
    return std::exchange(m_messages, {});
}

void Program::waitForCleanExit()
{
    if (!watchFor([this] { return !exchange({remote::Verb::Read, "QMessageBox"}); }))
        fail("does not end");
    if (const int status = waitForEnd(); status != 0)
        fail(describeEnd(status));
}

void Program::kill()
{
    if (const auto id = static_cast<pid_t>(std::exchange(m_processId, 0))) {
        ::kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
}

QStringList Program::ask(const remote::Request& request)
{
    std::optional<remote::Reply> reply;
    if (!watchFor([&] { return !(reply = exchange(request)) || reply->obstacle.isEmpty(); }))
        fail(QString("does not let the user work %1: %2").arg(request.path, reply->obstacle));
    if (!reply)
        fail(describeEnd(waitForEnd()) + " before " + request.path);
    return reply->texts;
}

std::optional<remote::Reply> Program::exchange(const remote::Request& request)
{
    remote::send(*m_link, request);
    if (remote::Reply reply; receive(*m_link, reply)) {
        m_messages << reply.messages;
        return reply;
    }
    if (m_link->state() == QAbstractSocket::ConnectedState)
        fail("hangs before " + request.path);
    return std::nullopt;
}

int Program::waitForEnd()
{
    int status = 0;
    if (!watchFor([&] { return waitpid(static_cast<pid_t>(m_processId), &status, WNOHANG) == m_processId; }))
        fail("hangs at its exit");
    m_processId = 0;
    return status;
}

void Program::fail(const QString& what) const
{
    throw std::runtime_error(
        QString("%1 %2\nIts messages: %3").arg(m_name, what, m_messages.join(" | ")).toStdString());
}

} // namespace testkit
