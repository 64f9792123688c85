#pragma once

#include <QComboBox>

// Restores a stored position. One that the box does not have leaves its choice as it is.
inline void selectIfListed(QComboBox* box, int index)
{
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}
