#include "grelmar/tiles/tests/tilefixture.h"

#include "grelmar/tiles/signaldrag.h"

#include <QApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

DbcDatabasePtr loadTestDatabase()
{
    return DbcDatabase::load(testkit::writeFile("tiles.dbc", R"(VERSION ""

NS_ :

BS_:

BU_: Ecu

BO_ 256 Engine: 8 Ecu
 SG_ Speed : 0|8@1+ (1,0) [0|250] "km/h" Ecu
 SG_ Heat : 8|8@1+ (1,-40) [-40|215] "degC" Ecu
 SG_ Lambda : 16|8@1+ (0.1,0) [0.2|1.1] "" Ecu
 SG_ Flat : 24|8@1+ (1,0) [0|0] "V" Ecu
 SG_ Distance : 32|32@1+ (1,0) [0|4294967295] "m" Ecu

BO_ 512 Gearbox: 8 Ecu
 SG_ Speed : 0|8@1+ (2,0) [0|500] "rpm" Ecu
 SG_ Pressure : 8|8@1+ (1,0) [200|255] "kPa" Ecu
 SG_ Level : 16|8@1+ (1,0) [0|60] "l" Ecu
 SG_ Reversed : 24|8@1+ (1,0) [9|3] "" Ecu

BO_ 768 Multiplexed: 8 Ecu
 SG_ Selector M : 0|8@1+ (1,0) [0|1] "" Ecu
 SG_ Fine m1 : 8|32@1+ (1E-008,0) [0|40] "" Ecu
)"));
}

CANFD_Frame frame(quint32 id, quint64 stamp, std::initializer_list<uint8_t> data)
{
    CANFD_Frame result{.id = id, .length = 8, .timeStamp = stamp};
    std::ranges::copy(data, result.data.begin());
    return result;
}

TileTest::TileTest()
{
    page.resize(1200, 900);
    page.show();
}

bool TileTest::drop(QWidget& tile, const QString& signalName)
{
    const std::unique_ptr<QMimeData> data(signaldrag::mimeData(signalName));
    QDragEnterEvent enter({20, 20}, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&tile, &enter);
    QDropEvent event({20, 20}, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&tile, &event);
    return enter.isAccepted() && event.isAccepted();
}

void TileTest::dragMouse(QWidget& widget, QPoint from, QPoint to)
{
    QTest::mousePress(&widget, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, widget.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&widget, &move);
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, from);
}

void TileTest::turnWheel(QWidget& widget, QPoint pos, int steps)
{
    QWheelEvent event(pos, widget.mapToGlobal(pos), {}, {0, steps * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                      {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

void TileTest::chooseInMenu(QWidget& tile, const QString& entry)
{
    dialogs.onNext<QMenu>([entry](QMenu& menu) {
        for (QAction* action : menu.findChildren<QAction*>()) {
            if (action->text() != entry)
                continue;
            if (action->parent() != &menu) {
                action->trigger();
                menu.close();
            } else {
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
            }
            return;
        }
        ADD_FAILURE() << "no entry " << entry.toStdString();
        menu.close();
    });
    QTest::mouseClick(&tile, Qt::RightButton, {}, {15, 15});
}
