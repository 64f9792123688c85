#pragma once

#include <QCoreApplication>
#include <QMessageBox>

/// The main window's way of telling the user something.
inline void showNotice(QWidget* window, const QString& text)
{
    QMessageBox::information(window, QCoreApplication::translate("Tarvelon", "Hit"), text);
}
