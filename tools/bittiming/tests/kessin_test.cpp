#include "testing/qtkit/dialogs.h"
#include "tools/bittiming/aboutdialog.h"
#include "tools/bittiming/kessin.h"
#include "tools/bittiming/lpc546widget.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>

#include <algorithm>
#include <optional>

using testkit::child;

namespace {

TimingResults search(const BusPhase& phase, const TimingParam& param)
{
    TimingResults all;
    searchTimings(phase, param, {},
                  [&](const TimingResults& batch) { all.insert(all.end(), batch.begin(), batch.end()); });
    return all;
}

QString rowText(const QAbstractItemModel& model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.index(row, column).data().toString();
    return cells.join(' ');
}

void calculate(Kessin& window, const QString& arbitrationRate)
{
    auto& inputs = child<QGroupBox>(window, "m_pGroupBoxArbitration");
    testkit::type(child<QLineEdit>(inputs, "m_pLineEditBaudrate"), arbitrationRate);
    testkit::click(child<QPushButton>(window, "m_pushButtonCalculate"));
}

/// Notes where a window stands when it is shown, its native window already made.
class ShowWatch : public QObject
{
public:
    explicit ShowWatch(QWidget& window) { window.installEventFilter(this); }

    std::optional<QRect> geometry;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && !geometry && window->testAttribute(Qt::WA_WState_Created))
            geometry = window->geometry();
        return false;
    }
};

} // namespace

TEST(TimingSearch, FindsEverySettingWithThePreferredOnesFirst)
{
    const struct {
        const BusPhase& phase;
        TimingParam param;
        int preferred, plain;
        std::uint32_t firstWord;
    } cases[] = {
        {kArbitrationPhase, {500, 60, 1, 0}, 8, 293, 0x00170200},
        {kArbitrationPhase, {250, 60, 1, 0}, 8, 990, 0x001D0500},
        {kArbitrationPhase, {500, 60, 1, 1}, 6, 259, 0x02070A02},
        {kDataPhase, {250, 60, 1, 0}, 2, 63, 0x001D0500},
        {kDataPhase, {2000, 80, 1, 1}, 1, 9, 0x00010D41},
        {kDataPhase, {2000, 60, 1, 0}, 0, 18, 0x00090000},
        // The same ratio with a clock whose hertz do not fit 32 bits.
        {kDataPhase, {200'000, 6000, 1, 0}, 0, 18, 0x00090000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.param.bitRateKbps << " kbit/s, SJW " << int(c.param.sjw));
        const TimingResults results = search(c.phase, c.param);
        ASSERT_EQ(int(results.size()), c.preferred + c.plain);
        EXPECT_EQ(std::ranges::count(results, true, &TimingResult::preferred), c.preferred);
        EXPECT_TRUE(std::ranges::is_partitioned(results, &TimingResult::preferred));
        EXPECT_EQ(results.front().word, c.firstWord);
    }
    EXPECT_DOUBLE_EQ(search(kDataPhase, {800, 80, 1, 0}).front().samplePoint, 75);
}

TEST(TimingSearch, FindsNothingForImpossibleInputs)
{
    for (const TimingParam& param : {TimingParam{0, 60}, {500, 0}, {0, 0}, {-500, 60}, {500, 60, 10, 8}})
        EXPECT_TRUE(search(kDataPhase, param).empty());
}

TEST(Kessin, ListsOnlyTheLatestCalculation)
{
    Kessin window;
    window.show();
    QSignalSpy ended(&child<LPC546Widget>(window), &LPC546Widget::ArbitrationEnd);
    calculate(window, "250");
    calculate(window, "500");
    ASSERT_TRUE(testkit::waitFor([&] { return !ended.isEmpty(); }));

    const QAbstractItemModel& rows = *child<QTableView>(window, "m_pTableWidgetArbitration").model();
    ASSERT_EQ(rows.rowCount(), 301);
    EXPECT_EQ(rowText(rows, 2), "0x00070A02 7 10 2 80.0% 500.00 0.0%");
    EXPECT_EQ(rowText(rows, 8), "0x00270000 39 0 0 66.7% 500.00 0.0%");
    EXPECT_EQ(rows.index(7, 6).data(Qt::BackgroundRole), QColor(100, 177, 255));
    EXPECT_FALSE(rows.index(8, 0).data(Qt::BackgroundRole).isValid());

    // The window goes while this search runs.
    calculate(window, "1");
}

TEST(Kessin, TheMenuOpensTheAboutBox)
{
    Kessin window;
    window.show();
    testkit::Dialogs dialogs;
    QString version;
    dialogs.onNext<QMenu>([](QMenu& menu) {
        menu.close();
        menu.actions().first()->trigger();
    });
    dialogs.onNext<AboutDialog>([&](AboutDialog& about) {
        version = child<QLabel>(about, "m_pLabelVersion").text();
        testkit::click(child<QPushButton>(about, "close"));
    });
    testkit::click(child<QPushButton>(window, "menu"));
    EXPECT_EQ(version, "版本：1.0.0.1");
    EXPECT_TRUE(window.isVisible());
}

// Under X11 Qt can lose track of a window that it moves just after making it: the first drag and the menu then go to
// the wrong place.
TEST(Frame, StandsInItsFinalPlaceBeforeItIsShown)
{
    Kessin window;
    AboutDialog about;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget* frame : std::initializer_list<QWidget*>{&window, &about}) {
        SCOPED_TRACE(frame->metaObject()->className());
        ShowWatch watch(*frame);
        frame->show();
        ASSERT_TRUE(watch.geometry);
        EXPECT_EQ(*watch.geometry, frame->geometry());
        EXPECT_GE(frame->width(), frame->minimumSizeHint().width());
        EXPECT_TRUE(screen.contains(frame->geometry()));
        EXPECT_NE(frame->pos(), screen.topLeft()) << "not placed";
    }
}

TEST(Frame, MovesByItsFaceAndResizesByItsRim)
{
    const QRect start(100, 100, 400, 300);
    const struct {
        QPoint from, to;
        Qt::MouseButton button;
        QRect expected;
    } cases[] = {
        {{300, 200}, {320, 230}, Qt::LeftButton, {120, 130, 400, 300}},
        {{300, 200}, {320, 230}, Qt::RightButton, start},
        {{499, 200}, {550, 250}, Qt::LeftButton, {100, 100, 450, 300}},
        {{100, 200}, {450, 200}, Qt::LeftButton, start},
        {{100, 100}, {450, 350}, Qt::LeftButton, {300, 250, 200, 150}},
        {{499, 100}, {500, 0}, Qt::LeftButton, {100, 50, 400, 350}},
    };
    for (const auto& c : cases) {
        AbsFrameLessAutoSize frame;
        frame.setMinimumSize(200, 150);
        frame.setMaximumHeight(350);
        frame.setGeometry(start);
        frame.show();
        for (const auto& [type, at] : {std::pair(QEvent::MouseButtonPress, c.from), {QEvent::MouseMove, c.to}}) {
            QMouseEvent event(type, at - start.topLeft(), at, c.button, c.button, {});
            QApplication::sendEvent(&frame, &event);
        }
        EXPECT_EQ(frame.geometry(), c.expected) << "to " << c.to.x() << ',' << c.to.y();
    }
}
