#include "tarvelon/channel/channeltoolbar.h"

#include "tarvelon/channel/dialogs/selectivedisplay.h"
#include "tarvelon/channel/windowkind.h"
#include "tarvelon/core/feeds.h"
#include "widgets/switchbutton.h"

#include <QActionGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QToolButton>

namespace {

constexpr QSize kButtonIconSize(18, 18);
constexpr QSize kSwitchSize(35, 20);
constexpr int kLeftIndent = 15;

} // namespace

ChannelToolBar::ChannelToolBar(QWidget* parent) : QToolBar(parent)
{
    setIconSize(kButtonIconSize);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setStyleSheet("background-color:rgb(240,240,240)");

    auto* indent = new QLabel;
    indent->setFixedWidth(kLeftIndent);
    addWidget(indent);

    connect(addButton({QT_TR_NOOP("Clear"), "Clear.png"}), &QAction::triggered, this, &ChannelToolBar::clearContent);
    connect(addButton({QT_TR_NOOP("Save"), "save.png"}), &QAction::triggered, this, &ChannelToolBar::savetoFile);
    addMenuButton(makeDisplayMenu());

    m_pauseSwitch = addSwitch(QT_TR_NOOP("Pause/Display"), "pauseSwitch");
    m_pauseSwitch->setState(true);
    connect(m_pauseSwitch, &SwitchButton::checkedChanged, this, &ChannelToolBar::pauseDisplay);
    m_realTimeSaveSwitch = addSwitch(QT_TR_NOOP("Real time save"), "realTimeSaveSwitch", &m_realTimeSaveLabel);
    m_realTimeSaveLabel->setObjectName("realTimeSaveLabel");
    // Its text beside the switch, whichever of its two texts is the wider.
    m_realTimeSaveLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    keepTranslated([this] { setRealTimeSaveLabel(); });
    connect(m_realTimeSaveSwitch, &SwitchButton::checkedChanged, this, &ChannelToolBar::realTimeSave);

    addMenuButton(
        makeChoice({QT_TR_NOOP("IDCatch"), "List.png"},
                   {{QT_TR_NOOP("SignleCatch"), "SignleCatch.png"}, {QT_TR_NOOP("MultipleCatch"), "MultipleCatch.png"}},
                   [this](int type) { Q_EMIT IDCatchSet(type); }));
    connect(addButton({QT_TR_NOOP("Error frame"), "ErrFrame.png"}), &QAction::triggered, this,
            &ChannelToolBar::errorFrameDisplay);
    addMenuButton(makeChoice({"DBC", "DBC.png"},
                             {{QT_TR_NOOP("DBCShow"), "DBCSHOW.png"}, {QT_TR_NOOP("DBCSend"), "DBCSEND.png"}},
                             [this](int type) { Q_EMIT DBCSet(type); }));
    connect(addButton({QT_TR_NOOP("Charge"), "charging.png"}), &QAction::triggered, this, &ChannelToolBar::runCharge);
    // Queued, so that no handler of the button is left on the stack if the adapter is unplugged during the dialog.
    connect(addButton({QT_TR_NOOP("Selective Display"), "SelectiveDisplay.png"}), &QAction::triggered, this,
            &ChannelToolBar::SelectiveDis, Qt::QueuedConnection);
}

ChannelToolBar::~ChannelToolBar() = default;

QMenu* ChannelToolBar::makeDisplayMenu()
{
    QMenu* menu = makeMenu({QT_TR_NOOP("Display setting"), "display.png"});
    menu->addMenu(makeChoice(
        {QT_TR_NOOP("Message display"), "Message display.png"},
        {{QT_TR_NOOP("Scroll display")}, {QT_TR_NOOP("Classi display")}},
        [this](int mode) { Q_EMIT mode == 0 ? scrollDisplay() : classiDisplay(); }, 0));
    menu->addMenu(makeChoice(
        {QT_TR_NOOP("Send frame display"), "Send frame display.png"}, {{QT_TR_NOOP("Hide")}, {QT_TR_NOOP("Display")}},
        [this](int shown) { Q_EMIT sendFrameDisplay(shown); }, 1));
    menu->addMenu(makeChoice(
        {QT_TR_NOOP("Time display"), "Time display.png"}, {{QT_TR_NOOP("System time")}, {QT_TR_NOOP("Relative time")}},
        [this](int mode) { Q_EMIT timeDisplay(mode); }, 0));
    menu->addMenu(makeChoice(
        {QT_TR_NOOP("Data display"), "Data display.png"},
        {{QT_TR_NOOP("HEX")}, {QT_TR_NOOP("DEC")}, {QT_TR_NOOP("BIN")}, {"ASC"}},
        [this](int format) { Q_EMIT dataDisplay(format); }, 0));
    return menu;
}

QAction* ChannelToolBar::makeAction(Entry entry)
{
    auto* action = new QAction(this);
    action->setObjectName(entry.text);
    if (entry.icon)
        action->setIcon(QIcon(QStringLiteral(":/Tarvelon/Resources/") + entry.icon));
    keepTranslated([action, entry] { action->setText(tr(entry.text)); });
    return action;
}

