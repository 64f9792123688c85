#pragma once

#include "platform/fanwick/fancydialog.h"

#include <QVector>

#include <array>
#include <memory>

class QLineEdit;
class QValidator;

namespace Ui {
class DataDetailsWdiget;
}

/// The byte editor: a frame's data as a grid of hexadecimal, decimal or binary cells and as a line of Latin-1 text.
/// Run it with exec() and read getData() when it was accepted.
/// Its title bar is its own: window managers that keep their minimise and maximise buttons on every window
/// would add them to a dialog that has only a close button.
class DataDetailsWdiget : public FancyDialog
{
    Q_OBJECT

public:
    /// Only EditMode offers the fill tool and the OK button.
    enum Mode { ViewMode = 0, EditMode = 1 };
    /// The two programs word and size the dialog differently.
    enum class Variant { Analyser, OfflineTool };

    /// Shows `length` cells, with zeros where `data` is shorter.
    DataDetailsWdiget(int length, const QString& idText, const QByteArray& data, int mode, QWidget* parent = nullptr,
                      Variant variant = Variant::Analyser);
    ~DataDetailsWdiget() override;

    /// One byte for each cell; an empty cell is 0.
    QByteArray getData() const;

public Q_SLOTS:
    void onCurrentIndexChanged(int nIndex);
    void onPushButtonFill();
    void onTextChanged(const QString& strText);
    void onCellTextChanged();

private:
    enum Radix { Hexadecimal, Decimal, Binary, RadixCount };
    enum class Letters { Upper, Lower };

    void applyVariant(Variant variant);
    void buildGrid(int length);
    void applyRadix();
    void showInCells(const QByteArray& bytes, Letters letters);
    void showInTextLine(const QByteArray& bytes);

    std::unique_ptr<Ui::DataDetailsWdiget> m_ui;
    std::array<QValidator*, RadixCount> m_validators{};
    QVector<QLineEdit*> m_cells;
    Radix m_radix = Hexadecimal;
};
