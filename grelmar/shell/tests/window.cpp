#include "grelmar/shell/tests/window.h"

#include "grelmar/link/portfile.h"
#include "grelmar/shell/database/dbcpanel.h"
#include "grelmar/tiles/signaldrag.h"
#include "grelmar/tiles/value/datanumshow.h"
#include "platform/os/language.h"

#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace {

constexpr char kDbc[] = R"(VERSION ""
NS_ :
BS_:
BU_: Node
BO_ 291 Short: 2 Node
 SG_ Level : 0|16@1+ (0.1,0) [0|6553.5] "V" Node
BO_ 256 Engine: 8 Node
 SG_ Speed : 8|16@1+ (1,0) [0|8000] "rpm" Node
 SG_ Coolant : 0|8@1+ (0.1,-40) [-40|215] "degC" Node
BO_ 512 Vehicle: 8 Node
 SG_ Speed : 0|8@1+ (2,0) [0|300] "km/h" Node
BO_ 768 Tyres: 2 Node
 SG_ Wheel M : 0|8@1+ (1,0) [0|3] "" Node
 SG_ Rear m1 : 8|8@1+ (1,0) [0|255] "" Node
 SG_ Front m0 : 8|8@1+ (1,0) [0|255] "" Node
BO_ 2566848513 Wide: 8 Node
 SG_ Total : 0|64@1+ (1,0) [0|1] "" Node
)";

} // namespace

Window::Window()
{
    testkit::writeFile("Config.ini", "[Language]\nValue=2\n");
    testkit::writeFile("bus.dbc", kDbc);
    writePortFile(analyser.port());
    restart();
}

Window::~Window()
{
    window.reset();
    os::setLanguage(os::Language::English);
}

void Window::restart()
{
    window.reset();
    window = std::make_unique<Grelmar>();
    window->show();
    QCoreApplication::processEvents();
}

QString Window::label(const QString& name) const
{
    return child<QLabel>(name).text();
}

QStringList Window::properties() const
{
    QStringList rows;
    for (QTreeWidgetItemIterator row(&child<QTreeWidget>("attributeTree")); *row; ++row)
        rows << ((*row)->parent() ? (*row)->text(0) + '=' + (*row)->text(1) : (*row)->text(0));
    return rows;
}

void Window::trigger(const QString& action) const
{
    child<QAction>("action" + action).trigger();
}

Page& Window::addPage() const
{
    testkit::click(child<QPushButton>("addPage"));
    book().setCurrentIndex(book().count() - 1);
    QCoreApplication::processEvents();
    return *book().currentPage();
}

void Window::toggleRunning(int pageIndex) const
{
    testkit::click(testkit::child<QPushButton>(page(pageIndex), "runButton"));
}

void Window::chooseChannel(int pageIndex, int channel) const
{
    testkit::child<QComboBox>(page(pageIndex), "channelBox").setCurrentIndex(channel);
}

void Window::loadDbc(const QString& path)
{
    dialogs.chooseFile(path);
    testkit::click(child<QPushButton>("pushButtonOpen"));
    ASSERT_TRUE(testkit::waitFor([] { return !QGuiApplication::overrideCursor(); }));
}

QTreeWidgetItem* Window::signalRow(const QString& message, const QString& signal) const
{
    for (QTreeWidgetItem* row : signalTree().findItems(signal, Qt::MatchExactly | Qt::MatchRecursive, 1)) {
        if (row->parent() && row->parent()->text(1) == message)
            return row;
    }
    throw std::runtime_error("no row for " + signal.toStdString());
}

void Window::drop(QWidget& tile, const QString& message, const QString& signal) const
{
    signalTree().setCurrentItem(signalRow(message, signal));
    const std::unique_ptr<QMimeData> data(signaldrag::mimeData(signal));
    QDragEnterEvent enter(tile.rect().center(), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(&tile, &enter);
    QDropEvent dropped(tile.rect().center(), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(&tile, &dropped);
}

DataNumShow& Window::addNumber(const QString& message, const QString& signal) const
{
    auto& tile = addTile<DataNumShow>("DataShow");
    drop(tile, message, signal);
    return tile;
}

QString Window::shown(const QWidget& numberTile)
{
    return testkit::child<QLineEdit>(numberTile, "m_valueEdit").text();
}

bool Window::comesToShow(const QWidget& numberTile, const QString& text)
{
    return testkit::waitFor([&] { return shown(numberTile) == text; });
}

void Window::clickTile(QWidget& tile)
{
    QTest::mouseClick(&tile, Qt::LeftButton);
}

void Window::chooseFromMenu(QWidget& tile, const QString& entry)
{
    dialogs.onNext<QMenu>([entry](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            if (action->text() == entry)
                menu.setActiveAction(action);
        }
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    QTest::mousePress(&tile, Qt::RightButton);
}

void Window::send(quint32 id, const char* hexData, quint8 channel, bool extended)
{
    const quint8 flags = extended || id > 0x7FF ? 0x40 : 0;
    analyser.send(testkit::FeedRecord{id, QByteArray::fromHex(hexData), m_timeStamp += 1000, channel, flags}.packet());
}
