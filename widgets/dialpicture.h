#pragma once

#include "widgets/dialscale.h"

#include <QColor>
#include <QList>
#include <QPixmap>

class QPainter;

/// Everything that a dial shows.
struct DialPicture {
    DialScale scale;
    double shownValue = 0;
    int scaleDecimals = 0;
    int valueDecimals = 3;
    QString title;
    QString valueFormat = QStringLiteral("%1");
    QPixmap icon;
    bool glareHidden = false;
    bool bandMode = false; ///< The colour band takes the place of the value arc.
    QList<QColor> bandColors;
    QColor scaleColor{185, 185, 185};
    QColor activeScaleColor{255, 255, 255};
    QColor primaryColor{255, 255, 255};
    QColor secondaryColor{192, 192, 192};
    QColor needleColor{249, 2, 1};
    QColor backgroundColor{26, 26, 26};
    QColor bezelColor{252, 252, 248};
    QColor capColor{38, 38, 38};

    /// The shown value in the value format.
    QString centreText() const;
    /// Draws the dial as large as fits, in the middle of an area of that size.
    void paint(QPainter& painter, QSize size) const;
};
