#include "tarvelon/channel/dialogs/namesettingdialog.h"

#include "common/files.h"
#include "common/hextext.h"
#include "common/textdecoding.h"
#include "tarvelon/channel/dialogs/tablerows.h"
#include "tarvelon/logs/savebuffer.h"
#include "ui_namesettingdialog.h"
#include "widgets/filedialogs.h"

#include <QColorDialog>
#include <QMessageBox>

namespace {

enum Column { IdColumn, NameColumn, ColourColumn, ColumnCount };

QRgb colourOfText(const QString& text)
{
    return text::parseHex(text).value_or(0) | IdentifierLabel::kBlack;
}

/// A colour cell shows its text in the colour that it names, on that colour.
void paintSwatch(QTableWidgetItem* item)
{
    if (item->column() != ColourColumn)
        return;
    const QBrush colour(QColor::fromRgb(colourOfText(item->text())));
    item->setBackground(colour);
    item->setForeground(colour);
}

} // namespace

NameSettingDialog::NameSettingDialog(const NameMap& names, QWidget* parent)
    : SkinnedDialog(parent), m_ui(std::make_unique<Ui::NameSettingDialog>())
{
    setUpForm(*m_ui);
    QTableWidget* table = m_ui->m_pTableWidgetDatas;
    table->horizontalHeader()->setSectionResizeMode(IdColumn, QHeaderView::Fixed);
    table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);

    connect(table, &QTableWidget::itemChanged, this, paintSwatch);
    connect(table, &QTableWidget::cellClicked, this, &NameSettingDialog::onClicketItem);
    connect(m_ui->m_pPushButtonAdd, &QPushButton::clicked, this, [this] { appendRow({}, {}); });
    connect(m_ui->m_pPushButtonDelete, &QPushButton::clicked, this, [table] { removeFirstSelectedRow(*table); });
    connect(m_ui->m_pPushButtonSave, &QPushButton::clicked, this, &NameSettingDialog::onPushButtonSave);
    connect(m_ui->m_pPushButtonLoad, &QPushButton::clicked, this, &NameSettingDialog::onPushButtonLoad);
    connect(m_ui->m_pPushButtonOK, &QPushButton::clicked, this, &QDialog::accept);

    for (auto entry = names.begin(); entry != names.end(); ++entry)
        appendRow(text::hex(entry.key()), IdentifierLabel::fromMapValue(entry.value()));
}

NameSettingDialog::~NameSettingDialog() = default;

NameMap NameSettingDialog::names() const
{
    NameMap names;
    for (int row = 0; row < m_ui->m_pTableWidgetDatas->rowCount(); ++row) {
        if (const QString id = idTextAt(row); !id.isEmpty())
            names.insert(text::parseHex(id).value_or(0), labelAt(row).toMapValue());
    }
    return names;
}

void NameSettingDialog::appendName(uint id, const QString& name)
{
    appendRow(text::hex(id), {name});
}

void NameSettingDialog::appendRow(const QString& idText, const IdentifierLabel& label)
{
    appendTextRow(*m_ui->m_pTableWidgetDatas, {idText, label.name, label.colourText()});
}

QString NameSettingDialog::idTextAt(int row) const
{
    return m_ui->m_pTableWidgetDatas->item(row, IdColumn)->text();
}

IdentifierLabel NameSettingDialog::labelAt(int row) const
{
    const QTableWidget* table = m_ui->m_pTableWidgetDatas;
    return {table->item(row, NameColumn)->text(), colourOfText(table->item(row, ColourColumn)->text())};
}

void NameSettingDialog::onPushButtonSave()
{
    const QString path = filedialogs::saveFile(this, tr("Save to file"), {}, tr("CSV File(*.csv)"));
    if (path.isEmpty())
        return;
    QString content = "ID(HEX)," + tr("Name") + ",Color\n";
    for (int row = 0; row < m_ui->m_pTableWidgetDatas->rowCount(); ++row) {
        const IdentifierLabel label = labelAt(row);
        if (!idTextAt(row).isEmpty() && !label.name.isEmpty())
            content += idTextAt(row) + ',' + label.name + ',' + label.colourText() + '\n';
    }
    FileRefusal refusal = FileRefusal::None;
    const bool saved = saveUnlessClaimed(path, content.toUtf8(), refusal).ok;
    QMessageBox::information(this, tr("Hit"),
                             refusal != FileRefusal::None ? refusalText(refusal)
                             : saved                      ? tr("Save successfully")
                                                          : tr("Unable to write to file!"));
}

void NameSettingDialog::onPushButtonLoad()
{
    const QString path = filedialogs::openFile(this, tr("Open File"), {}, "CSV File(*.csv);;");
    const std::optional<QByteArray> content = path.isEmpty() ? std::nullopt : files::load(path);
    if (!content)
        return;
    m_ui->m_pTableWidgetDatas->setRowCount(0);
    const QStringList lines = text::decode(*content).remove('\r').split('\n');
    for (const QString& line : lines.mid(1)) {
        QStringList fields = line.split(',');
        if (fields.size() < ColumnCount)
            break;
        // Nothing is quoted, so whatever lies between the first and the last comma is the name.
        const QString id = fields.takeFirst();
        const QRgb colour = colourOfText(fields.takeLast());
        appendRow(id, {fields.join(','), colour});
    }
}

void NameSettingDialog::onClicketItem(int row, int column)
{
    if (column != ColourColumn)
        return;
    if (const QColor colour = QColorDialog::getColor(Qt::white, this); colour.isValid())
        m_ui->m_pTableWidgetDatas->item(row, column)->setText(IdentifierLabel{.argb = colour.rgb()}.colourText());
    m_ui->m_pTableWidgetDatas->setCurrentItem(nullptr);
}
