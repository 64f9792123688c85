#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class StatusLine;
}

/// The contents of the status bar: link state, address, project and database.
class StatusLine : public QWidget
{
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);
    ~StatusLine() override;

    void RT_TcpConnect(bool connected);
    void RT_ChangePort(const QString& port);
    void setProjectFileName(const QString& fileName);
    void setDbcPath(const QString& path);

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    std::unique_ptr<Ui::StatusLine> ui;
    bool m_tcpConnected = false;
    QString m_projectFileName;
    QString m_dbcPath;
};
