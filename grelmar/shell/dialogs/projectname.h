#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class ProjectNameClass;
}

/// Asks for the name of a new project.
class ProjectName : public QDialog
{
    Q_OBJECT

public:
    explicit ProjectName(QWidget* parent = nullptr);
    ~ProjectName() override;

Q_SIGNALS:
    void SendName(const QString& name);

private:
    void B_clicked();

    std::unique_ptr<Ui::ProjectNameClass> ui;
};
