#pragma once

#include <QObject>

class FancyTabWidget;

/// A page of the main window.
class IMode : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    QWidget* widget() const { return m_pWidget; }
    void setWidget(QWidget* widget) { m_pWidget = widget; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString& name) { m_displayName = name; }

private:
    QWidget* m_pWidget = nullptr;
    QString m_displayName;
};

class ModeManager : public QObject
{
    Q_OBJECT

public:
    explicit ModeManager(FancyTabWidget* tabWidget, QObject* parent = nullptr);

    /// When the object is an IMode, its widget becomes the tab widget's next page and child.
    void objectAdded(QObject* object);

private:
    FancyTabWidget* m_pTabWidget;
};
