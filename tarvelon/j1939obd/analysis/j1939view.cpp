#include "tarvelon/j1939obd/analysis/j1939view.h"

#include "common/files.h"
#include "common/hextext.h"
#include "common/sleep.h"
#include "tarvelon/core/datahub.h"
#include "tarvelon/j1939obd/analysis/analysiscsv.h"
#include "tarvelon/j1939obd/analysis/elidedlines.h"
#include "tarvelon/j1939obd/analysis/j1939decoder.h"
#include "tarvelon/j1939obd/analysis/j1939tablemodel.h"
#include "tarvelon/j1939obd/columnwidths.h"
#include "tarvelon/logs/recorder.h"
#include "tarvelon/logs/savebuffer.h"
#include "ui_j1939view.h"
#include "widgets/datadetailswdiget.h"
#include "widgets/filedialogs.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QStyledItemDelegate>

namespace {

constexpr int kColumnWidths[] = {50, 60, 60, 100, 60, 60, 280};
constexpr int kRowPixels = 30;
constexpr int kLinePadding = 2;
constexpr std::size_t kBatchRows = 500;
constexpr std::chrono::milliseconds kIdlePause{20};

/// The identifier area sets each value below its name with blanks, which needs letters of one width.
class IdAreaDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        constexpr int kFontPixels = 11; // the longest line then fits the column
        QStyledItemDelegate::initStyleOption(option, index);
        option->font = QFont("monospace");
        option->font.setStyleHint(QFont::Monospace);
        option->font.setPixelSize(kFontPixels);
        option->fontMetrics = QFontMetrics(option->font);
    }
};

/// A reassembled message can hold more bytes than the cell has room for: the cell then shows that it is cut.
class CanFrameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
        // The margins that the style keeps around a cell's text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
        const QRect box =
            style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget).adjusted(margin, 0, -margin, 0);
        item.text = elidedLines(item.text, item.font, box.size());
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    }
};

} // namespace

J1939view::J1939view(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::J1939view>()), m_pModel(new J1939TableModel(this)),
      m_pMenu(new QMenu(this))
{
    m_ui->setupUi(this);
    setWindowIcon(QIcon(":/Tarvelon/Resources/J1939Window.png"));
    initUi();
    retranslate();
    startReceiveWorker();
}

J1939view::~J1939view() = default;

void J1939view::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void J1939view::initUi()
{
    QTableView* table = m_ui->m_pTableWidgetDatas;
    table->setModel(m_pModel);
    table->setItemDelegateForColumn(J1939TableModel::IdArea, new IdAreaDelegate(table));
    table->setItemDelegateForColumn(J1939TableModel::CanFrame, new CanFrameDelegate(table));
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The identifier area has two lines.
    table->verticalHeader()->setDefaultSectionSize(
        std::max(kRowPixels, 2 * (fontMetrics().lineSpacing() + kLinePadding)));
    connect(m_pModel, &J1939TableModel::scrollToBottomNeeded, table, &QTableView::scrollToBottom);
    connect(table, &QWidget::customContextMenuRequested, this, &J1939view::onContextMenuRequested);

    for (std::size_t index = 0; index <= ChannelFeedHub::kChannelCount; ++index)
        m_ui->comboBox->addItem({});
    connect(m_ui->comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { m_channel = index; });
    connect(m_ui->m_pPushButtonClear, &QPushButton::clicked, this, &J1939view::onClearClicked);
    connect(m_ui->m_pPushButtonSave, &QPushButton::clicked, this, &J1939view::onSaveClicked);
    connect(m_ui->m_pPushButtonPause, &QPushButton::clicked, this, &J1939view::onPauseClicked);
    m_pActionDetails = m_pMenu->addAction({}, this, &J1939view::onShowDataDetail);
}

void J1939view::retranslate()
{
    m_ui->retranslateUi(this);
    m_pActionDetails->setText(tr("Details"));
    m_ui->comboBox->setItemText(0, tr("ALL"));
    for (int index = 1; index < m_ui->comboBox->count(); ++index)
        m_ui->comboBox->setItemText(index, tr("Channel") + QString::number(index - 1));
    setColumnWidths(*m_ui->m_pTableWidgetDatas, kColumnWidths);
    showPauseState();
}

void J1939view::showPauseState()
{
    m_ui->m_pPushButtonPause->setText(m_paused ? tr("Continue") : tr("Pause"));
    m_ui->m_pPushButtonPause->setStyleSheet(m_paused ? "color: red;" : "");
}

void J1939view::startReceiveWorker()
{
    DataHub::instance().j1939SendFeed.clear();
    DataHub::instance().j1939ReceiveFeed.clear();
    m_worker = std::jthread([this](const std::stop_token& stop) { receiveLoop(stop); });
}

void J1939view::receiveLoop(const std::stop_token& stop)
{
    DataHub& hub = DataHub::instance();
    J1939Decoder decoder;
    while (!stop.stop_requested()) {
        // In this order, so that no sent frame is seen without the answer that it waited for.
        const auto sent = hub.j1939SendFeed.takeAll();
        const auto received = hub.j1939ReceiveFeed.takeAll();
        const bool paused = m_paused;
        const int selection = m_channel;
        const bool idle = paused || (sent.empty() && received.empty());
        if (paused)
            decoder.closeSessions();
        else if (!idle)
            decoder.decode(sent, received, selection == 0 ? J1939Decoder::kAllChannels : selection - 1);

        if (decoder.rowCount() >= (idle ? 1 : kBatchRows)) {
            m_rows.push(decoder.takeRows());
            QMetaObject::invokeMethod(
                m_pModel, [this] { m_pModel->appendBatch(m_rows.takeAll()); }, Qt::QueuedConnection);
        }
        if (idle)
            sleepFor(stop, kIdlePause);
    }
}

void J1939view::onClearClicked()
{
    m_pModel->clear();
}

void J1939view::onSaveClicked()
{
    const QString path = filedialogs::saveFile(this, tr("Export Data"), {}, tr("CSV Files (*.csv);;All Files (*.*)"));
    if (path.isEmpty())
        return;
    FileRefusal refusal = FileRefusal::None;
    const bool saved = saveUnlessClaimed(path, analysisCsv(*m_pModel), refusal).ok;
    if (refusal != FileRefusal::None) {
        QMessageBox::information(this, tr("Hit"), refusalText(refusal));
        return;
    }
    if (saved) {
        QMessageBox::information(this, tr("Hit"), tr("Data exported successfully!"));
        return;
    }
    // Named at the program's end until its box is answered: the window may go with it.
    const QString failed = CompletingFiles::instance().onSaveFailed(path);
    auto* box = new QMessageBox(QMessageBox::Critical, tr("Hit"), tr("Failed to create file!"), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QDialog::finished, &CompletingFiles::instance(),
            [failed] { CompletingFiles::instance().answered(failed); });
    box->open();
}

void J1939view::onPauseClicked()
{
    m_paused = !m_paused;
    showPauseState();
}

void J1939view::onContextMenuRequested()
{
    m_pMenu->popup(QCursor::pos());
}

void J1939view::onShowDataDetail()
{
    const int row = m_ui->m_pTableWidgetDatas->currentIndex().row();
    const QString canFrame = m_pModel->index(row, J1939TableModel::CanFrame).data().toString();
    if (canFrame.isEmpty())
        return;
    const QString identifier = canFrame.section('|', 0, 0).section("0x", 1).toUpper();
    const QByteArray bytes = text::parseHexBytes(canFrame.section("Data:", 1));
    DataDetailsWdiget(bytes.size(), identifier, bytes, DataDetailsWdiget::ViewMode).exec();
}
