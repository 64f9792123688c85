#include "tarvelon/shell/update/autoupdate.h"

#include "common/configfile.h"
#include "common/files.h"
#include "platform/os/program.h"
#include "tarvelon/shell/update/signature.h"
#include "tarvelon/shell/update/updatesettings.h"
#include "ui_autoupdate.h"

#include <QJsonArray>
#include <QNetworkReply>
#include <QTemporaryDir>

AutoUpdate::AutoUpdate(QWidget* mainWindow, const QJsonObject& document)
    : QDialog(mainWindow), ui(std::make_unique<Ui::AutoUpdate>()), m_document(document)
{
    ui->setupUi(this);
    ui->progress->hide();
    // From https this follows redirects to https only.
    m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    connect(ui->pushButton, &QPushButton::clicked, this, &AutoUpdate::onButtonUpdate);
    connect(ui->checkBox, &QCheckBox::clicked, this, &AutoUpdate::oncheckBox);
}

AutoUpdate::~AutoUpdate() = default;

void AutoUpdate::showOffer(const QString& own)
{
    ui->label->setText(tr("CurrentVersion:") + own);
    ui->label_2->setText(tr("UpdateVersion:") + m_document.value("version").toString());
    ui->plainTextEdit->appendPlainText(tr("UpdateContent"));
    int number = 0;
    const QJsonArray notes = m_document.value("Content").toArray();
    for (const QJsonValue& note : notes) {
        if (note.isString())
            ui->plainTextEdit->appendPlainText(QString::number(++number) + '.' + note.toString());
    }
}

void AutoUpdate::showLatest(const QString& own)
{
    ui->label_2->hide();
    ui->pushButton->hide();
    ui->label->setText(tr("CurrentVersion:") + own);
    ui->plainTextEdit->appendPlainText(tr("Currently using the latest version."));
}

void AutoUpdate::setCheckBox(bool checked)
{
    ui->checkBox->setChecked(checked);
}

void AutoUpdate::reject()
{
    if (m_download)
        m_download->abort();
    QDialog::reject();
}

void AutoUpdate::oncheckBox(bool checked)
{
    ConfigFile().setValue(updatekey::kAutomatic, checked ? 1 : 0);
}

void AutoUpdate::onButtonUpdate()
{
    const QString link = m_document.value("Link").toString();
    if (QUrl(link).scheme() != "https")
        return;
    download(link, [this, link](const QByteArray& installer) {
        download(link + ".sig",
                 [this, installer](const QByteArray& signature) { onDownloadFinished(installer, signature); });
    });
    connect(m_download, &QNetworkReply::downloadProgress, this, &AutoUpdate::onDownloadProgress);
}

void AutoUpdate::download(const QString& link, const std::function<void(const QByteArray&)>& onSuccess)
{
    ui->pushButton->setEnabled(false);
    QNetworkReply* reply = m_download = m_network.get(QNetworkRequest(QUrl(link)));
    connect(reply, &QNetworkReply::finished, this, [this, reply, onSuccess] {
        m_download = nullptr;
        reply->deleteLater();
        ui->pushButton->setEnabled(true);
        if (reply->error() == QNetworkReply::NoError)
            onSuccess(reply->readAll());
    });
}

void AutoUpdate::onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    ui->progress->show();
    if (bytesTotal > 0 && bytesTotal <= std::numeric_limits<int>::max()) {
        ui->progress->setMaximum(static_cast<int>(bytesTotal));
        ui->progress->setValue(static_cast<int>(bytesReceived));
    }
}

void AutoUpdate::onDownloadFinished(const QByteArray& installer, const QByteArray& signature)
{
    if (!isSignedBy(installer, signature, QByteArray::fromHex(ConfigFile().value(updatekey::kPublicKey).toByteArray())))
        return;

    // New and closed to other users, so that nobody can swap the file before it starts.
    QTemporaryDir directory;
    const QString path = directory.filePath("update.exe");
    if (directory.isValid() && files::save(path, installer) &&
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) && handOverTo(path)) {
        directory.setAutoRemove(false);
        accept();
        QCoreApplication::quit();
    }
}

bool AutoUpdate::handOverTo(const QString& installerPath)
{
    // This dialog does not count as a window, and the analyser must be able to go on when the start fails.
    const bool quitsOnClose = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const bool started = parentWidget()->close() && os::startProgram(installerPath);
    QGuiApplication::setQuitOnLastWindowClosed(quitsOnClose);
    if (!started)
        parentWidget()->show();
    return started;
}
