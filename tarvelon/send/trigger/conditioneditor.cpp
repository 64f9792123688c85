#include "tarvelon/send/trigger/conditioneditor.h"
#include "ui_triggersettingdialog.h"
#include "widgets/storedchoice.h"

#include "tarvelon/send/panels/panelparts.h"
#include "tarvelon/send/trigger/triggertexts.h"

namespace {

using Entry = TriggerSettingData;

constexpr int kByteTestCount = 8;
/// "Non", the first item of the operation box and of the length box.
constexpr int kNoneItem = 0;

quint32 hexValue(const QLineEdit* edit)
{
    return edit->text().toUInt(nullptr, 16);
}

} // namespace

ConditionEditor::ConditionEditor(const Ui::TriggerSettingDialog& form) : m_form(form)
{
    PanelParts::setInputRule(form.m_pLineEditID2, "[a-fA-F0-9]{8}");
    PanelParts::setInputRule(form.m_pLineEditID3, "[a-fA-F0-9]{8}");
    for (int n = 1; n <= kByteTestCount; ++n) {
        const QString number = QString::number(n);
        const ByteTest test{form.widget_6->findChild<QLineEdit*>("m_pLineEditDigit" + number),
                            form.widget_6->findChild<QComboBox*>("m_pComboxOpera" + number),
                            form.widget_6->findChild<QLineEdit*>("m_pLineEditValue" + number)};
        PanelParts::setInputRule(test.digit, "^(25[0-5]|2[0-4][0-9]|[0-1]?[0-9]?[0-9])$");
        PanelParts::setInputRule(test.value, "[a-fA-F0-9]{2}");
        m_byteTests.append(test);
    }

    m_conditions = {
        {form.m_pCheckboxID, {form.m_pLabelFrameID, form.m_pComboxOperation, form.m_pLineEditID3}},
        {form.m_pCheckboxFormat, {form.m_pLabelFormat, form.m_pComboxFormat}},
        {form.m_pCheckboxType, {form.m_pLabelType, form.m_pComboxType}},
        {form.m_pCheckboxLen, {form.m_pLabelLen, form.m_pComboxLen}},
        {form.m_pCheckboxData, {form.m_pLabelData, form.widget_6}},
    };
    for (const Condition& condition : std::as_const(m_conditions)) {
        connect(condition.check, &QCheckBox::toggled, this,
                [this, condition](bool checked) { ConditionEnable(condition, checked); });
    }
    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(form.m_pComboxOperation, indexChanged, this, &ConditionEditor::onIDDigitOperation);
    connect(form.m_pComboxAction, indexChanged, this, &ConditionEditor::setActionCombox);

    InitValue();
    form.m_pComboxAction->setEnabled(false);
}

void ConditionEditor::InitValue()
{
    for (const Condition& condition : std::as_const(m_conditions)) {
        condition.check->setChecked(false);
        condition.check->setEnabled(false);
        ConditionEnable(condition, false);
    }
    for (QLineEdit* edit : m_form.groupBox_2->findChildren<QLineEdit*>())
        edit->clear();
    m_form.m_pComboxAction->setCurrentIndex(Entry::PauseDisplay);
    m_form.m_pSendConfig->setEnabled(false);
}

void ConditionEditor::setCheckEnable()
{
    for (const Condition& condition : std::as_const(m_conditions))
        condition.check->setEnabled(true);
    m_form.m_pComboxAction->setEnabled(true);
}

void ConditionEditor::setCondition(const TriggerGroup& group)
{
    InitValue();
    setCheckEnable();
    for (const Entry& entry : group) {
        switch (entry.nFlage) {
        case Entry::Identifier:
            setID(entry);
            break;
        case Entry::Format:
            setFrameFormat(entry);
            break;
        case Entry::Type:
            setFrameType(entry);
            break;
        case Entry::Length:
            setDataLen(entry);
            break;
        case Entry::DataBytes:
            setData(entry);
            break;
        case Entry::Action:
            setAction(entry);
            break;
        }
    }
}

std::optional<ConditionEditor::Result> ConditionEditor::getCondition() const
{
    Result result;
    const auto add = [&result](Entry::Kind kind, quint32 value, const QString& text) {
        result.group.append({.nFlage = kind, .Value = value});
        result.text += text;
    };

    if (m_form.m_pCheckboxID->isChecked() && !addIdentifier(result))
        return std::nullopt;
    if (const int format = m_form.m_pComboxFormat->currentIndex(); m_form.m_pCheckboxFormat->isChecked())
        add(Entry::Format, format, TriggerTexts::format(format));
    if (const int type = m_form.m_pComboxType->currentIndex(); m_form.m_pCheckboxType->isChecked())
        add(Entry::Type, type, TriggerTexts::type(type));
    if (const QString length = m_form.m_pComboxLen->currentText(); m_form.m_pCheckboxLen->isChecked())
        add(Entry::Length, length.toUInt(), TriggerTexts::length(length));
    if (m_form.m_pCheckboxData->isChecked() && !addByteTests(result))
        return std::nullopt;
    result.group.append({.nFlage = Entry::Action, .nAction = m_form.m_pComboxAction->currentIndex()});
    return result;
}

