#pragma once

#include <QDialog>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPointer>

#include <functional>
#include <memory>

namespace Ui {
class AutoUpdate;
}

/// Shows the update server's version document, and downloads, verifies and starts the installer that it names.
class AutoUpdate : public QDialog
{
    Q_OBJECT

public:
    /// The main window is closed before the installer starts; when it refuses, nothing starts.
    AutoUpdate(QWidget* mainWindow, const QJsonObject& document);
    ~AutoUpdate() override;

    void showOffer(const QString& own);
    void showLatest(const QString& own);
    void setCheckBox(bool checked);

    /// Closing in any way ends a running download.
    void reject() override;

private:
    void onButtonUpdate();
    void onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void onDownloadFinished(const QByteArray& installer, const QByteArray& signature);
    void oncheckBox(bool checked);

    void download(const QString& link, const std::function<void(const QByteArray&)>& onSuccess);
    bool handOverTo(const QString& installerPath);

    std::unique_ptr<Ui::AutoUpdate> ui;
    QJsonObject m_document;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_download;
};
