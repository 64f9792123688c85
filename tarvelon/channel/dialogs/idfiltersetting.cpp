#include "tarvelon/channel/dialogs/idfiltersetting.h"

#include "common/files.h"
#include "common/hextext.h"
#include "tarvelon/channel/dialogs/tablerows.h"
#include "ui_idfiltersetting.h"
#include "widgets/filedialogs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>

namespace {

enum Column { LowColumn, HighColumn };

constexpr auto kModeKey = "Model";
constexpr auto kRangesKey = "Datas";
constexpr auto kLowKey = "Low ID";
constexpr auto kHighKey = "Hight ID";

// The files hold the bounds as signed 32-bit numbers.

QByteArray toJson(const IdentifierFilter& filter)
{
    QJsonArray ranges;
    for (const auto& [low, high] : filter.ranges)
        ranges.append(QJsonObject{{kLowKey, static_cast<qint32>(low)}, {kHighKey, static_cast<qint32>(high)}});
    return QJsonDocument(QJsonObject{{kModeKey, filter.mode}, {kRangesKey, ranges}}).toJson();
}

std::optional<IdentifierFilter> fromJson(const QByteArray& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isNull())
        return std::nullopt;
    IdentifierFilter filter{.mode = document[kModeKey].toInt()};
    const QJsonArray ranges = document[kRangesKey].toArray();
    for (const QJsonValue range : ranges)
        filter.ranges.append(
            {static_cast<quint32>(range[kLowKey].toInt()), static_cast<quint32>(range[kHighKey].toInt())});
    return filter;
}

} // namespace

IDfilterSetting::IDfilterSetting(const IdentifierFilter& filter, QWidget* parent)
    : SkinnedDialog(parent), m_ui(std::make_unique<Ui::IDfilterSetting>())
{
    setUpForm(*m_ui);
    QTableWidget* table = m_ui->m_pTableWidgetDatas;
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    showFilter(filter);

    connect(m_ui->m_pPushButtonAdd, &QPushButton::clicked, this, [table] { appendTextRow(*table, {}); });
    connect(m_ui->m_pPushButtonDelete, &QPushButton::clicked, this, [table] { removeFirstSelectedRow(*table); });
    connect(m_ui->m_pPushButtonSave, &QPushButton::clicked, this, &IDfilterSetting::onPushButtonSave);
    connect(m_ui->m_pPushButtonLoad, &QPushButton::clicked, this, &IDfilterSetting::onPushButtonLoad);
    connect(m_ui->m_pPushButtonOK, &QPushButton::clicked, this, &QDialog::accept);
}

IDfilterSetting::~IDfilterSetting() = default;

int IDfilterSetting::mode() const
{
    return std::max<int>(IdentifierFilter::Off, m_ui->m_pComboBoxModel->currentIndex());
}

QVector<IdentifierRange> IDfilterSetting::ranges() const
{
    const QTableWidget* table = m_ui->m_pTableWidgetDatas;
    QVector<IdentifierRange> ranges;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString low = table->item(row, LowColumn)->text();
        const QString high = table->item(row, HighColumn)->text();
        if (!low.isEmpty() && !high.isEmpty())
            ranges.append({text::parseHex(low).value_or(0), text::parseHex(high).value_or(0)});
    }
    return ranges;
}

IdentifierFilter IDfilterSetting::filter() const
{
    return mode() == IdentifierFilter::Off ? IdentifierFilter() : IdentifierFilter{mode(), ranges()};
}

void IDfilterSetting::showFilter(const IdentifierFilter& filter)
{
    m_ui->m_pComboBoxModel->setCurrentIndex(filter.mode);
    m_ui->m_pTableWidgetDatas->setRowCount(0);
    for (const auto& [low, high] : filter.ranges)
        appendTextRow(*m_ui->m_pTableWidgetDatas, {text::hex(low), text::hex(high)});
}

void IDfilterSetting::onPushButtonSave()
{
    const QString path = filedialogs::saveFile(this, tr("Save to file"), {}, tr("JSON File(*.json)"));
    if (path.isEmpty())
        return;
    const bool saved = files::save(path, toJson({mode(), ranges()})).ok;
    QMessageBox::information(this, tr("Hit"), saved ? tr("Save successfully") : tr("Unable to write to file!"));
}

void IDfilterSetting::onPushButtonLoad()
{
    const QString path = filedialogs::openFile(this, tr("Open File"), {}, tr("JSON File(*.json);;"));
    const std::optional<QByteArray> text = path.isEmpty() ? std::nullopt : files::load(path);
    if (!text)
        return;
    if (const std::optional<IdentifierFilter> loaded = fromJson(*text))
        showFilter(*loaded);
    else
        QMessageBox::information(this, tr("Hit"), tr("Error loading file"));
}
