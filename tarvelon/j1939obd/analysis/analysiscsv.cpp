#include "tarvelon/j1939obd/analysis/analysiscsv.h"

#include <QAbstractItemModel>
#include <QStringList>

namespace {

QString cellOf(QString text)
{
    return '\t' + text.replace(',', ';').trimmed().remove('\n').remove('\r');
}

} // namespace

QByteArray analysisCsv(const QAbstractItemModel& model)
{
    QString csv(QChar::ByteOrderMark);
    const auto addLine = [&](const auto& textOfColumn) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << textOfColumn(column);
        csv += cells.join(',') + '\n';
    };
    addLine([&](int column) { return model.headerData(column, Qt::Horizontal).toString(); });
    for (int row = 0; row < model.rowCount(); ++row)
        addLine([&](int column) { return cellOf(model.index(row, column).data().toString()); });
    return csv.toUtf8();
}
