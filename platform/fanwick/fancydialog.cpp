#include "platform/fanwick/fancydialog.h"

#include "platform/fanwick/fancybar.h"
#include "platform/fanwick/windowborder.h"

#include <QVBoxLayout>

FancyDialog::FancyDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_pBar(new FancyBar(this, FancyBar::CloseOnly)), m_pCenter(new QWidget(this)),
      m_pBorder(new fanwick::WindowBorder(this))
{
    setWindowFlags(windowFlags());
    m_pCenter->setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pBar);
    layout->addWidget(m_pCenter, 1);
}

void FancyDialog::setWindowFlags(Qt::WindowFlags flags)
{
    QDialog::setWindowFlags((flags | Qt::FramelessWindowHint) & ~Qt::BypassWindowManagerHint);
}

void FancyDialog::setSkinFile(const QString& file)
{
    m_pBorder->setSkinFile(file);
}

void FancyDialog::setFixedSize(const QSize& size)
{
    QDialog::setFixedSize(clientToWindow(size));
}

QSize FancyDialog::clientToWindow(const QSize& client) const
{
    return client.grownBy(contentsMargins()) + QSize(0, m_pBar->height());
}

void FancyDialog::setVisible(bool visible)
{
    if (visible)
        m_pBorder->placeBeforeShowing();
    QDialog::setVisible(visible);
}
