#include "common/dbcdatabase.h"
#include "grelmar/shell/dialogs/projectname.h"
#include "grelmar/shell/project/projectlayout.h"
#include "grelmar/shell/tests/window.h"
#include "grelmar/shell/tiles/tilebackground.h"
#include "grelmar/tiles/chart/datagraph.h"
#include "grelmar/tiles/plot/datagraphs.h"
#include "grelmar/tiles/plot/plotarea.h"
#include "grelmar/tiles/plot/qcp.h"
#include "grelmar/tiles/value/datadashboard.h"
#include "grelmar/tiles/value/datanumshow.h"
#include "grelmar/tiles/value/valuetile.h"
#include "testing/dbc/mixedkinds.h"
#include "testing/kit/mutator.h"
#include "widgets/digitaldashboardwidget.h"

#include <QChartView>
#include <QFileDialog>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using testkit::path;
using testkit::readFile;
using testkit::writeFile;

namespace {

const QByteArray kHeader = "date\n  Build By Plotwick Brenmar\t\r\n//version 9\n";
const QByteArray kLevelTile = R"({"Type": "DataShow", "SignalName": "Level", "color": "none", "alpha": 128})";

QByteArray projectText(const QByteArray& dbc, const QByteArray& elements, int pageCount = 1)
{
    return kHeader + R"({"name": ")" + dbc + R"(", "pageCount": )" + QByteArray::number(pageCount) +
           R"(, "elements": [)" + elements + "]}";
}

QByteArray withoutDate(const QByteArray& file)
{
    return file.mid(file.indexOf('\n'));
}

class Projects : public Window
{
protected:
    void open(const QString& file)
    {
        dialogs.chooseFile(file);
        trigger("OpenProject");
        ASSERT_TRUE(testkit::waitFor([] { return !QGuiApplication::overrideCursor(); }));
    }

    void saveAs(const QString& name)
    {
        dialogs.chooseFile(path(name));
        trigger("SaveAs");
    }

    void createProject(const QString& name)
    {
        dialogs.onNext<ProjectName>([name](ProjectName& dialog) {
            testkit::type(testkit::child<QLineEdit>(dialog), name);
            testkit::click(testkit::child<QPushButton>(dialog));
        });
        trigger("NewBuild");
    }

    /// Fails unless the project's number tile decodes.
    void expectLiveLevel()
    {
        ASSERT_EQ(book().count(), 1);
        toggleRunning();
        analyser.waitForClient();
        send(0x123, "0A00");
        EXPECT_TRUE(comesToShow(child<DataNumShow>(), "1.000"));
        toggleRunning();
    }
};

TEST_F(Projects, ComeBackAsTheyWereSavedAndShowData)
{
    loadDbc();
    addPage();
    auto& dial = addTile<DataDashBoard>("DashBoard");
    drop(dial, "Engine", "Speed");
    dial.move(300, 200);
    testkit::child<QLineEdit>(dial, "m_titleEdit").setText("转速");
    TileBackground::RT_LoadBack_color(dial, "#102030", 77);
    for (const char* action : {"Piechart", "Thermo", "Switching", "Percent", "DataShow"})
        trigger(action);
    addPage();
    auto& plot = addTile<DataGraphS>("GraphS");
    drop(plot, "Short", "Level");
    drop(plot, "Vehicle", "Speed");
    plot.setGeometry(50, 60, 700, 400);
    saveAs("first");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{kSaved});
    const QRegularExpression header("^date \\w{3} \\w{3} \\d\\d \\d+:\\d+:\\d+ [AP]M \\d{4}\t\n"
                                    "Build By Plotwick Brenmar\t\n//version 1.0.0.0\t\n{\n    \"");
    EXPECT_TRUE(header.match(readFile("first.proj")).hasMatch());

