#pragma once

#include <QComboBox>

/// Restores a stored position. One that the box does not have leaves its choice as it is.
inline void selectIfListed(QComboBox* box, int index)
{
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}

/// The same, but one that the box does not have selects the first item.
inline void selectOrFirst(QComboBox* box, qint64 index)
{
    box->setCurrentIndex(index >= 0 && index < box->count() ? int(index) : 0);
}
