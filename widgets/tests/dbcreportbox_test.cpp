#include "common/dbcloader.h"
#include "platform/os/language.h"
#include "testing/qtkit/dialogs.h"
#include "widgets/dbcreportbox.h"

namespace {

TEST(DbcReportBox, IsQueuedFromAnyThreadInTheLanguageOfTheMoment)
{
    testkit::Dialogs dialogs;
    installDbcReportBox();
    const QString path = testkit::writeFile("bad.dbc", "\nwrong");

    EXPECT_FALSE(DbcDatabase::load(path));
    EXPECT_EQ(dialogs.messages(), QStringList());
    os::setLanguage(os::Language::Chinese);
    // The loader's destructor waits for the worker that reports.
    DbcLoader().load(path);
    os::setLanguage(os::Language::English);

    ASSERT_TRUE(testkit::waitFor([&] { return dialogs.messages().size() == 2; }));
    EXPECT_EQ(dialogs.titles(), (QStringList{"Analyze fault-tolerant alertss", "解析容错告警"}));
    EXPECT_TRUE(dialogs.messages()[0].contains("Line Number: 2\n"));
    DBC::setReportHandler({});
}

} // namespace
