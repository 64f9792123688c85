#include "platform/fanwick/modemanager.h"

#include "platform/fanwick/fancytabwidget.h"

ModeManager::ModeManager(FancyTabWidget* tabWidget, QObject* parent) : QObject(parent), m_pTabWidget(tabWidget) {}

void ModeManager::objectAdded(QObject* object)
{
    const auto* mode = qobject_cast<IMode*>(object);
    if (mode && mode->widget())
        m_pTabWidget->addPage(mode->widget(), mode->displayName());
}