    dialogs.answer("No");
    open(path("first.proj"));
    ASSERT_EQ(book().count(), 2);
    EXPECT_EQ(book().tabText(0), "Page0");
    EXPECT_EQ(label("projectNameLabel"), "Project name:first.proj");
    const landmark restored = child<DataDashBoard>().getProperty();
    EXPECT_EQ(std::tie(restored.x, restored.y, restored.text, restored.color, restored.alpha),
              std::make_tuple(300, 200, "转速", "#102030", 77));
    EXPECT_EQ(child<DataGraphS>().geometry(), QRect(50, 60, 700, 400));
    saveAs("second");
    EXPECT_EQ(withoutDate(readFile("second.proj")), withoutDate(readFile("first.proj")));

    toggleRunning(0);
    toggleRunning(1);
    analyser.waitForClient();
    send(0x100, "00 B80B");
    send(0x200, "05");
    send(0x200, "06");
    send(0x123, "0A00");
    EXPECT_TRUE(testkit::waitFor([&] { return child<DigitalDashboardWidget>().value() == 3000; }));
    EXPECT_TRUE(testkit::waitFor([&] { return child<PlotArea>().pointCount() == 3; }));
}

TEST_F(Projects, RestoreChartTilesWithinTheLimits)
{
    const QByteArray graph = R"({"Type": "Graph", "text": "Chart", "width": 640, "height": 400, "Graph_Mode": 1,
        "Graph_DisplayMode": 3, "signalData": {"3": {"dataname": "Level", "dataID": 999},
        "0": {"dataname": "Speed", "dataID": 512}}},)";
    open(writeFile("a.proj", projectText("bus.dbc", graph.repeated(9) + R"({"Type": "Pie", "Page": 5}, {})", 7)));
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"maximal"});
    EXPECT_EQ(book().count(), 5);
    EXPECT_EQ(page().canvas()->size(), QSize(1800, 1000));

    const QList<Roughdata> elements = collectElements(book());
    ASSERT_EQ(elements.size(), 8);
    const Roughdata& first = elements.first();
    EXPECT_EQ(std::tie(first.text, first.width, first.Graph_Mode, first.Graph_DisplayMode),
              std::make_tuple("Chart", 640, 1, 3));
    EXPECT_EQ(first.signalData[0].dataID, 0x200);
    EXPECT_EQ(first.signalData[1].dataID, 0x123);

    clickTile(*page().tiles().graphs.back());
    dialogs.answer("Yes");
    trigger("Delete");
    EXPECT_EQ(collectElements(book()).size(), 7);
}

TEST_F(Projects, WaitForTheirMovedDbcFile)
{
    const QString file = writeFile("a.proj", projectText("/gone/bus.dbc", kLevelTile));
    dialogs.chooseFile(file);
    dialogs.chooseFile(path("bus.dbc"));
    dialogs.answer("Yes");
    trigger("OpenProject");
    ASSERT_TRUE(testkit::waitFor([&] { return book().count() == 1; }));
    EXPECT_EQ(dialogs.takeMessages(),
              QStringList{"The DBC path for this project is incorrect.(/gone/bus.dbc) Please open a valid DBC file."});
    expectLiveLevel();
    EXPECT_EQ(child<DataNumShow>().getProperty().color, "#e2e3e7");

    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(readFile(file).contains(path("bus.dbc").toUtf8()));
}

TEST_F(Projects, WithoutADbcFileDecodeOnceOneIsLoaded)
{
    open(writeFile("a.proj", projectText("", kLevelTile)));
    trigger("SaveProject");
    EXPECT_FALSE(readFile("a.proj").contains("\"name\""));
    loadDbc();
    expectLiveLevel();
}

TEST_F(Projects, AWaitingOneIsNeitherOverwrittenNorRestoredIntoANewOne)
{
    const QByteArray original = projectText("/gone/bus.dbc", kLevelTile);
    dialogs.onNext<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(std::ranges::count_if(box.buttons(), &QWidget::isVisible), 1);
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    loadDbc();
    open(writeFile("a.proj", original));
    EXPECT_EQ(child<QLineEdit>("dbcPathEdit").text(), "");
    EXPECT_GT(signalTree().topLevelItemCount(), 0);
    addPage();
    dialogs.chooseFile(path("b.proj"));
    trigger("SaveProject");
    EXPECT_EQ(readFile("a.proj"), original);
    loadDbc();
    EXPECT_EQ(page(1).tiles().bindings.size(), 1u);

    restart();
    open(path("a.proj"));
    createProject("Test");
    loadDbc();
    EXPECT_EQ(book().count(), 1);
    EXPECT_EQ(window->findChild<Tile*>(), nullptr);
}

