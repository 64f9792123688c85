#include "tarvelon/send/trigger/triggertexts.h"

namespace {

QString listTests(const QString& pattern, const QList<DataCorre>& tests)
{
    const QStringList comparisons{"=", "<", ">"};
    QString text;
    for (const DataCorre& test : tests)
        text += pattern.arg(test.Digit).arg(comparisons.value(int(test.Oper))).arg(test.Val, 0, 16);
    return text;
}

} // namespace

QString TriggerTexts::identifier(int operation, const QString& mask, const QString& value)
{
    if (operation == TriggerSettingData::Plain)
        return tr("Frame ID = 0x") + value + '\n';
    const QStringList operations{"", "And(&)", "Or(|)", "Xor(^)"};
    return tr("Frame ID ") + operations.value(operation) + " 0x" + mask + tr(" = 0x") + value + '\n';
}

QString TriggerTexts::format(quint32 value)
{
    return tr("Frame Format = ") + (value == 0 ? tr("Data") : tr("Remote")) + '\n';
}

QString TriggerTexts::type(quint32 value)
{
    return tr("Frame type = ") + (value == 0 ? tr("Standatd") : tr("Extend")) + '\n';
}

QString TriggerTexts::length(const QString& value)
{
    return tr("Frame Len = ") + value + '\n';
}

QString TriggerTexts::byteTests(const QList<DataCorre>& tests)
{
    return listTests("Data%1 %2 0x%3, ", tests) + '\n';
}

QString TriggerTexts::loadedByteTests(const QList<DataCorre>& tests)
{
    return listTests("The Data %1 %2 %3 ,", tests);
}

QString TriggerTexts::action(int effect)
{
    return QStringList{tr("Pause Display"), tr("Send Data"), tr("SendAndPause")}.value(effect);
}
