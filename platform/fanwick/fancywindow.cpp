#include "platform/fanwick/fancywindow.h"

#include "platform/fanwick/highlights.h"
#include "platform/fanwick/windowborder.h"

FancyWindow::FancyWindow(QWidget* parent)
    : QMainWindow(parent), m_pBar(new FancyBar(this, FancyBar::AllButtons)), m_pBorder(new fanwick::WindowBorder(this))
{
    setMenuWidget(m_pBar);
    fanwick::clearStaleHighlights(*this);
}

void FancyWindow::setSkinFile(const QString& file)
{
    m_pBorder->setSkinFile(file);
}
