#include "tarvelon/j1939obd/transmit/datatext.h"

#include "common/hextext.h"
#include "widgets/datadetailswdiget.h"

#include <QLineEdit>

namespace datatext {

QString paired(const QString& text)
{
    const QString digits = text.simplified().remove(' ').toUpper();
    QStringList pairs;
    for (int position = 0; position < digits.size(); position += 2)
        pairs << digits.mid(position, 2);
    return pairs.join(' ');
}

QByteArray bytes(const QString& text)
{
    return text::parseHexBytes(text, text::OddDigits::PairFromLeft);
}

void editBytes(QLineEdit& line, int length, const QString& idText)
{
    DataDetailsWdiget editor(length, idText, bytes(line.text()), DataDetailsWdiget::EditMode);
    if (editor.exec() == QDialog::Accepted)
        line.setText(text::hexBytes(editor.getData()));
}

} // namespace datatext
