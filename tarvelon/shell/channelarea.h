#pragma once

#include <QMdiArea>

/// The multiple-document area, with frames that the user cannot close and that tile in the order of their channels.
class ChannelArea : public QMdiArea
{
public:
    ChannelArea();

    QMdiSubWindow* addChannel(QWidget* window);
    /// Uses no more columns than fit. The frames then follow the area's size until the user resizes one.
    void tile();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize m_tileSize;
};
