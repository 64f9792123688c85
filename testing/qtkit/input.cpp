#include "testing/qtkit/qtkit.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

namespace testkit {

void click(QWidget& widget)
{
    const bool hasIndicator = qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, hasIndicator ? QPoint(6, widget.height() / 2) : QPoint());
}

void type(QWidget& editor, const QString& text)
{
    QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_Delete);
    for (const QChar character : text) {
        if (character.unicode() < 0x80)
            QTest::keyClick(&editor, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &editor, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

} // namespace testkit
