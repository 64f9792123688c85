#pragma once

#include <QString>

#include <optional>

class QLabel;
class QStatusBar;

/// The LED and the connection text at the left of the status bar.
class ConnectionStatus
{
public:
    /// The labels belong to the bar.
    explicit ConnectionStatus(QStatusBar& bar);

    void show(bool connected, const QString& text);
    void setText(const QString& text);

private:
    QLabel* m_pLed;
    QLabel* m_pText;
    std::optional<bool> m_connected;
};
