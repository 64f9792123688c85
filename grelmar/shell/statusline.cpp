#include "grelmar/shell/statusline.h"

#include "ui_statusline.h"

#include <QIcon>

namespace {

constexpr int kLedSize = 16;

} // namespace

StatusLine::StatusLine(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::StatusLine>())
{
    ui->setupUi(this);
    // A long path is cut off; it must not widen the window.
    setMinimumWidth(1);
    refresh();
}

StatusLine::~StatusLine() = default;

void StatusLine::RT_TcpConnect(bool connected)
{
    if (std::exchange(m_tcpConnected, connected) != connected)
        refresh();
}

void StatusLine::RT_ChangePort(const QString& port)
{
    ui->portValueLabel->setText(port);
}

void StatusLine::setProjectFileName(const QString& fileName)
{
    m_projectFileName = fileName;
    refresh();
}

void StatusLine::setDbcPath(const QString& path)
{
    m_dbcPath = path;
    refresh();
}

void StatusLine::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        refresh();
    }
    QWidget::changeEvent(event);
}

void StatusLine::refresh()
{
    ui->linkLed->setPixmap(
        QIcon(m_tcpConnected ? ":/Grelmar/img/green.png" : ":/Grelmar/img/red.png").pixmap(kLedSize));
    ui->linkTextLabel->setText(m_tcpConnected ? tr("connected") : tr("Not connected"));
    ui->projectNameLabel->setText(m_projectFileName.isEmpty() ? QString()
                                                              : tr("Project name") + ':' + m_projectFileName);
    ui->dbcStatusLabel->setText(m_dbcPath.isEmpty() ? tr("Not loaded DBC") : tr("The Current DBC file:") + m_dbcPath);
}
