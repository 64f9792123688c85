#pragma once

#include <QMainWindow>

#include <map>
#include <memory>

namespace Ui {
class GraphSignalClass;
}

/// The window that lists the curves of a chart tile, each with a button that deletes it.
class GraphSignal : public QMainWindow
{
    Q_OBJECT

public:
    explicit GraphSignal(QWidget* parent = nullptr);
    ~GraphSignal() override;

    /// A slot that has no row yet gets one at the bottom.
    void fillRow(int slot, const QColor& colour, const QString& name);
    void DI_Deletepage(int index);

Q_SIGNALS:
    void SI_Deleteindex(int index);

private:
    class SignalRow;

    std::unique_ptr<Ui::GraphSignalClass> ui;
    std::map<int, SignalRow*> m_rows;
};