TEST_F(Projects, OnlyAnOpenedOneIsSavedWithoutAsking)
{
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"can't save Project"});

    open(writeFile("a.proj", projectText("bus.dbc", kLevelTile)));
    saveAs("b.proj");
    addPage();
    trigger("SaveProject");
    EXPECT_TRUE(readFile("a.proj").contains("\"pageCount\": 2"));
    EXPECT_TRUE(readFile("b.proj").contains("\"pageCount\": 1"));

    dialogs.answer("No");
    createProject("Test");
    EXPECT_EQ(label("projectNameLabel"), "Project name:Test.proj");
    EXPECT_EQ(signalTree().topLevelItemCount(), 0);
    EXPECT_EQ(child<QLineEdit>("dbcPathEdit").text(), "");
    EXPECT_EQ(label("dbcStatusLabel"), "The Current DBC file:" + path("bus.dbc"));
    QString proposed;
    dialogs.onNext<QFileDialog>([&](QFileDialog& dialog) {
        proposed = testkit::child<QLineEdit>(dialog, "fileNameEdit").text();
        dialog.reject();
    });
    trigger("SaveProject");
    EXPECT_EQ(proposed, "Test");
    EXPECT_TRUE(readFile("a.proj").contains("\"pageCount\": 2"));
}

TEST_F(Projects, WorkStaysWhileAPageRunsOrWhenTheSaveDoesNotHappen)
{
    const std::function<void()> commands[] = {[&] { trigger("NewBuild"); }, [&] { trigger("OpenProject"); },
                                              [&] { window->close(); }};
    const auto expectEachToStopAt = [&](const QStringList& messages) {
        for (const auto& command : commands) {
            command(); // unanswered, the question gets "Yes" and the file dialog is cancelled
            EXPECT_EQ(dialogs.takeMessages(), messages);
            EXPECT_EQ(book().count(), 1);
            EXPECT_TRUE(window->isVisible());
        }
    };
    addPage();
    toggleRunning();
    expectEachToStopAt({kStopFirst});
    toggleRunning();
    expectEachToStopAt({kSaveQuestion});

    restart();
    open(writeFile("folder/a.proj", projectText("", kLevelTile)));
    QDir(path("folder")).removeRecursively();
    expectEachToStopAt({kSaveQuestion, "An error occurred while saving the project."});

    QDir().mkpath(path("folder"));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(dialogs.takeMessages(), (QStringList{kSaveQuestion, kSaved}));
    restart();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(dialogs.takeMessages(), QStringList{});
}

TEST_F(Projects, AnUnreadableFileGivesOneMessageAndNoPage)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"", "Version inconsistency"},
        {"date\nbuild by plotwick brenmar\n\n{}", "Version inconsistency"},
        {kHeader + "{\"pageCount\": 1", "JSON parsing error:"},
        {kHeader + "[1, 2, 3]", "JSON parsing error:"},
        {kHeader + "[]", "JSON parsing error:"},
    };
    for (const auto& [content, message] : cases) {
        open(writeFile("a.proj", content));
        const QStringList messages = dialogs.takeMessages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.first().startsWith(message)) << messages.first().toStdString();
        EXPECT_EQ(book().count(), 0);

        // The file did not become the project: saving new work asks for a file, which is refused.
        addPage();
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(dialogs.takeMessages(), QStringList{});
        EXPECT_EQ(readFile(path("a.proj")), content);
        restart();
    }
    const auto missing = ProjectFile::readProject(path("missing.proj"));
    EXPECT_TRUE(std::get<ProjectFile::Error>(missing).text.startsWith("The file cannot be opened:"));
}

