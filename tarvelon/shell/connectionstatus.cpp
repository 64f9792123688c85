#include "tarvelon/shell/connectionstatus.h"

#include <QLabel>
#include <QStatusBar>

ConnectionStatus::ConnectionStatus(QStatusBar& bar) : m_pLed(new QLabel), m_pText(new QLabel)
{
    constexpr int kTextStretch = 9;
    m_pLed->setObjectName("statusLed");
    m_pText->setObjectName("statusText");
    m_pText->setStyleSheet("color:white;");
    bar.setStyleSheet("QStatusBar::item{border:0px};");
    bar.addWidget(m_pLed);
    bar.addWidget(m_pText, kTextStretch);
    show(false, {});
}

void ConnectionStatus::show(bool connected, const QString& text)
{
    if (m_connected != connected)
        m_pLed->setPixmap(QPixmap(connected ? ":/Tarvelon/Resources/green.png" : ":/Tarvelon/Resources/red.png"));
    m_connected = connected;
    setText(text);
}

void ConnectionStatus::setText(const QString& text)
{
    m_pText->setText(text);
}
