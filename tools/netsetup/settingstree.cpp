#include "tools/netsetup/settingstree.h"

#include "common/hextext.h"
#include "widgets/choicebox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

#include <utility>

namespace netsetup {
namespace {

constexpr int kEditorColumn = 1;
constexpr int kTimingWordDigits = 8;
constexpr char kUpTo50[] = "50|[1-4]?[0-9]";
constexpr char kUpTo255[] = "25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[0-9]?[0-9]";
constexpr auto kIndexChanged = qOverload<int>(&QComboBox::currentIndexChanged);

QCheckBox* checkEditor(Field& field)
{
    auto* box = new QCheckBox;
    box->setChecked(field.number() == 1);
    QObject::connect(box, &QCheckBox::toggled, [&field](bool checked) { field = {QString::number(checked)}; });
    return box;
}

QComboBox* choiceEditor(const Row& row, Field& field, bool translate = true)
{
    auto* box = new ChoiceBox;
    for (const Option& option : row.options)
        box->addItem(translate ? translated(option.text) : option.text);
    box->setCurrentIndex(row.offers(field.number()) ? field.number() : -1);
    QObject::connect(box, kIndexChanged, [&field](int index) { field = {QString::number(index)}; });
    return box;
}

QLineEdit* textEditor(const Row& row, Field& field)
{
    auto* line = new QLineEdit(field.text);
    line->setCursorPosition(0);
    line->setReadOnly(row.kind == Kind::Mac);
    if (row.kind == Kind::Password)
        line->setEchoMode(QLineEdit::Password);
    if (row.kind == Kind::Packages || row.kind == Kind::Timeout) {
        const QRegularExpression pattern(row.kind == Kind::Packages ? kUpTo50 : kUpTo255);
        line->setValidator(new QRegularExpressionValidator(pattern, line));
    }
    QObject::connect(line, &QLineEdit::textChanged, [&field, original = field](const QString& text) {
        field = text == original.text ? original : Field{text};
    });
    return line;
}

/// For what an adapter only reports: it cannot be edited, but must stay easy to read.
QWidget* disabled(QWidget* editor)
{
    QPalette palette = editor->palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    editor->setPalette(palette);
    editor->setEnabled(false);
    return editor;
}

QWidget* makeEditor(const Row& row, Field& field, const PageStyle& style)
{
    switch (row.kind) {
    case Kind::Check:
        return checkEditor(field);
    case Kind::Choice:
    case Kind::Protocol:
    case Kind::Rate:
        return choiceEditor(row, field);
    case Kind::FdSupport:
        if (style.fdSupportAsChoice)
            return disabled(choiceEditor(row, field, style.fdSupportTranslated));
        return disabled(new QLineEdit(translated(row.options[field.number() == 1].text)));
    case Kind::InterfaceName:
    case Kind::ChannelCount:
    case Kind::Version:
    case Kind::Description:
        return disabled(textEditor(row, field));
    default:
        return textEditor(row, field);
    }
}

/// A preset rate shows its word, and only a custom one can be typed.
void coupleRate(const Row& rate, QComboBox* choice, QLineEdit* word)
{
    word->setReadOnly(rate.isPreset(choice->currentIndex()));
    QObject::connect(choice, kIndexChanged, word, [&rate, word](int index) {
        word->setReadOnly(rate.isPreset(index));
        if (rate.isPreset(index))
            word->setText(text::hex(rate.options[index].timingWord, kTimingWordDigits));
    });
}

void setEnabled(const QList<QWidget*>& editors, bool enabled)
{
    for (QWidget* editor : editors)
        editor->setEnabled(enabled);
}

} // namespace

void SettingsTree::show(AdapterSettings settings, const PageStyle& style)
{
    clear();
    m_settings = std::move(settings);
    m_style = style;

    onAddDeviceProtrol();
    for (int channel = 0; channel < std::ssize(m_settings.channels); ++channel)
        onAddDeviceCanProtrol(channel);
    onAddDeviceIPInfo();
    if (m_settings.hasWifi())
        onAddDeviceWIFIInfo();
    m_tree->expandAll();
    m_bTreeLoaded = true;
}

void SettingsTree::clear()
{
    m_tree->clear();
    // The tree would delete them later, but they refer to settings that are about to go.
    qDeleteAll(std::exchange(m_editors, {}));
    m_bTreeLoaded = false;
}

void SettingsTree::onAddDeviceProtrol()
{
    addPage(translated(QT_TRANSLATE_NOOP("Quessa", "BasiInformation")), deviceRows(m_settings), m_settings.device);
}

void SettingsTree::onAddDeviceCanProtrol(int channel)
{
    const BuiltPage page = addPage(QString("CAN%1").arg(channel), channelRows(), m_settings.channels[channel].fields);
    const auto onComBoxCANProtrol = [dataRate = page.groups.at(Group::DataRate)](int index) {
        setEnabled(dataRate, index != ClassicCan && index != CanFd);
    };
    QComboBox* protocol = page.choices.at(key::kCanProtocol);
    connect(protocol, kIndexChanged, onComBoxCANProtrol);
    if (m_style.dataRateRuleAtOnce)
        onComBoxCANProtrol(protocol->currentIndex());

    connect(addButton(page, QT_TRANSLATE_NOOP("Quessa", "Filter")), &QPushButton::clicked, this,
            [this, channel] { Q_EMIT filtersRequested(channel); });
}

void SettingsTree::onAddDeviceIPInfo()
{
    const BuiltPage page =
        addPage(translated(QT_TRANSLATE_NOOP("Quessa", "LAN Set")), lanRows(), m_settings.lan.fields);
    QPushButton* targets = addButton(page, QT_TRANSLATE_NOOP("Quessa", "LAN Target IP"));
    connect(targets, &QPushButton::clicked, this, &SettingsTree::lanTargetsRequested);
    if (!m_style.tcpRule)
        return;

    const auto onComboxTcpModelChange = [targets](int index) { targets->setEnabled(index != TcpServerChoice); };
    QComboBox* protocol = page.choices.at(key::kTcpProtocol);
    connect(protocol, kIndexChanged, onComboxTcpModelChange);
    onComboxTcpModelChange(protocol->currentIndex());
}

void SettingsTree::onAddDeviceWIFIInfo()
{
    const BuiltPage page =
        addPage(translated(QT_TRANSLATE_NOOP("Quessa", "WIFI Set")), wifiRows(), m_settings.wifi.fields);
    const auto onComBoxWifiModelChange = [groups = page.groups](int index) {
        setEnabled(groups.at(Group::AccessPoint), index != StationChoice);
        setEnabled(groups.at(Group::Station), index != AccessPointChoice);
    };
    QComboBox* mode = page.choices.at(key::kWifiMode);
    connect(mode, kIndexChanged, onComBoxWifiModelChange);
    onComBoxWifiModelChange(mode->currentIndex());

    connect(addButton(page, QT_TRANSLATE_NOOP("Quessa", "WIFI Target Ip")), &QPushButton::clicked, this,
            &SettingsTree::wifiTargetsRequested);
}

SettingsTree::BuiltPage SettingsTree::addPage(const QString& title, Rows rows, Fields& fields)
{
    BuiltPage page{new QTreeWidgetItem(m_tree, {title}), {}, {}};
    const Row* previous = nullptr;
    for (const Row& row : rows) {
        QWidget* editor = makeEditor(row, fields.at(row.key), m_style);
        addRow(page, m_style.fileLabels && row.fileLabel ? row.fileLabel : row.label, editor);
        page.groups[row.group] << editor;
        if (auto* choice = qobject_cast<QComboBox*>(editor))
            page.choices[row.key] = choice;
        if (row.kind == Kind::TimingWord)
            coupleRate(*previous, page.choices.at(previous->key), static_cast<QLineEdit*>(editor));
        previous = &row;
    }
    return page;
}

QPushButton* SettingsTree::addButton(const BuiltPage& page, const char* label)
{
    auto* button = new QPushButton(translated(QT_TRANSLATE_NOOP("Quessa", "Set")));
    addRow(page, label, button);
    return button;
}

void SettingsTree::addRow(const BuiltPage& page, const char* label, QWidget* editor)
{
    m_tree->setItemWidget(new QTreeWidgetItem(page.item, {translated(label)}), kEditorColumn, editor);
    m_editors << editor;
}

} // namespace netsetup
