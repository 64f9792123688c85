#include "tools/netsetup/quessa.h"

#include "common/configfile.h"
#include "common/files.h"
#include "platform/os/language.h"
#include "platform/os/networkcards.h"
#include "platform/os/program.h"
#include "tools/netsetup/dialogs/aboutdialog.h"
#include "tools/netsetup/dialogs/filterdialog.h"
#include "tools/netsetup/dialogs/hollin.h"
#include "tools/netsetup/dialogs/specifyipsearch.h"
#include "tools/netsetup/dialogs/waitdialog.h"
#include "tools/netsetup/settings/addresstext.h"
#include "tools/netsetup/settings/settingsfile.h"
#include "tools/netsetup/settingstree.h"
#include "ui_quessa.h"
#include "widgets/filedialogs.h"
#include "widgets/waitcursor.h"

#include <QJsonDocument>
#include <QMenu>
#include <QMessageBox>

using namespace netsetup;

namespace {

constexpr quint16 kStartPort = 8001;
constexpr quint16 kBoundPort = 8800;

QIcon icon(const QString& name)
{
    return QIcon(":/Quessa/Resources/" + name);
}

/// Runs an operation that waits for an adapter's replies.
template <typename Operation>
auto waitingFor(Operation operation)
{
    const WaitCursor cursor;
    return operation();
}

/// The entries that a file does not give keep their bytes, as they do after an edit.
void keepUnusedEntries(TargetList& imported, TargetList earlier)
{
    earlier.assign(imported.used());
    imported = earlier;
}

} // namespace

Quessa::Quessa(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::QuessaClass>())
{
    ui->setupUi(this);
    setUpViews();
    createMainTool();

    const QVector<os::NetworkCard> cards = os::networkCards();
    Ovix_ServerInit(kStartPort, cards.isEmpty() ? nullptr : qPrintable(cards.first().address));

    setUpLanguage();
}

Quessa::~Quessa() = default;

void Quessa::createMainTool()
{
    const std::pair<QPushButton*, void (Quessa::*)()> buttons[] = {
        {ui->m_pSearch, &Quessa::onPuthButtonSearch},
        {ui->m_pSpecific, &Quessa::onPuthButtonSpecific},
        {ui->m_pClear, &Quessa::onPuthButtonClear},
        {ui->m_pReset, &Quessa::onPuthButtonReset},
        {ui->m_pFactoSetting, &Quessa::onPuthButtonFactoSetting},
        {ui->m_pCommit, &Quessa::onPuthButtonCommit},
        {ui->m_pCollapse, &Quessa::onPuthButtonCollapse},
        {ui->m_pImport, &Quessa::onPuthButtonImport},
        {ui->m_pExport, &Quessa::onPuthButtonExport},
        {ui->m_pBindnic, &Quessa::onPuthButtonBindnic},
        {ui->m_pLanguage, &Quessa::onPuthButtonLanguage},
        {ui->m_pAbout, &Quessa::onPuthButtonAbout},
    };
    for (const auto& [button, slot] : buttons) {
        button->setStyleSheet("QPushButton:hover{border:none;color:rgb(10, 178, 255);}");
        connect(button, &QPushButton::clicked, this, slot);
    }
}

