// These return at once. A DBC window goes with its channel at any moment, for instance when the adapter is unplugged,
// so none of its functions may wait in an event loop of its own.
#pragma once

#include <QString>

#include <functional>

class QDialog;
class QWidget;

/// Takes the dialog, which is deleted when it closes.
void showModal(QDialog* dialog);

void showInformation(QWidget* parent, const QString& title, const QString& text);

/// A menu with one entry at the mouse cursor.
void showContextMenu(QWidget* parent, const QString& text, std::function<void()> action);
