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
/// It opens over the window that `parent` stands in (see boxOwner), once the DBC reports in view are closed.
QMessageBox* showInformation(QWidget* parent, const QString& title, const QString& text,
                             Qt::WindowModality modality = Qt::ApplicationModal);

/// The parent for a box that speaks for `speaker`, over which it opens centred: the speaker itself while its window
/// is shown, else the nearest shown window above it, else the window in which the user works (the modal one, the
/// main window, the active one). The speaker when no window is shown.
QWidget* boxOwner(QWidget* speaker);

/// A menu with one entry at the mouse cursor.
void showContextMenu(QWidget* parent, const QString& text, std::function<void()> action);
