#include "widgets/taskdatawidget.h"

#include "common/hextext.h"
#include "ui_taskdatawidget.h"
#include "widgets/datadetailswdiget.h"

#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

namespace {

/// The two digits of each byte, in the case in which they were typed. An odd group gets a leading zero.
QStringList digitPairs(const QString& text)
{
    static const QRegularExpression notHex(QStringLiteral("[^0-9a-fA-F]"));
    QStringList pairs;
    for (QString group : text.simplified().split(u' ')) {
        group.remove(notHex);
        if (group.size() % 2 != 0)
            group.prepend(u'0');
        for (int i = 0; i < group.size(); i += 2)
            pairs.append(group.mid(i, 2));
    }
    return pairs;
}

QString withClosingBlank(const QString& text)
{
    return text.isEmpty() ? text : text + u' ';
}

} // namespace

TaskDataWidget::TaskDataWidget(int row, QWidget* parent, Mode mode)
    : QWidget(parent, Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::TaskDataWidget>()), m_mode(mode), m_row(row)
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    m_ui->m_lineEditData->setReadOnly(mode == Mode::ReadOnly);
    m_ui->m_lineEditData->setCursorPosition(0);
    connect(m_ui->m_lineEditData, &QLineEdit::textChanged, this, &TaskDataWidget::slot_sendTextLength);
    connect(m_ui->m_pPushButtonEdite, &QPushButton::clicked, this, &TaskDataWidget::onPushButtonDataEdite);
}

TaskDataWidget::~TaskDataWidget() = default;

QString TaskDataWidget::text() const
{
    return m_ui->m_lineEditData->text();
}

void TaskDataWidget::setText(const QString& text)
{
    QLineEdit* line = m_ui->m_lineEditData;
    line->setText(text);
    // A narrow column shows the first bytes, unless the user is typing at the end.
    if (!line->hasFocus())
        line->setCursorPosition(0);
}

void TaskDataWidget::setDataText(const QString& text)
{
    setText(withClosingBlank(digitPairs(text).join(u' ')));
}

QByteArray TaskDataWidget::bytes() const
{
    using text::OddDigits;
    return text::parseHexBytes(text(), m_mode == Mode::Editable ? OddDigits::PadEachGroup : OddDigits::PairFromEnd);
}

void TaskDataWidget::setDataLength(int length)
{
    const QByteArray present = bytes();
    if (present.size() != length)
        setText(text::hexBytes(present.leftJustified(std::max(0, length), '\0', true)));
}

void TaskDataWidget::onPushButtonDataEdite()
{
    Q_EMIT getID(m_row);
    const QByteArray present = bytes();
    using Variant = DataDetailsWdiget::Variant;
    DataDetailsWdiget editor(present.size(), m_idText, present, DataDetailsWdiget::EditMode, nullptr,
                             m_mode == Mode::Editable ? Variant::OfflineTool : Variant::Analyser);
    // Unplugging the adapter can take the list away while the editor is open.
    const QPointer<TaskDataWidget> alive(this);
    if (editor.exec() == QDialog::Accepted && alive)
        setText(withClosingBlank(text::hexBytes(editor.getData())));
}

void TaskDataWidget::slot_getID(const QString& idText)
{
    m_idText = idText;
}

void TaskDataWidget::slot_sendTextLength()
{
    Q_EMIT singl_length(text().simplified().remove(u' ').size(), m_row);
}

void TaskDataWidget::slot_clearText(int byteCount)
{
    setText(withClosingBlank(digitPairs(text()).mid(0, std::max(0, byteCount)).join(u' ')));
}
