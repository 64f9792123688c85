#include "tarvelon/send/panels/panelparts.h"

#include "common/canlimits.h"
#include "tarvelon/send/engine/records.h"
#include "widgets/popups.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpressionValidator>

void PanelParts::inform(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, tr("Hit"), text);
}

QMessageBox* PanelParts::announce(QWidget* parent, const QString& text)
{
    return showInformation(parent, tr("Hit"), text);
}

quint32 PanelParts::identifierOf(const QString& text)
{
    return quint32(std::min<quint64>(text.toULongLong(nullptr, 16), std::numeric_limits<quint32>::max()));
}

bool PanelParts::checkIdentifier(QWidget* parent, quint32 id, bool extended)
{
    if (id <= maxIdentifier(extended))
        return true;
    inform(parent, extended ? tr("Extend frame ID range is 0 - 0x1FFFFFFF") : tr("Stande frame ID range is 0 - 0x7FF"));
    return false;
}

void PanelParts::setInputRule(QLineEdit* edit, const QString& pattern)
{
    const QValidator* previous = edit->validator();
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    delete previous;
}

void PanelParts::addColons(QWidget* panel)
{
    constexpr QChar kColon(0xFF1A);
    for (QLabel* label : panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!label->text().endsWith(kColon))
            label->setText(label->text() + kColon);
    }
}

void PanelParts::offerProtocols(QComboBox* box, int channelProtocol)
{
    const QStringList names{"CAN", "CANFD", tr("FD BRS")};
    box->clear();
    if (channelProtocol < 0 || channelProtocol >= names.size())
        return;
    box->addItems(names.mid(0, channelProtocol + 1));
    box->setCurrentIndex(channelProtocol);
}

void PanelParts::retranslateProtocols(QComboBox* box)
{
    box->setItemText(ovix::ProtocolFdBrs, tr("FD BRS"));
}

void PanelParts::offerLengths(QComboBox* box, int protocol)
{
    box->clear();
    for (const int length : kDataLengths) {
        if (length <= maxDataLength(protocol))
            box->addItem(QString::number(length));
    }
}