void Quessa::setUpViews()
{
    QTableWidget* table = ui->m_pDeviceListWidget;
    table->setColumnWidth(DeviceList::NameColumn, 150);
    table->setColumnWidth(DeviceList::AddressColumn, 125);
    table->setColumnWidth(DeviceList::MacColumn, 200);
    m_devices = std::make_unique<DeviceList>(table);
    connect(table, &QTableWidget::cellDoubleClicked, this, &Quessa::onTablieWidgetDoubleClicked);
    connect(table, &QWidget::customContextMenuRequested, this, &Quessa::onTableWidgetDatasCustom);

    m_pMenu = new QMenu(this);
    m_pActionRead = m_pMenu->addAction({}, this, &Quessa::onActionReadDevice);
    m_pActionDelete = m_pMenu->addAction({}, this, &Quessa::onActionDeleteDevice);

    QTreeWidget* tree = ui->m_pDeviceProtrolTreeWidget;
    tree->setColumnWidth(0, 200);
    tree->setColumnWidth(1, 250);
    tree->header()->setStretchLastSection(false);
    tree->setColumnWidth(2, 0);
    m_tree = std::make_unique<SettingsTree>(tree);
    connect(m_tree.get(), &SettingsTree::filtersRequested, this, &Quessa::onSetFilderChannel);
    connect(m_tree.get(), &SettingsTree::lanTargetsRequested, this, &Quessa::onSetValidIP);
    connect(m_tree.get(), &SettingsTree::wifiTargetsRequested, this, &Quessa::onSetTargetIP);
}

void Quessa::setUpLanguage()
{
    ConfigFile config;
    const int stored = config.language();
    config.setLanguage(stored);

    os::setLanguage(stored == int(os::Language::Chinese) ? os::Language::Chinese : os::Language::English);
    m_nLanguage = stored == int(os::Language::Chinese) ? OffersEnglish : OffersChinese;
    Translate();
    showLanguageOffer();
}

void Quessa::Translate()
{
    ui->m_pSearch->setText(tr("Scan"));
    ui->m_pSpecific->setText(tr("Scan Specific"));
    ui->m_pClear->setText(tr("Clear"));
    ui->m_pReset->setText(tr("Reset"));
    ui->m_pFactoSetting->setText(tr("Default"));
    ui->m_pBindnic->setText(tr("Binding nic"));
    ui->m_pCommit->setText(tr("Submit"));
    ui->m_pCollapse->setText(tr("Cultte"));
    ui->m_pImport->setText(tr("Export"));
    ui->m_pExport->setText(tr("Import"));
    ui->m_pAbout->setText(tr("About"));
    m_pActionRead->setText(tr("Read Device"));
    m_pActionDelete->setText(tr("Delete Device"));
    ui->m_pDeviceListWidget->setHorizontalHeaderLabels({tr("Device Type"), tr("IP Addr"), tr("Mac Addr")});
    ui->m_pDeviceProtrolTreeWidget->setHeaderLabels({tr("Property Name"), tr("Property Value")});
}

void Quessa::showLanguageOffer()
{
    ui->m_pLanguage->setIcon(icon(m_nLanguage == OffersEnglish ? "translate_en.png" : "translate_cn.png"));
    ui->m_pLanguage->setText(m_nLanguage == OffersEnglish ? "English" : tr("Chinese"));
}

void Quessa::onPuthButtonSearch()
{
    m_searchAnswered = false;
    WaitDialog dialog(m_nNicIndex, this);
    connect(&dialog, &WaitDialog::slg_SendDevice, this, &Quessa::slot_getDevice);
    dialog.exec();
}

void Quessa::onPuthButtonSpecific()
{
    SpecifyIPSearch dialog(this);
    connect(&dialog, &SpecifyIPSearch::slg_sendIPScope, this, &Quessa::slot_getIPSpoce);
    if (dialog.exec() == QDialog::Accepted)
        onPuthButtonSearch();
}

void Quessa::slot_getIPSpoce(const QString& start, const QString& end)
{
    m_searchRange = {IP2Long(start), IP2Long(end)};
}

void Quessa::slot_getDevice(int count, DeviceInfo* records)
{
    if (count >= 0) {
        m_searchAnswered |= m_devices->apply({records, std::size_t(count)}, m_searchRange);
        return;
    }
    m_searchRange = {};
    if (count == WaitDialog::Finished && !m_searchAnswered)
        reportNoAnswer();
}

void Quessa::onPuthButtonClear()
{
    ui->m_pDeviceListWidget->setRowCount(0);
    m_tree->clear();
}

void Quessa::onPuthButtonBindnic()
{
    auto* dialog = new Hollin(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &Hollin::slg_bindIP, this, &Quessa::slot_bindIP);
    dialog->show();
}

