#include "tools/bittiming/kessin.h"

#include "tools/bittiming/aboutdialog.h"
#include "tools/bittiming/lpc546widget.h"
#include "tools/bittiming/titlewidget.h"
#include "ui_kessin.h"

#include <QMenu>

Kessin::Kessin(QWidget* parent) : AbsFrameLessAutoSize(parent), m_pPage(new LPC546Widget), m_pMenu(new QMenu(this))
{
    Ui::KessinClass ui;
    ui.setupUi(this);
    ui.m_pTabWidgetContent->addTab(m_pPage, tr("LPC546XX"));

    auto* title = new TitleWidget(TitleWidget::WithMenu, this);
    title->setTitle(tr("CANFD Baud rate calculator"));
    ui.m_pLayout->insertWidget(0, title);
    m_pMenu->addAction(tr("关于"), this, &Kessin::onAbout);

    connect(ui.m_pushButtonCalculate, &QPushButton::clicked, this, &Kessin::onClickedCalculate);
    connect(title, &TitleWidget::showMainMenu, this, &Kessin::onShowMainMenu);
    connect(title, &TitleWidget::showMin, this, &Kessin::showMinimized);
    connect(title, &TitleWidget::closeWidget, this, &Kessin::onCloseWidget);
    connect(title, &TitleWidget::LeftDoubleClick, this, &Kessin::onLeftDoubleClick);
}

void Kessin::onClickedCalculate()
{
    m_pPage->calculate();
}

void Kessin::onShowMainMenu()
{
    m_pMenu->exec(mapToGlobal(rect().topRight() + QPoint(-120, 25)));
}

void Kessin::onCloseWidget()
{
    QCoreApplication::quit();
}

void Kessin::onLeftDoubleClick()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void Kessin::onAbout()
{
    AboutDialog().exec();
}
