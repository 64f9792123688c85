#include "tarvelon/dbcview/transmit/dataeditor.h"

#include "common/hextext.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <limits>

DataEditor::DataEditor(const QString& text) : m_line(new QLineEdit(this))
{
    // The longest J1939 payload needs more characters than a line holds by default.
    m_line->setMaxLength(std::numeric_limits<int>::max());
    setText(text);
    m_line->setPlaceholderText(QStringLiteral("请输入十六进制数据"));
    m_line->setAlignment(Qt::AlignCenter);
    m_line->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9A-Fa-f ]*"), m_line));

    auto* button = new QPushButton(QStringLiteral("..."), this);
    button->setFixedWidth(30);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->setSpacing(3);
    layout->addWidget(m_line);
    layout->addWidget(button);

    connect(m_line, &QLineEdit::textEdited, this, &DataEditor::formatTypedText);
    connect(m_line, &QLineEdit::textEdited, this, &DataEditor::edited);
    connect(button, &QPushButton::clicked, this, &DataEditor::byteEditorRequested);
}

QString DataEditor::text() const
{
    return m_line->text();
}

void DataEditor::setText(const QString& text)
{
    m_line->setText(text);
    m_line->setCursorPosition(0);
}

void DataEditor::enterBytes(const QByteArray& bytes)
{
    setText(text::hexBytes(bytes));
    Q_EMIT edited();
}

QByteArray DataEditor::payload(int size) const
{
    QStringList groups = text().simplified().split(' ', Qt::SkipEmptyParts).mid(0, size);
    while (groups.size() < size)
        groups << QStringLiteral("00");
    const QByteArray bytes = QByteArray::fromHex(groups.join(QString()).toLatin1());
    return bytes.size() == size ? bytes : QByteArray(size, 0);
}

void DataEditor::formatTypedText(const QString& text)
{
    const int cursor = m_line->cursorPosition();
    const int digitsBeforeCursor = cursor - text.leftRef(cursor).count(' ');

    const QString digits = text.simplified().remove(' ').toUpper();
    QStringList pairs;
    for (int index = 0; index < digits.size(); index += 2)
        pairs << digits.mid(index, 2);

    const QSignalBlocker blocker(m_line);
    m_line->setText(pairs.join(' '));
    m_line->setCursorPosition(digitsBeforeCursor > 0 ? digitsBeforeCursor + (digitsBeforeCursor - 1) / 2 : 0);
}