void Quessa::slot_bindIP(const QString& entry, int index)
{
    m_nNicIndex = index;
    Ovix_Close();
    Ovix_ServerInit(kBoundPort, qPrintable(entry.section(' ', -1)));
}

void Quessa::onTableWidgetDatasCustom()
{
    const QList<QTableWidgetItem*> selected = ui->m_pDeviceListWidget->selectedItems();
    if (selected.isEmpty())
        return;
    m_nMenuRow = selected.first()->row();
    m_pMenu->exec(QCursor::pos());
}

void Quessa::onActionReadDevice()
{
    onTablieWidgetDoubleClicked(m_nMenuRow);
}

void Quessa::onActionDeleteDevice()
{
    if (m_adapter && m_adapter->address() == m_devices->text(m_nMenuRow, DeviceList::AddressColumn))
        m_tree->clear();
    ui->m_pDeviceListWidget->removeRow(m_nMenuRow);
}

void Quessa::onTablieWidgetDoubleClicked(int row)
{
    m_tree->clear();
    m_adapter.emplace(m_devices->text(row, DeviceList::AddressColumn));
    m_strDeviceName = m_devices->text(row, DeviceList::NameColumn);
    if (const std::optional<AdapterSettings> settings = waitingFor([this] { return m_adapter->read(); })) {
        m_tree->show(*settings, kAdapterPages);
        m_bCollapsed = false;
    } else {
        reportNoAnswer();
    }
}

void Quessa::onPuthButtonCommit()
{
    if (!m_tree->isLoaded() || !requireAdapter())
        return;
    const std::map<Page, QString> errors{{Page::Device, tr("Write DeviceInfo error")},
                                         {Page::Channel, tr("Write Can Protrol error")},
                                         {Page::Lan, tr("Write Can LAN Setting error")},
                                         {Page::Wifi, tr("Write Can WIFI Setting error")}};
    const std::optional<Page> failed = waitingFor([this] { return m_adapter->commit(m_tree->settings()); });
    inform(failed ? errors.at(*failed) : tr("Commint complete"));
}

void Quessa::onPuthButtonFactoSetting()
{
    if (m_devices->isEmpty() || !m_tree->isLoaded() || !requireAdapter())
        return;
    m_tree->clear();
    if (waitingFor([this] { return m_adapter->restoreDefaults(); }))
        inform(tr("The default configuration has been restored.Please read it again."));
    else
        reportNoAnswer();
}

void Quessa::onPuthButtonReset()
{
    if (requireAdapter())
        m_adapter->restart();
}

bool Quessa::requireAdapter()
{
    if (!m_adapter)
        reportNoDevice();
    return m_adapter.has_value();
}

void Quessa::onPuthButtonCollapse()
{
    if (!m_tree->isLoaded()) {
        inform(tr("NO List."));
        return;
    }
    m_bCollapsed = !m_bCollapsed;
    if (m_bCollapsed)
        ui->m_pDeviceProtrolTreeWidget->collapseAll();
    else
        ui->m_pDeviceProtrolTreeWidget->expandAll();
    ui->m_pCollapse->setIcon(icon(m_bCollapsed ? "expand.png" : "collect.png"));
    ui->m_pCollapse->setText(m_bCollapsed ? tr("Expand") : tr("Collect"));
}

void Quessa::onSetFilderChannel(int channel)
{
    FilterDialog dialog(channel, m_tree->filters(channel), this);
    if (dialog.exec() == QDialog::Accepted)
        m_tree->filters(channel) = dialog.filterData();
}

void Quessa::onSetValidIP()
{
    if (m_bValidIPWindowClosed)
        delete m_pLanTargetDialog;
    m_pLanTargetDialog = new TargetDialog(TargetDialog::Lan, m_tree->lanTargets().used(), this);
    connect(m_pLanTargetDialog, &TargetDialog::Close, this, [this] { m_bValidIPWindowClosed = true; });
    connect(m_pLanTargetDialog, &TargetDialog::slg_SendIP, this, &Quessa::slot_getIP);
    m_pLanTargetDialog->show();
}

