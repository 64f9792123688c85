#include "tarvelon/channel/dialogs/displaybuffsetting.h"
#include "tarvelon/channel/dialogs/errorframeinfodialog.h"
#include "tarvelon/channel/dialogs/historicaldatadialog.h"
#include "tarvelon/channel/dialogs/idfiltersetting.h"
#include "tarvelon/channel/dialogs/namesettingdialog.h"
#include "testing/logkit/logkit.h"
#include "testing/qtkit/dialogs.h"
#include "widgets/datadetailswdiget.h"

#include <QColorDialog>
#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>

using testkit::child;

namespace {

class SettingDialogs : public testing::Test
{
protected:
    static void press(QDialog& dialog, const QString& button)
    {
        testkit::click(child<QPushButton>(dialog, "m_pPushButton" + button));
    }

    void press(QDialog& dialog, const QString& button, const QString& file)
    {
        dialogs.chooseFile(testkit::path(file));
        press(dialog, button);
    }

    testkit::Dialogs dialogs;
};

} // namespace

TEST_F(SettingDialogs, BufferSizeMustLieInItsRange)
{
    for (const auto& [text, valid] : {std::pair{"127", false},
                                      {"128", true},
                                      {"1000000", true},
                                      {"1000001", false},
                                      {"-500", false},
                                      {"", false}}) {
        DisplayBuffSetting dialog(4096);
        EXPECT_EQ(dialog.value(), 4096u);
        child<QLineEdit>(dialog).setText(text);
        press(dialog, "OK");
        EXPECT_EQ(dialog.result() == QDialog::Accepted, valid) << text;
        EXPECT_EQ(dialogs.takeMessages(), valid ? QStringList() : QStringList{"Value range is error"});
    }
}

TEST_F(SettingDialogs, FilterSurvivesExportAndImport)
{
    const IdentifierFilter filter{IdentifierFilter::DropListed, {{0, 0x7FF}, {0x80000000, 0xFFFFFFFF}}};
    IDfilterSetting source(filter);
    press(source, "Add");
    child<QTableWidget>(source).item(2, 0)->setText("10");
    press(source, "Save", "filter.json");
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"Save successfully"});
    EXPECT_EQ(QJsonDocument::fromJson(testkit::readFile("filter.json")).toJson(QJsonDocument::Compact),
              R"({"Datas":[{"Hight ID":2047,"Low ID":0},{"Hight ID":-1,"Low ID":-2147483648}],"Model":2})");

    IDfilterSetting target({});
    press(target, "Load", "filter.json");
    press(target, "Load", testkit::writeFile("broken.json", "{"));
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"Error loading file"});
    EXPECT_EQ(target.filter().mode, filter.mode);
    EXPECT_EQ(target.filter().ranges, filter.ranges);

    child<QComboBox>(target).setCurrentIndex(IdentifierFilter::Off);
    EXPECT_TRUE(target.filter().ranges.isEmpty());
}

TEST_F(SettingDialogs, AFailedSaveIsReportedAndACancelledOneIsNot)
{
    IDfilterSetting filter({});
    NameSettingDialog names({});
    for (QDialog* dialog : std::initializer_list<QDialog*>{&filter, &names}) {
        press(*dialog, "Save");
        press(*dialog, "Save", "/proc/list");
        EXPECT_EQ(dialogs.takeMessages(), QStringList{"Unable to write to file!"});
    }
}

TEST_F(SettingDialogs, NamesWithSeparatorsSurviveSavingAndLoading)
{
    const NameMap named{{0x123, "a,b:c:ff00ff00"}, {0x18FF0001, "车速:ff000000"}};
    NameSettingDialog source(named);
    source.appendName(7, "");
    press(source, "Add");
    EXPECT_EQ(source.names().size(), 3);
    press(source, "Save", "names.csv");
    EXPECT_EQ(testkit::readFile("names.csv"), "ID(HEX),Name,Color\n123,a,b:c,ff00ff00\n18FF0001,车速,ff000000\n");

    NameSettingDialog target({{1, "old:ff000000"}});
    press(target, "Load", "names.csv");
    EXPECT_EQ(target.names(), named);

    press(target, "Load", testkit::writeFile("odd.csv", "1,header,0\r\n2,x,F00\r\n2,y,red\r\n3,z,F00\r\n4,w\r\n5,v,0"));
    EXPECT_EQ(target.names(), (NameMap{{2, "y:ff000000"}, {3, "z:ff000f00"}}));
}

// Names saved onto the file that a recording writes would take its place, and the recording would lose its file: the
// save is refused, and the recording keeps every frame.
TEST_F(SettingDialogs, NamesAreNotSavedOntoARecordedFile)
{
    NameSettingDialog names({{0x123, "speed:ff000000"}});
    EXPECT_EQ(testkit::lossAround(testkit::path("recorded.csv"), [&] { press(names, "Save", "recorded.csv"); }),
              QString());
    EXPECT_EQ(dialogs.takeMessages(), QStringList{"This file is being recorded. Please choose another file."});
}

TEST_F(SettingDialogs, OnlyAConfirmedColourChangesTheSwatch)
{
    NameSettingDialog dialog({{1, "a:ff00ff00"}});
    auto& table = child<QTableWidget>(dialog);
    for (const bool confirm : {false, true}) {
        dialogs.onNext<QColorDialog>([confirm](QColorDialog& chooser) {
            chooser.setCurrentColor(Qt::blue);
            confirm ? chooser.accept() : chooser.reject();
        });
        Q_EMIT table.cellClicked(0, 2);
        EXPECT_EQ(dialog.names()[1], confirm ? "a:ff0000ff" : "a:ff00ff00");
        EXPECT_EQ(table.item(0, 2)->background().color(), confirm ? Qt::blue : Qt::green);
    }
}

// Window managers may add buttons to a dialog that asks for a close button alone; these draw their own title bar.
TEST(FrameDialogs, OfferOnlyACloseButton)
{
    ErrorFrameInfoDialog errors({}, StatusLayout{});
    HistoricalDataDialog history({});
    DataDetailsWdiget details(8, "123", QByteArray(8, 1), 0);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&errors, &history, &details}) {
        dialog->show();
        EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::FramelessWindowHint)) << dialog->windowTitle().toStdString();
        QStringList buttons;
        for (const QToolButton* button : dialog->findChildren<QToolButton*>()) {
            if (button->isVisible())
                buttons << button->objectName();
        }
        EXPECT_EQ(buttons, QStringList{"closeButton"}) << dialog->windowTitle().toStdString();
        QSignalSpy rejected(dialog, &QDialog::rejected);
        testkit::click(child<QToolButton>(*dialog, "closeButton"));
        EXPECT_EQ(rejected.count(), 1);
    }
}
