#pragma once

#include <QApplication>
#include <QWidget>

namespace testkit {

/// The open top-level window of this type, or null.
template <typename Window>
Window* freeWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<Window*>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

} // namespace testkit
