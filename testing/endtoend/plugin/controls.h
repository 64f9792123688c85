#pragma once

#include <QObjectList>
#include <QStringList>

namespace remote {

/// The visible widgets and the actions that a path names (see testkit::Program).
QObjectList findControls(const QString& path);

/// What keeps the user from working the control; empty when nothing does.
QString obstacleTo(const QObject& control);

/// A control's text, or one text for each row of a table or tree.
QStringList textsOf(const QObject& control);

} // namespace remote
