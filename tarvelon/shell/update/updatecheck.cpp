#include "tarvelon/shell/update/updatecheck.h"

#include "common/configfile.h"
#include "platform/os/program.h"
#include "tarvelon/shell/dialogwait.h"
#include "tarvelon/shell/update/autoupdate.h"
#include "tarvelon/shell/update/updatesettings.h"
#include "widgets/popups.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslSocket>

int compareVersion(const QString& own, const QString& offered)
{
    const QStringList ownParts = own.split('.');
    const QStringList offeredParts = offered.split('.');
    for (int i = 0; i < std::max(ownParts.size(), offeredParts.size()); ++i) {
        const int ownPart = ownParts.value(i).toInt();
        const int offeredPart = offeredParts.value(i).toInt();
        if (ownPart != offeredPart)
            return ownPart < offeredPart ? 1 : -1;
    }
    return 0;
}

UpdateCheck::UpdateCheck(QWidget* mainWindow)
    : QObject(mainWindow), m_mainWindow(mainWindow),
      m_checksAtStart(static_cast<uint8_t>(ConfigFile().value(updatekey::kAutomatic, 1).toInt()) != 0)
{
    if (m_checksAtStart)
        checkVersion(Automatic);
}

void UpdateCheck::checkVersion(Occasion occasion)
{
    const QString host = ConfigFile().value(updatekey::kHost).toString();
    if (host.isEmpty() || !QSslSocket::supportsSsl())
        return;
    auto* network = new QNetworkAccessManager(this);
    connect(network, &QNetworkAccessManager::finished, this, [this, network, occasion](QNetworkReply* reply) {
        // Taking the offer closes the main window, which must not happen under another dialog.
        afterDialogs(reply, [this, network, reply, occasion] {
            onVersionReply(*reply, occasion);
            network->deleteLater();
        });
    });
    network->get(QNetworkRequest(QUrl("https://" + host + "/SoftwareVersion/version_canfd.json")));
}

void UpdateCheck::onVersionReply(QNetworkReply& reply, Occasion occasion)
{
    if (reply.error() != QNetworkReply::NoError)
        return;
    qDebug("Server is online.");
    const QJsonObject document = QJsonDocument::fromJson(reply.readAll()).object();
    if (document["json_version"] != "v1.0" || !document.contains("version"))
        return;
    const QString own = os::programVersion();
    const bool isNewer = compareVersion(own, document["version"].toString()) > 0;
    if (!isNewer && occasion == Automatic)
        return;

    auto* dialog = new AutoUpdate(m_mainWindow, document);
    if (isNewer)
        dialog->showOffer(own);
    else
        dialog->showLatest(own);
    dialog->setCheckBox(m_checksAtStart);
    showModal(dialog);
}
