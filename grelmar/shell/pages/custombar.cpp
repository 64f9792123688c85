#include "grelmar/shell/pages/custombar.h"

#include "ui_custombar.h"

namespace {

constexpr int kChannelCount = 8;
constexpr char kStoppedStyle[] = "background: lightgray; color: black;";
constexpr char kRunningStyle[] = "background: rgb(40, 58, 106); color: white; font-weight: bold;";

} // namespace

CustomBar::CustomBar(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::CustomBarClass>())
{
    ui->setupUi(this);
    for (int channel = 0; channel < kChannelCount; ++channel)
        ui->channelBox->addItem({});
    retranslate();
    connect(ui->runButton, &QPushButton::clicked, this, &CustomBar::CB_Open);
}

CustomBar::~CustomBar() = default;

int CustomBar::channel() const
{
    return ui->channelBox->currentIndex();
}

void CustomBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void CustomBar::retranslate()
{
    ui->retranslateUi(this);
    ui->runButton->setText(m_stopped ? tr("Start") : tr("Stop"));
    for (int channel = 0; channel < kChannelCount; ++channel)
        ui->channelBox->setItemText(channel, tr("Channel") + ' ' + QString::number(channel));
}

void CustomBar::CB_Open()
{
    m_stopped = !m_stopped;
    ui->channelBox->setEnabled(m_stopped);
    ui->runButton->setStyleSheet(m_stopped ? kStoppedStyle : kRunningStyle);
    retranslate();
}
