// A plugin that Qt loads into any program when QT_QPA_GENERIC_PLUGINS names it. It lends a test the user's hands and
// eyes, so that the programs need no test mode.

#include "testing/endtoend/plugin/controls.h"
#include "testing/endtoend/protocol.h"
#include "testing/qtkit/qtkit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGenericPlugin>
#include <QHostAddress>
#include <QMessageBox>
#include <QTcpSocket>
#include <QTest>

namespace remote {
namespace {

using Deed = std::function<void()>;

void openFirstRow(QAbstractItemView& view)
{
    const QPoint cell = view.visualRect(view.model()->index(0, 0)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cell);
}

/// Empty when the request does not suit this control.
Deed deedFor(const Request& request, QObject* control)
{
    if (auto* action = qobject_cast<QAction*>(control))
        return request.verb == Verb::Choose ? [action] { action->trigger(); } : Deed();

    auto* widget = static_cast<QWidget*>(control);
    auto* box = qobject_cast<QComboBox*>(control);
    auto* view = qobject_cast<QAbstractItemView*>(control);
    if (request.verb == Verb::Reach)
        return [] {};
    if (request.verb == Verb::Click)
        return [widget] { testkit::click(*widget); };
    if (request.verb == Verb::Type)
        return [widget, request] { testkit::type(*widget, request.text); };
    if (request.verb == Verb::Select && box && box->findText(request.text) >= 0)
        return [box, request] { box->setCurrentText(request.text); };
    if (request.verb == Verb::OpenFirstRow && view && view->model()->rowCount() > 0)
        return [view] { openFirstRow(*view); };
    if (request.verb == Verb::Close && widget->isWindow())
        return [widget] { widget->close(); };
    return {};
}

/// Fills the reply, and gives what is to be done once that has been sent.
Deed consider(const Request& request, Reply& reply)
{
    // A box that leaves no choice is acknowledged whenever the test looks.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->buttons().size() == 1) {
        reply = {.obstacle = "message boxes keep coming", .messages = {box->text()}};
        return [box] { box->buttons().first()->click(); };
    }

    const QObjectList controls = findControls(request.path);
    if (request.verb == Verb::Read) {
        for (const QObject* control : controls)
            reply.texts << textsOf(*control);
        return {};
    }
    reply.obstacle = "there is no such control";
    for (QObject* control : controls) {
        if (const Deed deed = deedFor(request, control)) {
            reply.obstacle = obstacleTo(*control);
            if (reply.obstacle.isEmpty())
                return deed;
        }
    }
    return {};
}

class Link : public QTcpSocket
{
public:
    Link()
    {
        // Queued, because a deed can open a dialog, and a socket says nothing new while its signal is being handled.
        connect(this, &QIODevice::readyRead, this, &Link::answer, Qt::QueuedConnection);
        connect(this, &QAbstractSocket::connected, this, [this] {
            setSocketOption(LowDelayOption, 1);
            send(*this, QCoreApplication::applicationPid());
        });
        // The program must not outlive a test that has crashed.
        connect(this, &QAbstractSocket::errorOccurred, this, [] { std::_Exit(EXIT_FAILURE); });
        connectToHost(QHostAddress::LocalHost, static_cast<quint16>(qEnvironmentVariableIntValue(kPortVariable)));
    }

private:
    void answer()
    {
        Request request;
        if (!take(*this, request))
            return;
        Reply reply;
        const Deed deed = consider(request, reply);
        send(*this, reply);
        if (deed)
            deed();
    }
};

} // namespace

class Plugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "remotecontrol.json")

public:
    QObject* create(const QString&, const QString&) override { return new Link; }
};

} // namespace remote

#include "remotecontrol.moc"
