#pragma once

#include <QObject>

class QNetworkReply;

/// 1 when the offered version is the newer, -1 when the own one is, else 0.
/// A component that is missing or no number counts as 0.
int compareVersion(const QString& own, const QString& offered);

/// Asks the update server for its newest version and shows the offer. Every failure is silent.
class UpdateCheck : public QObject
{
    Q_OBJECT

public:
    /// Checks at once, unless the settings say not to.
    explicit UpdateCheck(QWidget* mainWindow);

    /// The user's own check, which also tells when there is nothing newer.
    void onUpdate() { checkVersion(Manual); }

private:
    enum Occasion { Automatic, Manual };

    void checkVersion(Occasion occasion);
    void onVersionReply(QNetworkReply& reply, Occasion occasion);

    QWidget* m_mainWindow;
    bool m_checksAtStart;
};