void ConditionEditor::ConditionEnable(const Condition& condition, bool enabled)
{
    for (QWidget* editor : condition.editors)
        editor->setEnabled(enabled);
    if (condition.check == m_form.m_pCheckboxID)
        onIDDigitOperation(m_form.m_pComboxOperation->currentIndex());
    if (condition.check == m_form.m_pCheckboxLen && !enabled)
        m_form.m_pComboxLen->setCurrentIndex(kNoneItem);
}

void ConditionEditor::onIDDigitOperation(int index)
{
    m_form.m_pLineEditID2->setEnabled(index != kNoneItem && m_form.m_pCheckboxID->isChecked());
    if (index == kNoneItem)
        m_form.m_pLineEditID2->clear();
}

void ConditionEditor::setActionCombox(int index)
{
    m_form.m_pSendConfig->setEnabled(index != Entry::PauseDisplay);
}

void ConditionEditor::setID(const Entry& entry)
{
    m_form.m_pCheckboxID->setChecked(true);
    // The box has no item for the plain comparison's number, so that one selects "Non".
    selectOrFirst(m_form.m_pComboxOperation, entry.nOperation);
    const bool masked = m_form.m_pComboxOperation->currentIndex() != kNoneItem;
    m_form.m_pComboxOperation->setEnabled(masked);
    if (masked)
        m_form.m_pLineEditID2->setText(QString::number(entry.nOperationValue, 16));
    m_form.m_pLineEditID3->setText(QString::number(entry.Value, 16));
}

void ConditionEditor::setFrameFormat(const Entry& entry)
{
    m_form.m_pCheckboxFormat->setChecked(true);
    selectOrFirst(m_form.m_pComboxFormat, entry.Value);
}

void ConditionEditor::setFrameType(const Entry& entry)
{
    m_form.m_pCheckboxType->setChecked(true);
    selectOrFirst(m_form.m_pComboxType, entry.Value);
}

void ConditionEditor::setDataLen(const Entry& entry)
{
    m_form.m_pCheckboxLen->setChecked(true);
    m_form.m_pComboxLen->setCurrentText(QString::number(entry.Value));
}

void ConditionEditor::setData(const Entry& entry)
{
    for (int j = 0; j < std::min(entry.listData.size(), kByteTestCount); ++j)
        setNumDigitData(entry.listData[j], j);
}

void ConditionEditor::setNumDigitData(const DataCorre& test, int index)
{
    m_form.m_pCheckboxData->setChecked(true);
    m_byteTests[index].digit->setText(QString::number(test.Digit));
    selectOrFirst(m_byteTests[index].comparison, test.Oper);
    m_byteTests[index].value->setText(QString::number(test.Val, 16));
}

void ConditionEditor::setAction(const Entry& entry)
{
    selectOrFirst(m_form.m_pComboxAction, entry.nAction);
}

bool ConditionEditor::addIdentifier(Result& result) const
{
    const QLineEdit* mask = m_form.m_pLineEditID2;
    const QLineEdit* value = m_form.m_pLineEditID3;
    const int item = m_form.m_pComboxOperation->currentIndex();
    if (value->text().isEmpty() || (item != kNoneItem && mask->text().isEmpty()))
        return false;
    const int operation = item == kNoneItem ? Entry::Plain : item;
    result.group.append({.nFlage = Entry::Identifier,
                         .nOperation = operation,
                         .Value = hexValue(value),
                         .nOperationValue = hexValue(mask)});
    result.text += TriggerTexts::identifier(operation, mask->text(), value->text());
    return true;
}

bool ConditionEditor::addByteTests(Result& result) const
{
    QList<DataCorre> tests;
    for (const ByteTest& editors : m_byteTests) {
        if (editors.digit->text().isEmpty())
            continue;
        tests.append(
            {editors.digit->text().toUInt(), uint(editors.comparison->currentIndex()), hexValue(editors.value)});
        if (tests.last().Digit >= Ovix_CANFD_Data::kMaxLength)
            return false;
    }
    result.group.append({.nFlage = Entry::DataBytes, .listData = tests});
    result.text += TriggerTexts::byteTests(tests);
    return !tests.isEmpty();
}
