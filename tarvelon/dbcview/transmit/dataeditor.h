#pragma once

#include <QWidget>

class QLineEdit;

/// The DATA cell of the send list: a line that keeps typed digits in pairs, and a button for the byte editor.
class DataEditor : public QWidget
{
    Q_OBJECT

public:
    explicit DataEditor(const QString& text);

    QString text() const;
    /// Shows the text as it stands.
    void setText(const QString& text);
    /// Counts as an edit by the user.
    void enterBytes(const QByteArray& bytes);

    /// The text as `size` bytes: cut, or padded with zeros. All zeros when its groups do not come to that size.
    QByteArray payload(int size) const;

Q_SIGNALS:
    void edited();
    void byteEditorRequested();

private:
    void formatTypedText(const QString& text);

    QLineEdit* m_line;
};
