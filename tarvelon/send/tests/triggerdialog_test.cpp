#include "platform/os/language.h"
#include "tarvelon/send/panels/frametable.h"
#include "tarvelon/send/trigger/triggerfiles.h"
#include "tarvelon/send/trigger/triggersendconfig.h"
#include "tarvelon/send/trigger/triggersettingdialog.h"
#include "testing/kit/mutator.h"
#include "testing/qtkit/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Entry = TriggerSettingData;

const QByteArray kFullJson = R"({"ConditiosSize": 1, "Condition0": {
    "Enablejson": {"Enable": "2"}, "Channel": "Channel 2", "ID": "120", "IDOperation": "1", "IDOperationValue": "7f0",
    "Format": "0", "Type": "1", "Len": "12", "DataSize": "1", "Data0": {"Digit": "10", "Operation": "2", "Value": "1f"},
    "actionAndConfig": {"action": "2", "SendConfigSize": "1", "send_data0": {"name": "a, \"b\"", "id": "1ab",
        "frameType": "1", "frameFormat": "0", "protocal": "2", "sendTimes": "3", "sendInterval": "10", "dataLen": "16",
        "strData": "01 02"}}}})";

class TriggerDialog : public testing::Test
{
protected:
    TriggerDialog() { reopen(); }
    ~TriggerDialog() override { g_bTriggerStarted = false; }

    void reopen()
    {
        dialog = std::make_unique<TriggerSettingDialog>();
        dialog->show();
        QObject::connect(dialog.get(), &TriggerSettingDialog::sendCondition,
                         [this](const auto& groups, const auto& lists, const auto& channels, const auto& rows, bool) {
                             handedOut = triggerSetsByChannel(groups, lists, channels, rows);
                             startedWhenHandedOut = g_bTriggerStarted;
                         });
    }

    template <typename Widget>
    Widget& find(const QString& name)
    {
        return testkit::child<Widget>(*dialog, name);
    }
    void click(const QString& name) { testkit::click(find<QWidget>(name)); }
    void type(const QString& name, const QString& text) { testkit::type(find<QLineEdit>(name), text); }
    QTableWidget& table() { return find<QTableWidget>("m_pTableWidgetTriggerSet"); }

    void clickRow(int row)
    {
        QTest::mouseClick(table().viewport(), Qt::LeftButton, {},
                          table().visualItemRect(table().item(row, 1)).center());
    }

    /// Fills the editors for a row that answers an identifier.
    void beginRow(const QString& id)
    {
        click("m_pBushButtonAdd");
        click("m_pCheckboxID");
        type("m_pLineEditID3", id);
        find<QComboBox>("m_pComboxAction").setCurrentIndex(Entry::SendData);
    }

    void configureAnswer(const QString& id)
    {
        dialogs.onNext<TriggerSendConfig>([id](TriggerSendConfig& editor) {
            testkit::click(testkit::child<QPushButton>(editor, "pushButton_4"));
            testkit::child<FrameTable>(editor).idEdit(0)->setText(id);
            testkit::click(testkit::child<QPushButton>(editor, "pushButton_5"));
            editor.close();
        });
        click("m_pSendConfig");
    }

    void load(const QByteArray& json)
    {
        dialogs.chooseFile(testkit::writeFile("in.json", json));
        click("m_pBushButtonLoad");
    }

    testkit::Dialogs dialogs;
    std::unique_ptr<TriggerSettingDialog> dialog;
    QMap<int, TriggerSet> handedOut;
    bool startedWhenHandedOut = false;
};

} // namespace

