#pragma once

#include "grelmar/tiles/value/valuetile.h"

class QLabel;

/// A value tile with an inner frame that holds the signal's name, the value and the title.
class FramedTile : public ValueTile
{
    Q_OBJECT

public:
    ~FramedTile() override;

    /// Carries the background: the main window colours a tile by giving this widget a style sheet.
    QWidget* frame() const { return m_frame; }

Q_SIGNALS:
    void globalControl(FramedTile* tile);

protected:
    /// `liveCount` counts the tiles of the kind that are neither closed nor destroyed.
    FramedTile(const TileHost& host, QWidget* page, QString kind, int& liveCount);

    /// Gives the form's widgets the common look, and the tile its numbered title.
    void setUpFrame(QWidget* frame, QLabel* nameLabel, QLineEdit* titleEdit, const QString& titlePrefix);
    /// Shows the unit of the last signal that bears the tile's signal name.
    void showUnit(QLineEdit* unitEdit) const;

    const QWidget* grabArea() const override { return m_frame; }
    void onGrabbed() override;
    QLineEdit* titleEdit() const override { return m_titleEdit; }
    QColor background() const override;
    void showName(const QString& name) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void leaveCount();

    int* m_liveCount;
    const int m_number;
    QWidget* m_frame = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_titleEdit = nullptr;
};
