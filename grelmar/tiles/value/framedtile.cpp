#include "grelmar/tiles/value/framedtile.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {
constexpr int kUnitPadding = 10;
constexpr int kMaxUnitWidth = 70;
} // namespace

FramedTile::FramedTile(const TileHost& host, QWidget* page, QString kind, int& liveCount)
    : ValueTile(host, page, std::move(kind)), m_liveCount(&liveCount), m_number(liveCount++)
{
}

FramedTile::~FramedTile()
{
    leaveCount();
}

void FramedTile::setUpFrame(QWidget* frame, QLabel* nameLabel, QLineEdit* titleEdit, const QString& titlePrefix)
{
    m_frame = frame;
    m_frame->setStyleSheet(
        "QWidget#myWidget { background-color:rgb(226,227,231); border: 1px solid rgb(211,212,216); }");
    m_nameLabel = nameLabel;
    m_nameLabel->setStyleSheet("background-color: transparent;");
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_titleEdit = titleEdit;
    m_titleEdit->setStyleSheet("QLineEdit { padding: 0px; border: none; background-color: transparent; }");
    m_titleEdit->setText(titlePrefix + QString::number(m_number));
}

void FramedTile::showUnit(QLineEdit* unitEdit) const
{
    const QList<Scale> found = scales();
    if (found.isEmpty())
        return;
    const QString& unit = found.last().unit;
    unitEdit->setText(unit);
    unitEdit->setCursorPosition(0);
    // The field's share of the row holds two letters.
    unitEdit->setMinimumWidth(std::min(unitEdit->fontMetrics().horizontalAdvance(unit) + kUnitPadding, kMaxUnitWidth));
}

void FramedTile::onGrabbed()
{
    Q_EMIT globalControl(this);
}

QColor FramedTile::background() const
{
    return backgroundOf(m_frame);
}

void FramedTile::showName(const QString& name)
{
    m_nameLabel->setText(name);
    m_nameLabel->setToolTip(name.toHtmlEscaped()); // a long name is cut at the tile's edge
}

void FramedTile::closeEvent(QCloseEvent* event)
{
    ValueTile::closeEvent(event);
    leaveCount();
}

void FramedTile::leaveCount()
{
    if (m_liveCount)
        --*m_liveCount;
    m_liveCount = nullptr;
}