TEST_F(TriggerDialog, ARowNeedsItsValuesAndItsSendList)
{
    EXPECT_FALSE(find<QCheckBox>("m_pCheckboxID").isEnabled());
    click("m_pBushButtonUpdate");
    beginRow("120");
    find<QComboBox>("m_pComboxOperation").setCurrentIndex(Entry::And);
    click("m_pBushButtonUpdate");
    type("m_pLineEditID2", "7F0");
    click("m_pCheckboxData");
    type("m_pLineEditDigit3", "64");
    click("m_pBushButtonUpdate");
    type("m_pLineEditDigit3", "63");
    configureAnswer("800");
    click("m_pBushButtonUpdate");
    EXPECT_EQ(dialogs.takeMessages(), (QStringList{"Condition not set", "Condition not set",
                                                   "Stande frame ID range is 0 - 0x7FF", "send data not cofnig"}));
    ASSERT_EQ(table().rowCount(), 0);

    configureAnswer("55");
    click("m_pBushButtonUpdate");
    ASSERT_EQ(table().rowCount(), 1);
    EXPECT_EQ(table().item(0, 1)->text(), "Frame ID And(&) 0x7F0 = 0x120\nData63 = 0x0, \n");

    click("m_pPushButtonOK");
    EXPECT_TRUE(startedWhenHandedOut);
    EXPECT_FALSE(table().isEnabled());
    EXPECT_TRUE(DisposeConditon(handedOut[0].groups, {.idWord = 0x123}));
    EXPECT_FALSE(DisposeConditon(handedOut[0].groups, {.idWord = 0x223}));
    EXPECT_EQ(
        handedOut[0].sendLists[0],
        (std::vector<TaskData>{{.id = 0x55, .sendTimes = 1, .dataLen = 8, .strData = "00 11 22 33 44 55 66 77"}}));
    click("m_pPushButtonOK");
    EXPECT_FALSE(startedWhenHandedOut);
    EXPECT_TRUE(handedOut.isEmpty());
    EXPECT_EQ(dialogs.takeMessages(), (QStringList{"Trigger Started", "Trigger Paused: All conditions cleared"}));
}

TEST_F(TriggerDialog, SendListsFollowTheirRows)
{
    for (const char* id : {"1", "2", "3", "4"}) {
        beginRow(id);
        configureAnswer(id);
        click("m_pBushButtonUpdate");
    }
    clickRow(0);
    click("m_pBushButtonDelete");
    clickRow(0);
    find<QComboBox>("m_pComboxAction").setCurrentIndex(Entry::PauseDisplay);
    click("m_pBushButtonUpdate");
    static_cast<QCheckBox*>(table().cellWidget(1, 0))->setChecked(false);
    click("m_pPushButtonOK");

    ASSERT_EQ(handedOut[0].groups.size(), 2);
    ASSERT_EQ(handedOut[0].sendLists.keys(), QList{1});
    EXPECT_EQ(handedOut[0].sendLists[1][0].id, 4u);
}

TEST_F(TriggerDialog, ARowSurvivesEditingBothFilesAndBadLoads)
{
    load(kFullJson);
    EXPECT_EQ(table().item(0, 1)->text(), "Frame ID And(&) 0x7f0 = 0x120\nFrame Format = Data\nFrame type = Extend\n"
                                          "Frame Len = 12\nThe Data 10 > 1f ,");
    clickRow(0);
    click("m_pBushButtonUpdate");
    click("m_pBushButtonLoad"); // cancelled
    load("{");
    load(R"({"ConditiosSize": "0"})");
    click("m_pPushButtonOK");
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(handedOut.isEmpty());
    EXPECT_FALSE(g_bTriggerStarted);
    EXPECT_TRUE(testkit::readFile("config_Trigger.ini").contains("1\\Cond_4\\Data_0\\Val=31\n"));

    reopen();
    dialogs.chooseFile(testkit::path("out.json"));
    click("m_pBushButtonSave");
    EXPECT_EQ(QJsonDocument::fromJson(testkit::readFile("out.json")), QJsonDocument::fromJson(kFullJson));
    EXPECT_EQ(dialogs.takeMessages(), (QStringList{"Load successful", "Trigger Started", "Save successful"}));
}

TEST_F(TriggerDialog, LoadEndsTheEditing)
{
    load(kFullJson);
    clickRow(0);
    load(kFullJson);
    click("m_pBushButtonDelete");
    EXPECT_EQ(table().rowCount(), 1);
    EXPECT_FALSE(find<QCheckBox>("m_pCheckboxID").isChecked());
}