TEST_F(Projects, AbsurdNumbersAndDamageDoNoHarm)
{
    QByteArray elements;
    for (const char* type : {"Graph", "GraphS", "DashBoard", "Thermo"}) {
        elements += QByteArray(R"({"Type": ")") + type + R"(", "x": 2147483647, "y": -2147483648, "width": -5,
            "height": 2000000000, "Graph_Mode": 77, "Graph_DisplayMode": -9, "alpha": 1e300, "SignalName": "Total",
            "SignalID": 1e300, "SignalFrameType": -7, "signalData": {"x": 1, "-4": {"dataname": "Level", "dataID": -1,
            "dataFrameType": 1e300}}},)";
    }
    const QByteArray absurd = projectText("bus.dbc", elements + "3, null", 2147483647);
    open(writeFile("a.proj", absurd));
    EXPECT_EQ(collectElements(book()).size(), 4);
    window->grab();

    testkit::Mutator mutator(5);
    for (int i = 0; i < 40; ++i) {
        if (book().count() > 0)
            dialogs.answer("No");
        open(writeFile("a.proj", QByteArray::fromStdString(mutator.mutate(absurd.toStdString()))));
    }
}

TEST_F(Projects, TheExampleOpensWhereverItLies)
{
    writeFile("elsewhere/vehicle.dbc", readFile(testkit::sourcePath("examples/vehicle.dbc")));
    open(writeFile("elsewhere/vehicle.proj", readFile(testkit::sourcePath("examples/vehicle.proj"))));
    EXPECT_EQ(dialogs.takeMessages(), QStringList{});
    ASSERT_EQ(book().count(), 2);
    for (const Page* each : book().pages()) {
        for (const TileBinding& binding : each->tiles().bindings)
            EXPECT_TRUE(binding.messageId) << binding.signalName.toStdString();
    }
    EXPECT_FALSE(child<PlotArea>().curves().empty());
}

} // namespace

TEST_F(Projects, OneSavedBeforeKindsWereKeptApartOpensAsBeforeAndEachMessageTakesItsOwnFrames)
{
    writeFile("kinds.dbc", testkit::kMixedKindsDbc);
    // As the earlier version wrote it: a curve names its message by number alone.
    const QByteArray elements = R"({"Type": "DataShow", "SignalName": "ExtValue", "x": 10, "y": 10},
        {"Type": "DataShow", "SignalName": "StdValue", "x": 300, "y": 10},
        {"Type": "GraphS", "x": 10, "y": 200, "width": 600, "height": 300, "Graph_Mode": 0,
         "signalData": {"0": {"dataname": "ExtValue", "dataID": 256}, "1": {"dataname": "StdValue", "dataID": 256},
                        "2": {"dataname": "ExtOnlyValue", "dataID": 257}}})";
    const QString file = writeFile("kinds.proj", projectText("kinds.dbc", elements));
    open(file);
    ASSERT_EQ(book().count(), 1);
    const auto curves = [&] {
        QStringList texts;
        for (const Roughdata& element : collectElements(book())) {
            for (const GRaph_data& curve : element.signalData)
                texts << curve.dataname + ' ' + QString::number(curve.dataID);
        }
        texts.sort();
        return texts;
    };
    EXPECT_EQ(curves(), (QStringList{"ExtOnlyValue 257", "ExtValue 256", "StdValue 256"}));
    trigger("SaveProject");
    const QByteArray saved = readFile("kinds.proj");
    EXPECT_EQ(saved.count("\"dataID\": 256"), 2) << saved.toStdString();
    EXPECT_EQ(saved.count("\"dataID\": 257"), 1);
    open(file);
    EXPECT_EQ(curves(), (QStringList{"ExtOnlyValue 257", "ExtValue 256", "StdValue 256"}));

    const auto number = [&](int x) -> DataNumShow& {
        for (DataNumShow* tile : page().findChildren<DataNumShow*>()) {
            if (tile->getProperty().x == x)
                return *tile;
        }
        throw std::runtime_error("no number tile");
    };
    toggleRunning();
    analyser.waitForClient();
    send(0x100, "05");
    send(0x100, "07", 0, true);
    send(0x101, "09");          // of no message
    send(0x202, "09", 0, true); // of no message
    send(0x101, "02", 0, true);
    EXPECT_TRUE(comesToShow(number(10), "14.000"));
    EXPECT_TRUE(comesToShow(number(300), "5.000"));
    EXPECT_TRUE(testkit::waitFor([&] { return child<PlotArea>().pointCount() >= 3; }));
    EXPECT_EQ(child<PlotArea>().pointCount(), 3);
}

