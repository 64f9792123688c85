#include "grelmar/shell/tests/window.h"
#include "grelmar/tiles/plot/datagraphs.h"
#include "grelmar/tiles/value/datadashboard.h"
#include "grelmar/tiles/value/datanumshow.h"
#include "grelmar/tiles/value/valuetile.h"
#include "widgets/digitaldashboardwidget.h"

#include <QLineEdit>
#include <QTest>

namespace {

/// Three radar tracks whose distance signals share a name and differ in every field that the panel shows.
constexpr char kTracksDbc[] = R"(VERSION ""
NS_ :
BS_:
BU_: Radar
BO_ 528 Track0: 8 Radar
 SG_ LONG_DIST : 0|16@1+ (0.1,0) [0|6553.5] "m" Radar
BO_ 529 Track1: 8 Radar
 SG_ LONG_DIST : 8|14@1+ (0.25,-5) [-5|4090.75] "dm" Radar
BO_ 530 Track2: 8 Radar
 SG_ LONG_DIST : 16|12@1+ (0.5,-10) [-10|2037.5] "cm" Radar
)";

/// Each track's signal as the panel shows it, the rows in their English order.
constexpr const char* kTrackRows[] = {
    "Bit width=16|Due to the fact that=0.1|ID=210|Maximum value=6553.50|Minimum value=0.00|Offset=0|"
    "Signal Name=LONG_DIST|Srarting position=0|Unit=m",
    "Bit width=14|Due to the fact that=0.25|ID=211|Maximum value=4090.75|Minimum value=-5.00|Offset=-5|"
    "Signal Name=LONG_DIST|Srarting position=8|Unit=dm",
    "Bit width=12|Due to the fact that=0.5|ID=212|Maximum value=2037.50|Minimum value=-10.00|Offset=-10|"
    "Signal Name=LONG_DIST|Srarting position=16|Unit=cm",
};

class Tracks : public Window
{
protected:
    Tracks() { testkit::writeFile("tracks.dbc", kTracksDbc); }

    /// The rows of one group of the panel, without those that differ between value and plot tiles.
    QString groupRows(const QString& label) const
    {
        const QStringList rows = properties();
        QStringList found;
        for (qsizetype i = rows.indexOf(label) + 1; i > 0 && i < rows.size() && rows[i].contains('='); ++i) {
            if (!rows[i].startsWith("Change the ratio=") && !rows[i].startsWith("Signal alias="))
                found << rows[i];
        }
        return found.join('|');
    }

    static QString unitOf(const QWidget& numberTile)
    {
        return testkit::child<QLineEdit>(numberTile, "m_unitEdit").text();
    }

    QStringList groupLabels() const { return properties().filter(QRegExp("^Signal( \\d+)? information$")); }

    /// The page's value tiles from left to right.
    std::vector<ValueTile*> valueTiles() const
    {
        std::vector<ValueTile*> tiles;
        for (const TileBinding& binding : page().tiles().bindings)
            tiles.push_back(binding.tile);
        std::ranges::sort(tiles, {}, [](const ValueTile* tile) { return tile->x(); });
        return tiles;
    }
};

TEST_F(Tracks, EachTileShowsTheSignalOfItsOwnMessage)
{
    loadDbc(testkit::path("tracks.dbc"));
    addPage();
    std::vector<QWidget*> tiles{&addNumber("Track0", "LONG_DIST")};
    auto& dial = addTile<DataDashBoard>("DashBoard");
    drop(dial, "Track1", "LONG_DIST");
    tiles.push_back(&dial);
    tiles.push_back(&addNumber("Track2", "LONG_DIST"));
    // Neither the row last dragged nor another one chosen in the tree decides what a tile shows.
    for (const char* current : {"Track2", "Track1"}) {
        signalTree().setCurrentItem(signalRow(current, "LONG_DIST"));
        for (size_t i = 0; i < tiles.size(); ++i) {
            clickTile(*tiles[i]);
            EXPECT_EQ(groupRows("Signal information"), QString(kTrackRows[i])) << current << ' ' << i;
        }
    }

    // Of the same message twice, one group; the groups of one name follow the order of the curves.
    auto& plot = addTile<DataGraphS>("GraphS");
    for (const char* message : {"Track2", "Track1", "Track2"})
        drop(plot, message, "LONG_DIST");
    signalTree().setCurrentItem(nullptr);
    clickTile(plot);
    EXPECT_EQ(groupLabels(), (QStringList{"Signal 1 information", "Signal 2 information"}));
    EXPECT_EQ(groupRows("Signal 1 information"), QString(kTrackRows[2]));
    EXPECT_EQ(groupRows("Signal 2 information"), QString(kTrackRows[1]));
}

TEST_F(Tracks, EachTileTakesTheUnitAndRangeOfItsOwnMessage)
{
    loadDbc(testkit::path("tracks.dbc"));
    addPage();
    auto& number = addTile<DataNumShow>("DataShow");
    auto& dial = addTile<DataDashBoard>("DashBoard");
    const auto& gauge = testkit::child<DigitalDashboardWidget>(dial);
    // Of the name alone, the number tile would take the unit of the last track and the dial that of the first.
    const struct {
        const char* message;
        const char* unit;
        double minimum, maximum;
    } tracks[] = {{"Track0", "m", 0, 6553.5}, {"Track2", "cm", -10, 2037.5}, {"Track1", "dm", -5, 4090.75}};
    for (const auto& track : tracks) {
        SCOPED_TRACE(track.message);
        drop(number, track.message, "LONG_DIST");
        EXPECT_EQ(unitOf(number), QString(track.unit));
        EXPECT_TRUE(groupRows("Signal information").endsWith(QString("|Unit=") + track.unit));
        drop(dial, track.message, "LONG_DIST");
        EXPECT_EQ(std::tuple(gauge.picture().title, gauge.minimum(), gauge.maximum()),
                  std::tuple(QString(track.unit), track.minimum, track.maximum));
    }
}

TEST_F(Tracks, AProjectWithoutTheMessageReadsAsBefore)
{
    // A tile saved without its message, one saved with it, and a curve, which has always kept its message's number.
    const QString file = testkit::writeFile("tracks.proj", R"(date
  Build By Plotwick Brenmar
//version 9
{"name": "tracks.dbc", "pageCount": 1, "elements": [
  {"Type": "DataShow", "SignalName": "LONG_DIST", "x": 10},
  {"Type": "DataShow", "SignalName": "LONG_DIST", "x": 300, "SignalID": 530, "SignalFrameType": 0},
  {"Type": "GraphS", "x": 10, "y": 300, "signalData": {"0": {"dataname": "LONG_DIST", "dataID": 529}}}]}
)");
    dialogs.chooseFile(file);
    trigger("OpenProject");
    ASSERT_TRUE(testkit::waitFor([] { return !QGuiApplication::overrideCursor(); }));
    ASSERT_EQ(valueTiles().size(), 2u);

    clickTile(*valueTiles()[0]);
    EXPECT_EQ(groupRows("Signal information"), QString(kTrackRows[0]));
    EXPECT_EQ(unitOf(*valueTiles()[0]), "m");
    clickTile(*valueTiles()[1]);
    EXPECT_EQ(groupRows("Signal information"), QString(kTrackRows[2]));
    EXPECT_EQ(unitOf(*valueTiles()[1]), "cm");
    clickTile(child<DataGraphS>());
    EXPECT_EQ(groupLabels(), QStringList{"Signal 1 information"});
    EXPECT_EQ(groupRows("Signal 1 information"), QString(kTrackRows[1]));
}

} // namespace