void Quessa::onSetTargetIP()
{
    if (m_bTargetIpWindowClosed)
        delete m_pWifiTargetDialog;
    m_pWifiTargetDialog = new TargetDialog(TargetDialog::Wifi, m_tree->wifiTargets().used(), this);
    connect(m_pWifiTargetDialog, &TargetDialog::Close, this, [this] { m_bTargetIpWindowClosed = true; });
    connect(m_pWifiTargetDialog, &TargetDialog::slg_SendIP, this, &Quessa::slot_getWifiIp);
    m_pWifiTargetDialog->show();
}

void Quessa::slot_getIP(const iPconfig* entries, int count)
{
    m_tree->lanTargets().assign({entries, std::size_t(count)});
}

void Quessa::slot_getWifiIp(const iPconfig* entries, int count)
{
    m_tree->wifiTargets().assign({entries, std::size_t(count)});
}

void Quessa::onPuthButtonImport()
{
    if (!m_tree->isLoaded()) {
        QMessageBox::information(this, tr("Title"), tr("No content."));
        return;
    }
    const QString path = filedialogs::saveFile(this, tr("Save to file"), {}, tr("JSON File(*.json)"));
    if (path.isEmpty())
        return;
    const QJsonDocument file(toConfigurationFile(m_tree->settings(), m_strDeviceName));
    const files::SaveResult saved = files::save(path, file.toJson(), files::Access::OwnerOnly);
    inform(saved ? tr("Save successful") : saved.error);
}

void Quessa::onPuthButtonExport()
{
    if (m_devices->isEmpty()) {
        reportNoDevice();
        return;
    }
    const QString path = filedialogs::openFile(this, tr("OPEN to file"), {}, tr("JSON File(*.json)"));
    const QJsonDocument file = QJsonDocument::fromJson(files::load(path).value_or(QByteArray()));
    if (file.isNull())
        return;
    const QString deviceType = deviceTypeOf(file.object());
    if (!m_devices->knows(deviceType)) {
        inform(tr("Device type is error"));
        return;
    }
    std::optional<AdapterSettings> settings = fromConfigurationFile(file.object());
    if (!settings) {
        inform(tr("Error loading file"));
        return;
    }
    keepUnusedEntries(settings->lan.targets, m_tree->lanTargets());
    keepUnusedEntries(settings->wifi.targets, m_tree->wifiTargets());
    m_tree->show(*settings, kImportedPages);
    if (!m_adapter)
        m_strDeviceName = deviceType;
}

void Quessa::onPuthButtonLanguage()
{
    const bool toEnglish = m_nLanguage == OffersEnglish;
    os::setLanguage(toEnglish ? os::Language::English : os::Language::Chinese);
    m_nLanguage = toEnglish ? OffersChinese : OffersEnglish;
    Translate();
    ui->retranslateUi(this);
    showLanguageOffer();
    if (m_tree->isLoaded()) {
        changeLanguageImport();
        changeLanguageExport();
    }
}

void Quessa::changeLanguageImport()
{
    // The pages are rebuilt from memory, so a read-only program directory does no harm.
    std::ignore = files::save(os::programFile("Config_language.json"),
                              QJsonDocument(toLanguageFile(m_tree->settings())).toJson());
}

void Quessa::changeLanguageExport()
{
    m_tree->show(m_tree->settings(), kRetranslatedPages);
}

void Quessa::onPuthButtonAbout()
{
    AboutDialog(this).exec();
}

void Quessa::inform(const QString& text)
{
    QMessageBox::information(this, tr("Hit"), text);
}

void Quessa::reportNoAnswer()
{
    inform(tr("No device is online. Check the network connection"));
}

void Quessa::reportNoDevice()
{
    QMessageBox::information(this, tr("Title"), tr("NO Device."));
}