TEST(TriggerFiles, CountsAndSendRecordsAreDistrusted)
{
    const auto json = triggerfiles::fromJson(R"({"ConditiosSize": 1e18, "Condition0": {"Channel": 3,
        "DataSize": "4000000000", "actionAndConfig": {"action": "1", "SendConfigSize": "4000000000",
        "send_data0": {"id": "100000000", "frameType": "257", "frameFormat": "2", "protocal": "3", "dataLen": "65540"}}}})");
    const auto ini = triggerfiles::readIni(testkit::writeFile("t.ini", R"([Triggers]
size=2000000000
1\ActionTypeText=3
1\ConditionCount=2000000000
1\Cond_0\nFlage=5
1\Cond_0\DataSize=2000000000
1\Cond_1\nFlage=6
1\Cond_1\nAction=1
1\SendSize=2000000000
1\Send_0\frameType=257
1\Send_0\protocal=-1
1\Send_0\id=4294967296
1\Send_0\dataLen=64
)"));
    for (const QList<TriggerRow>& rows : {json.value(), ini}) {
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].channelText, "3");
        EXPECT_EQ(rows[0].group, (TriggerGroup{{.nFlage = Entry::DataBytes}, {.nFlage = Entry::Action, .nAction = 1}}));
        EXPECT_EQ(rows[0].sendList, (std::vector<TaskData>{{.id = 0xFFFFFFFF, .dataLen = 8}}));
    }
}

TEST(TriggerFiles, DamagedFilesAreReadSafely)
{
    testkit::Mutator mutator(8);
    for (int i = 0; i < 2000; ++i) {
        const auto rows = triggerfiles::fromJson(QByteArray::fromStdString(mutator.mutate(kFullJson.toStdString())));
        for (const TriggerRow& row : rows.value_or(QList<TriggerRow>())) {
            DisposeConditon({row.group}, {.idWord = 0x120 | ovix::ExtendedBit, .length = 12});
            for (const TaskData& task : row.sendList)
                ASSERT_LE(task.dataLen, task.protocol == 0 ? 8 : 64);
        }
    }
}

// The form's size, unless the style and font need more room than it gives.
TEST_F(TriggerDialog, OpensAtItsFormSizeOrWhatItsContentsNeedInBothLanguages)
{
    for (const auto language : {os::Language::English, os::Language::Chinese}) {
        os::setLanguage(language);
        reopen();
        EXPECT_EQ(dialog->size(), QSize(610, 630).expandedTo(dialog->layout()->minimumSize()));
    }
}

// Where the form leaves a margin to the style, it is the one that the style gives any layout of a widget within.
TEST_F(TriggerDialog, ItsLayoutsHaveTheFormsMarginsAndSpacings)
{
    constexpr int D = -1; // the style's
    const struct {
        const char* layout;
        QMargins margins;
        int spacing;
    } table[] = {
        {"verticalLayout_3", {11, 11, 11, 11}, 6}, {"horizontalLayout_4", {11, 11, 11, 11}, 6},
        {"verticalLayout_2", {0, 0, 0, 0}, 0},     {"gridLayout_2", {11, 11, 11, 11}, 6},
        {"verticalLayout", {0, 0, D, D}, 0},       {"horizontalLayout", {D, D, D, 0}, 6},
        {"gridLayout", {28, 0, D, D}, 6},          {"horizontalLayout_3", {0, 0, 0, 0}, 6},
        {"horizontalLayout_2", {0, 0, 0, 0}, 0},
    };
    QWidget inner(dialog.get());
    const QHBoxLayout innerLayout(&inner);
    const QMargins style = innerLayout.contentsMargins();
    const auto resolved = [](int margin, int byStyle) { return margin == D ? byStyle : margin; };
    for (const auto& row : table) {
        const QLayout& layout = find<QLayout>(row.layout);
        const QMargins expected(resolved(row.margins.left(), style.left()), resolved(row.margins.top(), style.top()),
                                resolved(row.margins.right(), style.right()),
                                resolved(row.margins.bottom(), style.bottom()));
        EXPECT_EQ(layout.contentsMargins(), expected) << row.layout;
        EXPECT_EQ(layout.spacing(), row.spacing) << row.layout;
    }
}