namespace {

/// A signal S in a standard and an extended message of one number and in one more message of each kind. Each S is
/// byte 0 times a factor of its own, so a value tells which message decoded the frame.
constexpr char kOneNameDbc[] = R"(VERSION ""
NS_ :
BS_:
BU_: Ecu
BO_ 256 StdHundred: 8 Ecu
 SG_ S : 0|8@1+ (1,0) [0|255] "" Ecu
BO_ 2147483904 ExtHundred: 8 Ecu
 SG_ S : 0|8@1+ (2,0) [0|510] "" Ecu
BO_ 512 StdOther: 8 Ecu
 SG_ S : 0|8@1+ (3,0) [0|765] "" Ecu
BO_ 2566844672 ExtOther: 8 Ecu
 SG_ S : 0|8@1+ (4,0) [0|1020] "" Ecu
)";

/// The messages of kOneNameDbc in the tree's order, with the value of S in the frame that sendToEach() gives it.
struct OneNameMessage {
    const char* name;
    quint32 number;
    bool extended;
    double value;
};
constexpr OneNameMessage kOneNameMessages[] = {{"StdHundred", 0x100, false, 5},
                                               {"ExtHundred", 0x100, true, 10},
                                               {"StdOther", 0x200, false, 15},
                                               {"ExtOther", 0x18FEF100, true, 20}};

class OneName : public Projects
{
protected:
    OneName() { writeFile("onename.dbc", kOneNameDbc); }

    /// Byte 0 is 5 in every frame.
    void sendToEach()
    {
        toggleRunning();
        analyser.waitForClient();
        for (const OneNameMessage& message : kOneNameMessages)
            send(message.number, "05", 0, message.extended);
    }

    static QString word(quint32 number, bool extended)
    {
        return QString::number(number, 16) + (extended ? " ext" : " std");
    }

    /// The messages that the value tiles are bound to, from left to right.
    QStringList tileMessages()
    {
        std::vector<TileBinding> bindings = page().tiles().bindings;
        std::ranges::sort(bindings, {}, [](const TileBinding& binding) { return binding.tile->getProperty().x; });
        QStringList words;
        for (const TileBinding& binding : bindings) {
            words << (binding.messageId ? word(*binding.messageId & DbcDatabase::kIdentifierMask,
                                               *binding.messageId & ovix::ExtendedBit)
                                        : "none");
        }
        return words;
    }
};

QList<qreal> chartValues(const DataGraph& graph, int series)
{
    QList<qreal> values;
    const auto* view = graph.findChild<QtCharts::QChartView*>();
    for (const QPointF& point :
         static_cast<const QtCharts::QLineSeries*>(view->chart()->series().at(series))->pointsVector())
        values << point.y();
    return values;
}

QList<double> plotValues(const PlotArea& plot, int curve)
{
    QList<double> values;
    const QCPPlottableInterface1D* data = plot.curves().at(curve).plottable->interface1D();
    for (int i = 0; i < data->dataCount(); ++i)
        values << data->dataMainValue(i);
    return values;
}

