// These return at once. Most windows go with their channel at any moment, for instance when the adapter is unplugged,
// so their functions must not wait in an event loop of their own.
#pragma once

#include <QString>

#include <functional>

class QDialog;
class QMessageBox;
class QWidget;

/// Takes the dialog, which is deleted when it closes.
void showModal(QDialog* dialog);

/// A box with an OK button, which is deleted when it closes. With Qt::WindowModal the other windows stay usable.
QMessageBox* showInformation(QWidget* parent, const QString& title, const QString& text,
                             Qt::WindowModality modality = Qt::ApplicationModal);

/// A menu with one entry at the mouse cursor.
void showContextMenu(QWidget* parent, const QString& text, std::function<void()> action);
