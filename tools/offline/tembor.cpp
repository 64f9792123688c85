#include "tools/offline/tembor.h"

#include "common/configfile.h"
#include "common/files.h"
#include "platform/os/language.h"
#include "tools/offline/channalpagewidget.h"
#include "tools/offline/configuration.h"
#include "tools/offline/ovixcanfdinterface.h"
#include "ui_tembor.h"
#include "widgets/filedialogs.h"

#include <QCloseEvent>
#include <QFile>
#include <QJsonObject>
#include <QMessageBox>

using namespace offline;

namespace {

/// In the order of the model selector.
constexpr struct Model {
    quint16 driverType;
    int channels;
} kModels[] = {{2, 1}, {1, 2}, {4, 4}, {8, 8}};

constexpr char kFileFilter[] = "TXTFile(*.txt)";

/// Tembor follows the analyser's setting and never changes it.
os::Language storedLanguage()
{
    const ConfigFile config;
    qDebug("%s", qUtf8Printable(config.fileName()));
    return config.language() == int(os::Language::Chinese) ? os::Language::Chinese : os::Language::English;
}

} // namespace

Tembor::Tembor(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TemborClass>())
{
    os::setLanguage(storedLanguage());
    ui->setupUi(this);
    ui->gridLayout->setColumnStretch(ui->gridLayout->columnCount() - 1, 1);
    // Hiding these two must not move the switches above them.
    for (QPushButton* button : {ui->pushButton_6, ui->pushButton_7}) {
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
    }
    for (SwitchButton* button : {ui->m_pWidgetOfflineModeState, ui->m_pWidgetRelayModel}) {
        button->setLook({.buttonStyle = SwitchButton::ButtonStyle_CircleIn,
                         .bgColorOn = QColor(98, 255, 98),
                         .sliderColorOn = QColor(255, 255, 255)});
    }

    SendListTable* table = ui->m_pTableWidgetData;
    connect(ui->pushButton, &QPushButton::clicked, this, &Tembor::open_connect_clicked);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &Tembor::onActionSave);
    connect(ui->pushButton_3, &QPushButton::clicked, this, &Tembor::onActionLoad);
    connect(ui->pushButton_4, &QPushButton::clicked, this, &Tembor::onPushButtonRead);
    connect(ui->pushButton_5, &QPushButton::clicked, this, &Tembor::onPushButtonWrite);
    connect(ui->pushButton_6, &QPushButton::clicked, table, &SendListTable::onPushButtonUp);
    connect(ui->pushButton_7, &QPushButton::clicked, table, &SendListTable::onPushButtonDown);
    connect(ui->comboBox_2, qOverload<int>(&QComboBox::currentIndexChanged), this, &Tembor::onComboxChange);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &Tembor::onTabBarClicked);
    connect(ui->m_pWidgetOfflineModeState, &SwitchButton::checkedChanged, this,
            &Tembor::onSwichButtonOfflineModelState);
    connect(ui->m_pWidgetRelayModel, &SwitchButton::checkedChanged, this, &Tembor::onSwichButtonRelayModelState);
    connect(table, &SendListTable::dataTooLong, this, [this] { inform(tr("Write len error")); });
}

Tembor::~Tembor() = default;

void Tembor::closeEvent(QCloseEvent* event)
{
    // Breaking off would leave the adapter with half a list, or with its offline mode paused.
    if (m_transfer.joinable()) {
        m_closeAfterTransfer = true;
        return event->ignore();
    }
    disconnectAdapter();
    QMainWindow::closeEvent(event);
}

void Tembor::open_connect_clicked()
{
    if (m_adapter)
        disconnectAdapter();
    else
        connectAdapter();
}

void Tembor::connectAdapter()
{
    const Model& model = kModels[ui->comboBox_2->currentIndex()];
    if (!OvixCANFDInterface::getInstance()->loadLibrary(model.driverType))
        return inform(tr("Initialization of dynamic library failed."));
    m_adapter = OfflineAdapter::open();
    if (!m_adapter)
        return inform(tr("Open Device Failt"));
    if (!m_adapter->hasOfflineFunctions()) {
        m_adapter.reset();
        return inform(tr("The current device version is too early to use this function"));
    }

    qDeleteAll(std::exchange(m_pages, {}));
    for (int channel = 0; channel < model.channels; ++channel) {
        m_pages.push_back(new ChannalPageWidget(channel));
        ui->tabWidget_2->addTab(m_pages.back(), tr("Channel") + QString::number(channel));
    }
    ui->pushButton->setText(tr("DisConnect"));
    ReadOffDataORRelay();
}

void Tembor::disconnectAdapter()
{
    m_adapter.reset();
    ui->pushButton->setText(tr("Connect"));
    ui->tabWidget_2->clear();
}

void Tembor::onComboxChange(int index)
{
    ui->m_pTableWidgetData->setChannelCount(kModels[index].channels);
}

void Tembor::onTabBarClicked(int index)
{
    const bool showsList = ui->tabWidget->widget(index) == ui->tab_2;
    ui->pushButton_6->setVisible(showsList);
    ui->pushButton_7->setVisible(showsList);
}

