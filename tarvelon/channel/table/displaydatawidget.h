#pragma once

#include <QWidget>

/// The data cell of a classified row. It draws the bytes it was given last, and in red those that differ from the
/// first bytes it was given since clear().
class DisplayDataWidget : public QWidget
{
    Q_OBJECT

public:
    /// `format` points to a DataFormat, which is read at every paint.
    explicit DisplayDataWidget(const int* format, QWidget* parent = nullptr);

    void setData(const QByteArray& data);
    void clear();
    QByteArray data() const { return currentData; }
    bool isChanged(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const int* m_format;
    QByteArray firstData;
    QByteArray currentData;
};
