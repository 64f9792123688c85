#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TaskDataWidget;
}

/// The data cell of a send list's row: a line of hexadecimal bytes and a button that opens the byte editor.
class TaskDataWidget : public QWidget
{
    Q_OBJECT

public:
    enum class Mode {
        ReadOnly, ///< The analyser's cell. Its digits are paired from the end of the line, as the senders do.
        Editable  ///< The offline tool's cell. Each group of digits is read alone: "11 22 3" is 11 22 03.
    };

    explicit TaskDataWidget(int row, QWidget* parent = nullptr, Mode mode = Mode::ReadOnly);
    ~TaskDataWidget() override;

    QString text() const;
    QString dataText() const { return text(); }
    /// Shows the text as it stands.
    void setText(const QString& text);
    /// Shows the text's digits in pairs, each followed by a blank.
    void setDataText(const QString& text);
    /// What the line stands for in this cell's mode.
    QByteArray bytes() const;
    /// Cuts the line to that many bytes or pads it with zeros.
    void setDataLength(int length);

public Q_SLOTS:
    void onPushButtonDataEdite();
    void slot_getID(const QString& idText);
    void slot_sendTextLength();
    /// Keeps only the first bytes of the line.
    void slot_clearText(int byteCount);

Q_SIGNALS:
    /// Asks for the row's identifier before the editor opens; the list answers through slot_getID().
    void getID(int row);
    /// The line has changed and now holds that many characters besides white space.
    void singl_length(int characters, int row);

private:
    std::unique_ptr<Ui::TaskDataWidget> m_ui;
    Mode m_mode;
    int m_row;
    QString m_idText;
};
