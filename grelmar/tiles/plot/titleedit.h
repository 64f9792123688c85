#pragma once

#include <QLineEdit>

/// A line edit that a narrow tile cannot squeeze below the width of its hint, in whatever font it has.
class TitleEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    QSize minimumSizeHint() const override;
};
