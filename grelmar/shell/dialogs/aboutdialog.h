#pragma once

#include <QDialog>

// The analyser has an about box of the same name, and a benchmark links both programs.
namespace grelmar {

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace grelmar