QMenu* ChannelToolBar::makeMenu(Entry entry)
{
    QMenu* menu = m_menus.emplace_back(std::make_unique<QMenu>()).get();
    menu->setIcon(QIcon(QStringLiteral(":/Tarvelon/Resources/") + entry.icon));
    keepTranslated([menu, entry] { menu->setTitle(tr(entry.text)); });
    return menu;
}

QMenu* ChannelToolBar::makeChoice(Entry title, std::initializer_list<Entry> entries, std::function<void(int)> report,
                                  int checked)
{
    QMenu* menu = makeMenu(title);
    auto* group = new QActionGroup(menu);
    for (const Entry& entry : entries) {
        const int position = group->actions().size();
        QAction* action = group->addAction(makeAction(entry));
        action->setCheckable(checked >= 0);
        action->setChecked(position == checked);
        connect(action, &QAction::triggered, this, [report, position] { report(position); });
    }
    menu->addActions(group->actions());
    return menu;
}

QAction* ChannelToolBar::addButton(Entry entry)
{
    QAction* action = makeAction(entry);
    addAction(action);
    addSeparator();
    return action;
}

void ChannelToolBar::addMenuButton(QMenu* menu)
{
    addAction(menu->menuAction());
    static_cast<QToolButton*>(widgetForAction(menu->menuAction()))->setPopupMode(QToolButton::InstantPopup);
    addSeparator();
}

SwitchButton* ChannelToolBar::addSwitch(const char* text, const QString& objectName, QLabel** labelOut)
{
    auto* label = new QLabel;
    if (labelOut)
        *labelOut = label;
    else
        keepTranslated([label, text] { label->setText(' ' + tr(text) + ' '); });
    addWidget(label);
    auto* button = new SwitchButton;
    button->setObjectName(objectName);
    button->setFixedSize(kSwitchSize);
    addWidget(button);
    addSeparator();
    return button;
}

void ChannelToolBar::setChannel(uint8_t windowKind)
{
    if (windowKind != kMergeWindowKind)
        return;
    m_channelList = new QStandardItemModel(this);
    for (std::size_t channel = 0; channel < ChannelFeedHub::kChannelCount; ++channel) {
        auto* item = new QStandardItem;
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Checked);
        keepTranslated([item, channel] { item->setText(tr("Channel") + ' ' + QString::number(channel)); });
        m_channelList->appendRow(item);
    }
    connect(m_channelList, &QStandardItemModel::dataChanged, this, &ChannelToolBar::onItemCheckStateChanged);

    auto* box = new QComboBox;
    box->setModel(m_channelList);
    // The delegate of some styles draws a menu, whose check marks cannot be clicked.
    box->setItemDelegate(new QStyledItemDelegate(box));
    addWidget(box);
    addSeparator();
}

void ChannelToolBar::onItemCheckStateChanged()
{
    QList<int> channels;
    for (int row = 0; row < m_channelList->rowCount(); ++row) {
        if (m_channelList->item(row)->checkState() == Qt::Checked)
            channels.append(row);
    }
    Q_EMIT onMergeCurrentChannel(channels);
}

void ChannelToolBar::SelectiveDis()
{
    const QPointer<ChannelToolBar> alive(this);
    SelectiveDisplay dialog;
    dialog.exec();
    if (alive && dialog.saved)
        Q_EMIT ReturnDisplay();
}

void ChannelToolBar::setPauseSwitch(bool on)
{
    m_pauseSwitch->setState(on);
}

void ChannelToolBar::setRealTimeSaveSwitch(bool on)
{
    m_realTimeSaveSwitch->setState(on);
}

void ChannelToolBar::setRealTimeSaveCompleting(bool completing)
{
    m_completing = completing;
    setRealTimeSaveLabel();
    fitButtons();
}

void ChannelToolBar::setRealTimeSaveLabel()
{
    // As wide as the wider of its texts, so that the switch beside it does not move away from the user's pointer.
    const QString texts[] = {' ' + tr("Real time save") + ' ', ' ' + tr("Completing file...") + ' '};
    int widest = 0;
    for (const QString& text : texts) {
        m_realTimeSaveLabel->setText(text);
        widest = std::max(widest, m_realTimeSaveLabel->sizeHint().width());
    }
    m_realTimeSaveLabel->setMinimumWidth(widest);
    m_realTimeSaveLabel->setText(texts[m_completing ? 1 : 0]);
}

void ChannelToolBar::keepTranslated(std::function<void()> setText)
{
    setText();
    m_textSetters.push_back(std::move(setText));
}

void ChannelToolBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        for (const auto& setText : m_textSetters)
            setText();
        fitButtons();
    }
    QToolBar::changeEvent(event);
}

void ChannelToolBar::resizeEvent(QResizeEvent* event)
{
    fitButtons();
    QToolBar::resizeEvent(event);
}

/// The overflow menu cannot hold the switches and the channel list, so in a narrow window the texts give way first.
void ChannelToolBar::fitButtons()
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    if (sizeHint().width() > width())
        setToolButtonStyle(Qt::ToolButtonIconOnly);
}
