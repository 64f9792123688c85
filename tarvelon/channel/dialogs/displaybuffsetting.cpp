#include "tarvelon/channel/dialogs/displaybuffsetting.h"

#include "ui_displaybuffsetting.h"

#include <QMessageBox>

namespace {

constexpr quint32 kLeastCapacity = 128;
constexpr quint32 kGreatestCapacity = 1'000'000;

} // namespace

DisplayBuffSetting::DisplayBuffSetting(quint32 capacity, QWidget* parent)
    : SkinnedDialog(parent), m_ui(std::make_unique<Ui::DisplayBuffSetting>())
{
    setUpForm(*m_ui);
    setFixedSize(size());
    m_ui->m_pLineEditSize->setText(QString::number(capacity));
    connect(m_ui->m_pPushButtonOK, &QPushButton::clicked, this, &DisplayBuffSetting::onOK);
}

DisplayBuffSetting::~DisplayBuffSetting() = default;

quint32 DisplayBuffSetting::value() const
{
    return m_ui->m_pLineEditSize->text().toUInt();
}

void DisplayBuffSetting::onOK()
{
    if (value() >= kLeastCapacity && value() <= kGreatestCapacity)
        accept();
    else
        QMessageBox::information(this, tr("Hit"), tr("Value range is error"));
}
