#pragma once

#include "tarvelon/core/frame.h"

#include <QMenu>

class DisplayBuffer;

/// The context menu of a row of the frame table. Its entries act on the frame that the row showed when the menu
/// opened, whatever has arrived since.
class RowMenu : public QMenu
{
    Q_OBJECT

public:
    RowMenu(const DisplayBuffer& display, QWidget* parent);

    void popupFor(const Ovix_CANFD_Data& frame, const QPoint& position);

Q_SIGNALS:
    void moveToSend(const Ovix_CANFD_Data& frame);
    void moveToList(const Ovix_CANFD_Data& frame);
    void findRequested();
    void copyRequested();
    void namesChanged();

private:
    void onShowDataDetail();
    void onNamewithColor();
    void onDisplayHistoricalData();

    const DisplayBuffer& m_display;
    Ovix_CANFD_Data m_frame;
};
