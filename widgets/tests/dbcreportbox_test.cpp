#include "common/dbcloader.h"
#include "platform/os/language.h"
#include "testing/qtkit/dialogs.h"
#include "widgets/dbcreportbox.h"
#include "widgets/popups.h"

#include <QApplication>
#include <QMainWindow>

#include <optional>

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

// The report has no owner: it opens over the program's main window, centred at the size that it is shown with,
// and with the window's icon.
TEST(DbcReportBox, OpensCentredOnTheMainWindow)
{
    installDbcReportBox();
    QMainWindow main;
    main.setGeometry(40, 30, 900, 600);
    QPixmap picture(16, 16);
    picture.fill(Qt::blue);
    main.setWindowIcon(picture);
    main.show();
    testkit::Dialogs dialogs;
    std::optional<QPoint> offset;
    dialogs.onNext<QMessageBox>([&](QMessageBox& box) {
        offset = box.frameGeometry().center() - main.frameGeometry().center();
        EXPECT_EQ(box.windowIcon().cacheKey(), main.windowIcon().cacheKey());
        box.accept();
    });
    EXPECT_FALSE(DbcDatabase::load(testkit::writeFile("bad.dbc", "\nwrong")));
    ASSERT_TRUE(testkit::waitFor([&] { return offset.has_value(); }));
    // A window manager may add a title bar above it once it is shown.
    EXPECT_LE(std::abs(offset->x()), 2) << offset->x();
    EXPECT_LE(std::abs(offset->y()), 12) << offset->y();
    DBC::setReportHandler({});
}

// A failed parse shows the caller's summary only once the library's report is closed, whether the parse ran on a
// worker or on the GUI thread itself.
TEST(DbcReportBox, TheCallersSummaryWaitsUntilTheReportIsClosed)
{
    installDbcReportBox();
    const QString path = testkit::writeFile("bad.dbc", "BO_ x");
    bool failed = false; // the caller has learnt of the failure
    QStringList seen;    // each box as it opens, with the boxes that stand beside it
    testkit::Dialogs dialogs;
    const auto record = [&] {
        dialogs.onNext<QMessageBox>([&](QMessageBox& box) {
            QStringList standing;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window != &box && qobject_cast<QMessageBox*>(window) && window->isVisible())
                    standing << window->windowTitle();
            }
            seen << box.windowTitle() + (standing.isEmpty() ? "" : " over " + standing.join(", "));
            // The report stays while the caller takes in the failure.
            EXPECT_TRUE(testkit::waitFor([&] { return failed; }));
            QCoreApplication::processEvents();
            box.accept();
        });
    };

    QWidget window;
    window.show();
    const auto summarise = [&] {
        failed = true;
        showInformation(&window, "Tips", "Error parsing DBC file");
    };
    DbcLoader loader;
    QObject::connect(
        &loader, &DbcLoader::finished, &window,
        [&](const DbcDatabasePtr& database) {
            if (!database)
                summarise();
        },
        Qt::QueuedConnection);
    for (const bool onWorker : {true, false}) {
        failed = false;
        record();
        record();
        if (onWorker)
            loader.load(path);
        else if (!DbcDatabase::load(path))
            summarise();
        ASSERT_TRUE(testkit::waitFor([&] { return seen.size() == 2; })) << onWorker;
        EXPECT_EQ(std::exchange(seen, {}), (QStringList{"Analyze fault-tolerant alertss", "Tips"})) << onWorker;
    }
    bool ranAtOnce = false;
    afterDbcReports(&window, [&] { ranAtOnce = true; });
    EXPECT_TRUE(ranAtOnce);
    DBC::setReportHandler({});
}

} // namespace