TEST_F(OneName, EachTileAndCurveComesBackOnItsOwnMessage)
{
    // A chart tile comes only from a project.
    open(writeFile("start.proj", projectText("onename.dbc", R"({"Type": "Graph", "x": 10, "y": 500})")));
    ASSERT_EQ(book().count(), 1);
    auto& graph = child<DataGraph>();
    auto& plot = addTile<DataGraphS>("GraphS");
    plot.move(700, 500);
    for (int i = 0; i < 4; ++i) {
        const char* message = kOneNameMessages[i].name;
        addNumber(message, "S").move(10 + 250 * i, 10);
        drop(plot, message, "S");
        drop(graph, message, "S");
    }
    saveAs("onename");
    const QByteArray saved = readFile("onename.proj");
    EXPECT_EQ(saved.count(R"("SignalID": 256,)"), 2) << saved.toStdString();
    EXPECT_EQ(saved.count(R"("SignalID": 419361024,)"), 1);
    EXPECT_EQ(saved.count(R"("SignalFrameType": 1,)"), 2);
    EXPECT_EQ(saved.count(R"("dataFrameType": 1,)"), 4);
    EXPECT_EQ(saved.count(R"("dataID": 419361024,)"), 2);

    dialogs.answer("No");
    open(path("onename.proj"));
    ASSERT_EQ(book().count(), 1);
    EXPECT_EQ(tileMessages(), (QStringList{"100 std", "100 ext", "200 std", "18fef100 ext"}));
    saveAs("again");
    EXPECT_EQ(withoutDate(readFile("again.proj")), withoutDate(saved));

    sendToEach();
    std::vector<DataNumShow*> numbers;
    for (const TileBinding& binding : page().tiles().bindings)
        numbers.push_back(static_cast<DataNumShow*>(binding.tile));
    std::ranges::sort(numbers, {}, [](const DataNumShow* tile) { return tile->getProperty().x; });
    for (int i = 0; i < 4; ++i) {
        const QString expected = QString::number(kOneNameMessages[i].value, 'f', 3);
        EXPECT_TRUE(comesToShow(*numbers[i], expected)) << i << ": " << shown(*numbers[i]).toStdString();
        const QList<double> own{kOneNameMessages[i].value};
        EXPECT_TRUE(testkit::waitFor([&] { return plotValues(child<PlotArea>(), i) == own; }))
            << i << ": " << plotValues(child<PlotArea>(), i).size();
        EXPECT_TRUE(testkit::waitFor([&] { return chartValues(child<DataGraph>(), i) == own; }))
            << i << ": " << chartValues(child<DataGraph>(), i).size();
    }
}

TEST_F(OneName, WhereTheFileNamesNoMessageWithTheSignalTheyBindAsBefore)
{
    // Without the keys, with keys that name no message with the signal or cannot be read, and one of each kind
    // that names a message.
    const QByteArray elements = R"({"Type": "DataShow", "SignalName": "S", "x": 10},
        {"Type": "DataShow", "SignalName": "S", "x": 250, "SignalID": 512, "SignalFrameType": 1},
        {"Type": "DataShow", "SignalName": "S", "x": 500, "SignalID": 768, "SignalFrameType": 0},
        {"Type": "DataShow", "SignalName": "S", "x": 750, "SignalID": 256, "SignalFrameType": "1"},
        {"Type": "DataShow", "SignalName": "S", "x": 1000, "SignalID": -256, "SignalFrameType": 1},
        {"Type": "DataShow", "SignalName": "S", "x": 1250, "SignalID": 256, "SignalFrameType": 1},
        {"Type": "GraphS", "x": 10, "y": 200, "signalData": {"0": {"dataname": "S", "dataID": 256},
         "1": {"dataname": "S", "dataID": 512, "dataFrameType": 1}, "2": {"dataname": "S", "dataID": 256,
         "dataFrameType": 1}, "3": {"dataname": "S", "dataID": 419361024}}})";
    open(writeFile("old.proj", projectText("onename.dbc", elements)));
    ASSERT_EQ(book().count(), 1);
    EXPECT_EQ(tileMessages(), (QStringList{"100 std", "100 std", "100 std", "100 std", "100 std", "100 ext"}));
    QStringList curves;
    for (const auto& [number, curve] : child<PlotArea>().curves())
        curves << word(curve.messageId & DbcDatabase::kIdentifierMask, curve.messageId & ovix::ExtendedBit);
    EXPECT_EQ(curves, (QStringList{"100 std", "200 std", "100 ext", "18fef100 ext"}));

    sendToEach();
    for (int curve = 0; curve < 4; ++curve) {
        const QList<double> own{kOneNameMessages[std::array{0, 2, 1, 3}[curve]].value};
        EXPECT_TRUE(testkit::waitFor([&] { return plotValues(child<PlotArea>(), curve) == own; })) << curve;
    }
}

