#include "tarvelon/channel/dialogs/historicaldatadialog.h"

#include "tarvelon/channel/dialogs/texttablemodel.h"
#include "tarvelon/channel/table/rowformatter.h"
#include "ui_historicaldatawidget.h"

HistoricalDataDialog::HistoricalDataDialog(std::vector<Ovix_CANFD_Data> frames, QWidget* parent) : FancyDialog(parent)
{
    Ui::HistoricalDataWidget ui;
    setUpForm(ui);

    const int count = static_cast<int>(frames.size());
    auto rowTexts = [frames = std::move(frames)](int row) {
        const Ovix_CANFD_Data& frame = frames[row];
        return QStringList{QString::number(frame.timeStamp),
                           QString::number(frame.id()),
                           RowFormatter::formatText(frame.isRemote()),
                           RowFormatter::typeText(frame.isExtended()),
                           QString::number(frame.length),
                           dataText(frame.bytes(), HexFormat)};
    };
    const QStringList headers{tr("Time"), tr("ID"), tr("Frame format"), tr("Frame type"), tr("Lenght"), tr("Data")};
    ui.m_pTableWidgetDatas->setModel(new TextTableModel(headers, count, std::move(rowTexts), this));
    ui.m_pTableWidgetDatas->horizontalHeader()->setSectionsClickable(false);
}
