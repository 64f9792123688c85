#include "tarvelon/channel/dialogs/errorframeinfodialog.h"

#include "tarvelon/channel/dialogs/texttablemodel.h"
#include "ui_errorframeinfodialog.h"

ErrorFrameInfoDialog::ErrorFrameInfoDialog(std::vector<ErrorFrameRecord> records, StatusLayout layout, QWidget* parent)
    : FancyDialog(parent)
{
    Ui::ErrorFrameInfoDialog ui;
    setUpForm(ui);
    setWindowIcon(QIcon(":/Tarvelon/Resources/app.ico"));

    const int count = static_cast<int>(records.size());
    ui.m_pLineEditFrameCount->setText(QString::number(count));
    auto rowTexts = [records = std::move(records), layout](int row) {
        const ControllerStatus status = ControllerStatus::decode(records[row].data, layout);
        return QStringList{QString::number(row),
                           records[row].receiveTime.clockText(),
                           QString::number(status.receiveErrors),
                           QString::number(status.transmitErrors),
                           status.busOff,
                           status.errorWarning,
                           status.errorPassive,
                           status.lastErrorCell()};
    };
    const QStringList headers{tr("Num"), tr("Time"), tr("REC"), tr("TEC"), tr("BO"), tr("EW"), tr("EP"), tr("LEC")};
    ui.m_pTableWidgetDatas->setModel(new TextTableModel(headers, count, std::move(rowTexts), this));
    constexpr int kNumberWidth = 60;
    for (const int numberColumn : {0, 2, 3})
        ui.m_pTableWidgetDatas->setColumnWidth(numberColumn, kNumberWidth);
}
