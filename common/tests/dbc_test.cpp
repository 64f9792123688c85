#include "common/dbcloader.h"
#include "platform/os/language.h"
#include "testing/dbc/mixedkinds.h"
#include "testing/qtkit/qtkit.h"

#include <QCoreApplication>

namespace {

using Bytes = std::vector<uint8_t>;

DbcDatabasePtr loadText(const QByteArray& text)
{
    DbcDatabasePtr database = DbcDatabase::load(testkit::writeFile("车.dbc", text));
    if (!database)
        throw std::runtime_error("the test's file does not parse");
    return database;
}

QByteArray signalLine(const QByteArray& nameAndLayout, const QByteArray& unit = {})
{
    return " SG_ " + nameAndLayout + " (2,1) [0|0] \"" + unit + "\" A\n";
}

TEST(DbcDatabase, IndexesNamedMessagesByNumberAndKind)
{
    const auto database = loadText("BO_ 0 Zero: 8 A BO_ 3221225472 Pseudo: 0 A BO_ 291 Standard: 8 A\n"
                                   "BO_ 2147483939 Extended: 8 A\n" +
                                   signalLine("C : 8|8@1+") + signalLine("B : 8|8@1+") + signalLine("Z : 0|8@1+") +
                                   "CM_ SG_ 2147483939 Ghost \"\"; CM_ BO_ 2147483648 \"\"; CM_ BO_ 7 \"\";");
    ASSERT_EQ(database->messages().size(), 3u);
    EXPECT_EQ(database->findMessage(0)->name(), "Zero");
    EXPECT_EQ(database->findMessage(ovix::ExtendedBit), nullptr);
    EXPECT_EQ(database->findMessage(7), nullptr);
    EXPECT_FALSE(database->isJ1939());

    const DbcMessage& message = *database->findMessage(0x40000123);
    EXPECT_EQ(message.name(), "Extended");
    EXPECT_EQ(message.id(), 0x123u);
    EXPECT_EQ(message.frameId(), 0x40000123u);
    EXPECT_TRUE(message.isExtended());
    EXPECT_EQ(database->findMessage(0x123)->name(), "Standard");
    EXPECT_FALSE(database->findMessage(0x123)->isExtended());
    EXPECT_EQ(message.signalList(),
              (std::vector{message.findSignal("Z"), message.findSignal("B"), message.findSignal("C")}));
    EXPECT_EQ(message.findSignal("Ghost"), nullptr);

    const auto other = loadText("BO_ 3221225472 Pseudo: 0 A BA_DEF_ \"ProtocolType\" STRING;");
    EXPECT_EQ(other->findMessage(ovix::ExtendedBit)->name(), "Pseudo");
    EXPECT_EQ(other->findNumber(0)->name(), "Pseudo");
    EXPECT_TRUE(other->isJ1939());
}

TEST(DbcDatabase, FindsOnlyTheMessageOfTheFramesKind)
{
    const auto database = loadText(testkit::kMixedKindsDbc);
    const auto nameOf = [](const DbcMessage* message) { return message ? message->name() : QString(); };
    QStringList listed;
    for (const auto& [id, message] : database->messages()) {
        EXPECT_EQ(id, message.frameId());
        listed << message.name();
    }
    EXPECT_EQ(listed, (QStringList{"StdShared", "ExtShared", "ExtOnly", "StdOnly"}));

    const struct {
        uint32_t idWord;
        QString name;
    } frames[] = {
        {0x100, "StdShared"},
        {0x100 | ovix::ExtendedBit, "ExtShared"},
        {0x100 | ovix::ExtendedBit | ovix::RemoteBit | ovix::TransportBit, "ExtShared"},
        {0x101 | ovix::ExtendedBit, "ExtOnly"},
        {0x101, ""},
        {0x202, "StdOnly"},
        {0x202 | ovix::RemoteBit, "StdOnly"},
        {0x202 | ovix::ExtendedBit, ""},
    };
    for (const auto& frame : frames)
        EXPECT_EQ(nameOf(database->findMessage(frame.idWord)), frame.name) << std::hex << frame.idWord;

    // A stored number that says no kind.
    EXPECT_EQ(nameOf(database->findNumber(0x100)), "StdShared");
    EXPECT_EQ(nameOf(database->findNumber(0x100, true)), "ExtShared");
    EXPECT_EQ(nameOf(database->findNumber(0x101)), "ExtOnly");
    EXPECT_EQ(nameOf(database->findNumber(0x202, true)), "StdOnly");
    EXPECT_EQ(nameOf(database->findNumber(0x303)), "");

    const DbcMessage& extended = *database->findMessage(0x100 | ovix::ExtendedBit);
    EXPECT_EQ(extended.decode(*extended.findSignal("ExtValue"), std::vector<uint8_t>{5})->physical, 10);
    EXPECT_EQ(DbcDatabase::frameIdOf(0x80000100), 0x40000100u);
    EXPECT_EQ(DbcDatabase::frameIdOf(0x100), 0x100u);

    // A file that leaves bit 31 out where only an extended frame fits the number.
    const auto lax = loadText("BO_ 419351040 Lax: 8 A" + signalLine("L : 0|8@1+") + "BO_ 2047 Top: 8 A");
    EXPECT_EQ(nameOf(lax->findMessage(0x18FECA00 | ovix::ExtendedBit)), "Lax");
    EXPECT_EQ(nameOf(lax->findMessage(0x7FF)), "Top");
    EXPECT_EQ(nameOf(lax->findMessage(0x7FF | ovix::ExtendedBit)), "");
}

TEST(DbcDatabase, ConvertsTextsToUtf8)
{
    const auto texts = [](const QByteArray& unit, const QByteArray& comment, const QByteArray& description) {
        const DbcMessage message =
            *loadText("BO_ 1 M: 8 A" + signalLine("S : 0|8@1+", unit) + "CM_ BO_ 1 \"" + comment +
                      "\"; CM_ SG_ 1 S \"" + comment + "\"; VAL_ 1 S 0 \"" + description + "\";")
                 ->findMessage(1);
        const DBC::Signal& signal = *message.findSignal("S");
        EXPECT_EQ(message.comment().toStdString(), signal.comment);
        return signal.unit + ' ' + signal.comment + ' ' + signal.valueDescriptions.at(0);
    };
    EXPECT_EQ(texts("°C", "状态", "电"), "°C 状态 电");
    // The comment is GBK, though valid as UTF-8.
    EXPECT_EQ(texts("\xB0"
                    "C",
                    "\xD7\xB4\xCC\xAC", "\xB5\xE7"),
              "°C 状态 电");
    os::setLanguage(os::Language::Chinese);
    EXPECT_EQ(texts("\xA1\xE6", "a", "b"), "℃ a b");
    os::setLanguage(os::Language::English);
}

TEST(SignalDecoding, GivesValuesOnlyForSignalsThatTheFrameCarries)
{
    const auto database = loadText("BO_ 1 M: 12 A" + signalLine("Switch M : 16|8@1+") + signalLine("Plain : 0|8@1-") +
                                   signalLine("Zero m0 : 8|8@1+") + signalLine("One m1 : 8|8@1+") +
                                   signalLine("Wide : 32|64@1+") + signalLine("Beyond : 96|8@1+"));
    const DbcMessage& message = *database->findMessage(1);
    const auto physical = [&](const char* name, const Bytes& data, bool remote = false) {
        const auto value = message.decode(*message.findSignal(name), data, remote);
        return value ? std::optional(value->physical) : std::nullopt;
    };
    EXPECT_EQ(physical("Plain", {0xFE}), -3);
    EXPECT_EQ(physical("Plain", {0xFE}, true), std::nullopt);
    EXPECT_EQ(physical("One", {0, 5, 1}), 11);
    EXPECT_EQ(physical("Zero", {0, 5, 1}), std::nullopt);
    EXPECT_EQ(physical("Zero", {0, 5}), std::nullopt);
    EXPECT_EQ(physical("Wide", Bytes(12, 0xFF)), 0x1p65);
    EXPECT_EQ(physical("Wide", Bytes(11, 0xFF)), std::nullopt);
    EXPECT_EQ(physical("Beyond", Bytes(64)), std::nullopt);

    EXPECT_EQ(decodeSignal(*message.findSignal("Zero"), nullptr, Bytes{0, 5, 1}).value().raw, 5);
    const SignalValue negative = decodeSignal(*message.findSignal("Plain"), nullptr, Bytes{0xFE}).value();
    EXPECT_EQ(negative.raw, -2);
    EXPECT_EQ(negative.bits, 0xFEu);
}

TEST(SignalDecoding, LooksDescriptionsUpByRawValue)
{
    const auto database = loadText("BO_ 1 M: 8 A" + signalLine("S : 0|64@1-") + signalLine("U : 0|64@1+") +
                                   "VAL_ 1 S -1 \"Minus\" 0 \"Zero\"; VAL_ 1 U 4294967295 \"Top\" 0 \"Zero\";");
    const auto description = [&](const char* name, const Bytes& data) {
        const DBC::Signal& signal = *database->findMessage(1)->findSignal(name);
        return valueDescription(signal, decodeSignal(signal, nullptr, data).value());
    };
    EXPECT_EQ(description("S", Bytes(8, 0xFF)), "Minus");
    EXPECT_EQ(description("S", {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}), "");
    EXPECT_EQ(description("U", {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}), "Top");
    EXPECT_EQ(description("U", Bytes(8, 0xFF)), "");
    EXPECT_EQ(description("U", {0, 0, 0, 0, 1, 0, 0, 0}), "");
    EXPECT_EQ(description("U", {1, 0, 0, 0, 0, 0, 0, 0}), "");
}

class DbcLoading : public testing::Test
{
protected:
    DbcLoading()
    {
        QObject::connect(loader.get(), &DbcLoader::finished, [this](const DbcDatabasePtr& loaded, const QString& path) {
            database = loaded;
            paths << path;
        });
    }

    bool finish()
    {
        return testkit::waitFor([this] { return !loader->isLoading(); });
    }

    const QString example = testkit::sourcePath("examples/vehicle.dbc");
    std::unique_ptr<DbcLoader> loader = std::make_unique<DbcLoader>();
    DbcDatabasePtr database;
    QStringList paths;
};

TEST_F(DbcLoading, ReportsOnlyTheLastOfOverlappingLoads)
{
    loader->load("first.dbc");
    loader->load("second.dbc");
    loader->cancel();
    EXPECT_FALSE(loader->isLoading());
    loader->load(example);
    ASSERT_TRUE(finish());
    ASSERT_TRUE(database);
    for (const auto& [id, message] : database->messages()) {
        for (const DBC::Signal* signal : message.signalList())
            EXPECT_TRUE(signal->fitsIn(message.size())) << signal->name;
    }

    loader->load("missing.dbc");
    ASSERT_TRUE(finish());
    EXPECT_FALSE(database);
    EXPECT_EQ(paths, (QStringList{example, "missing.dbc"}));
}

TEST_F(DbcLoading, ReportsNothingOnceDestroyed)
{
    loader->load(example);
    loader.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(paths, QStringList());
}

} // namespace