TEST_F(OneName, TheNamedMessageWaitsForTheDatabase)
{
    const QString file = writeFile("a.proj", projectText("", R"({"Type": "DataShow", "SignalName": "S",
        "SignalID": 256, "SignalFrameType": 1})"));
    open(file);
    trigger("SaveProject");
    EXPECT_TRUE(readFile(file).contains(R"("SignalFrameType": 1,)")) << readFile(file).toStdString();
    loadDbc(path("onename.dbc"));
    EXPECT_EQ(tileMessages(), QStringList{"100 ext"});
    sendToEach();
    EXPECT_TRUE(comesToShow(child<DataNumShow>(), "10.000"));
}

QStringList repeated(const QString& word, int times)
{
    QStringList words;
    for (int i = 0; i < times; ++i)
        words << word;
    return words;
}

TEST_F(OneName, EveryValueKindComesBackOnItsOwnMessageUntilTheUserBindsItAgain)
{
    loadDbc(path("onename.dbc"));
    addPage();
    const char* const actions[] = {"DashBoard", "DataShow", "Percent", "Switching", "Thermo", "Piechart"};
    for (int i = 0; i < std::ssize(actions); ++i) {
        auto& tile = addTile<ValueTile>(actions[i]);
        tile.move(10 + 260 * i, 10);
        drop(tile, "ExtHundred", "S");
    }
    saveAs("kinds");
    EXPECT_EQ(readFile("kinds.proj").count(R"("SignalFrameType": 1,)"), 6) << readFile("kinds.proj").toStdString();

    dialogs.answer("No");
    open(path("kinds.proj"));
    ASSERT_EQ(book().count(), 1);
    EXPECT_EQ(tileMessages(), repeated("100 ext", 6));
    sendToEach();
    EXPECT_TRUE(testkit::waitFor([&] { return child<DigitalDashboardWidget>().value() == 10; }));
    EXPECT_TRUE(testkit::waitFor([&] { return child<QProgressBar>().value() == 10; }));
    toggleRunning();

    // A signal dropped on a restored tile replaces the message that the file named.
    std::vector<ValueTile*> tiles;
    for (const TileBinding& binding : page().tiles().bindings)
        tiles.push_back(binding.tile);
    for (ValueTile* tile : tiles)
        drop(*tile, "StdOther", "S");
    EXPECT_EQ(tileMessages(), repeated("200 std", 6));
    trigger("SaveProject");
    const QByteArray saved = readFile("kinds.proj");
    EXPECT_EQ(saved.count(R"("SignalID": 512,)"), 6) << saved.toStdString();
    EXPECT_EQ(saved.count(R"("SignalFrameType": 0,)"), 6);
}

TEST_F(OneName, TheNamedMessageIsTakenOnlyFromTheDatabaseThatTheTreeShows)
{
    // A new project empties the tree; the database of the earlier one must not bind the tiles of the next.
    writeFile("stdonly.dbc", R"(VERSION ""
BU_: Ecu
BO_ 256 StdHundred: 8 Ecu
 SG_ S : 0|8@1+ (1,0) [0|255] "" Ecu
)");
    loadDbc(path("onename.dbc"));
    addPage();
    dialogs.answer("No");
    open(writeFile("a.proj", projectText("", R"({"Type": "DataShow", "SignalName": "S",
        "SignalID": 256, "SignalFrameType": 1})")));
    ASSERT_EQ(signalTree().topLevelItemCount(), 0);
    EXPECT_EQ(tileMessages(), QStringList{"none"});

    // A database without the named message binds the tile as one without it.
    loadDbc(path("stdonly.dbc"));
    EXPECT_EQ(tileMessages(), QStringList{"100 std"});
    toggleRunning();
    analyser.waitForClient();
    send(0x100, "05");
    EXPECT_TRUE(comesToShow(child<DataNumShow>(), "5.000"));
}

} // namespace