void Tembor::onPushButtonWrite()
{
    if (!m_adapter)
        return inform(tr("Device not connect"));

    std::vector<Ovix_CANParam> params;
    for (const ChannalPageWidget* page : m_pages) {
        if (const auto param = page->getCANParam())
            params.push_back(*param);
    }
    const auto tasks = ui->m_pTableWidgetData->getData();
    const int sendType = ui->comboBox->currentIndex();
    if (params.size() != m_pages.size() || !tasks || sendType < 0)
        return warn(tr("Write config unsuccessful."));

    ui->m_pWidgetOfflineModeState->setCheckedNoSignal(false);
    startTransfer([=, this] { return writeStore(*m_adapter, m_modes, params, *tasks, sendType); },
                  tr("Set off data successful"));
}

void Tembor::onPushButtonRead()
{
    if (!m_adapter)
        return inform(tr("Device not connect"));

    ui->m_pWidgetOfflineModeState->setCheckedNoSignal(false);
    startTransfer([this, channels = int(m_pages.size())] { return readStore(*m_adapter, m_modes, channels); },
                  tr("Read successful"));
}

void Tembor::onSwichButtonOfflineModelState(bool on)
{
    switchMode(&Modes::offline, on);
}

void Tembor::onSwichButtonRelayModelState(bool on)
{
    switchMode(&Modes::relay, on);
}

/// The two modes exclude each other: the command carries the other one off.
void Tembor::switchMode(bool Modes::*mode, bool on)
{
    Modes wanted{.sendType = ui->comboBox->currentIndex()};
    wanted.*mode = on;
    if (!m_adapter) {
        m_modes.*mode = false;
        showModes();
        inform(tr("Device not connect"));
    } else if (wanted.sendType < 0) {
        showModes();
        warn(tr("Write config unsuccessful."));
    } else {
        startTransfer([this, wanted] { return writeModes(*m_adapter, m_modes, wanted); });
    }
}

void Tembor::ReadOffDataORRelay()
{
    startTransfer([this] { return readModes(*m_adapter, m_modes); });
}

void Tembor::startTransfer(std::function<Outcome()> commands, const QString& success)
{
    m_focusBeforeTransfer = focusWidget();
    centralWidget()->setEnabled(false);
    m_waitCursor.emplace();
    m_transfer = std::jthread([this, commands = std::move(commands), success] {
        QMetaObject::invokeMethod(this, [this, outcome = commands(), success] { finishTransfer(outcome, success); });
    });
}

void Tembor::finishTransfer(const Outcome& outcome, const QString& success)
{
    m_transfer.join();
    m_modes = outcome.modes;
    showModes();
    if (outcome.modesWereRead)
        ui->comboBox->setCurrentIndex(m_modes.sendType);
    for (std::size_t channel = 0; channel < outcome.params.size(); ++channel)
        m_pages[channel]->setCANParam(outcome.params[channel]);
    if (outcome.tasks)
        ui->m_pTableWidgetData->setData(*outcome.tasks);

    m_waitCursor.reset();
    centralWidget()->setEnabled(true);
    if (m_focusBeforeTransfer)
        m_focusBeforeTransfer->setFocus();
    if (const QString message = outcome.failure ? failureText(*outcome.failure) : success; !message.isEmpty())
        inform(message);
    if (std::exchange(m_closeAfterTransfer, false))
        close();
}

QString Tembor::failureText(Failure failure)
{
    switch (failure) {
    case Failure::ChannelNumber:
        return tr("Channel number error");
    case Failure::FrameNumber:
        return tr("Frame num error");
    case Failure::FrameTotal:
        return tr("Frame total error");
    case Failure::ModesUnread:
        return tr("Read off or relay error");
    case Failure::ListUnread:
        return tr("Return falit");
    case Failure::Other:
        break;
    }
    return tr("Return len error");
}

void Tembor::showModes()
{
    ui->m_pWidgetOfflineModeState->setCheckedNoSignal(m_modes.offline);
    ui->m_pWidgetRelayModel->setCheckedNoSignal(m_modes.relay);
}

void Tembor::onActionSave()
{
    const QString path = filedialogs::saveFile(this, tr("Save config"), {}, kFileFilter);
    if (path.isEmpty())
        return;
    Configuration configuration{{}, ui->comboBox->currentIndex(), ui->m_pTableWidgetData->rows()};
    for (const ChannalPageWidget* page : m_pages)
        configuration.pages.append(page->toJson());

    if (const files::SaveResult saved = files::save(path, configuration.toFile()))
        inform(tr("Save successful"));
    else
        warn(tr("Write config unsuccessful.") + saved.error);
}

void Tembor::onActionLoad()
{
    const QString path = filedialogs::openFile(this, tr("Open config"), {}, kFileFilter);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return warn(tr("Open config unsuccessful.") + file.errorString());
    QString parserError;
    const auto configuration = Configuration::fromFile(file.readAll(), parserError);
    file.close();
    if (!configuration)
        return warn(tr("analysis config file unsuccessful.") + parserError);

    for (int i = 0; i < std::min(int(m_pages.size()), configuration->pages.size()); ++i)
        m_pages[i]->fromJson(configuration->pages[i].toObject());
    ui->m_pTableWidgetData->setRows(configuration->rows);
    ui->comboBox->setCurrentIndex(configuration->sendType);
    inform(tr("Read successful"));
}

void Tembor::inform(const QString& text)
{
    QMessageBox::information(this, tr("Hit"), text);
}

void Tembor::warn(const QString& text)
{
    QMessageBox::warning(this, tr("Unsuccessful"), text, QMessageBox::Yes);
}
