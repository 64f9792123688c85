#include "testing/qtkit/dialogs.h"
#include "widgets/filedialogs.h"

#include <QFileDialog>
#include <QListView>

namespace {
const QString kFilters = "BLF File(*.BLF);;CSV File(*.CSV);;";
}

TEST(FileDialogs, SavingAppendsTheChosenFiltersEnding)
{
    testkit::Dialogs dialogs;
    const struct {
        const char *typed, *filter, *expected;
    } cases[] = {{"a", "", "a.BLF"}, {"run.1", "CSV", "run.1.CSV"}, {"a.csv", "BLF", "a.csv"}};
    for (const auto& c : cases) {
        dialogs.chooseFile(testkit::path(c.typed), c.filter);
        EXPECT_EQ(filedialogs::saveFile(nullptr, "Save", {}, kFilters), testkit::path(c.expected));
    }
    EXPECT_EQ(filedialogs::saveFile(nullptr, "Save", {}, kFilters), "") << "cancelled";
}

TEST(FileDialogs, OpeningListsEndingsInEitherCase)
{
    for (const char* name : {"logs/a.blf", "logs/b.BLF", "logs/c.txt"})
        testkit::writeFile(name, "x");
    testkit::Dialogs dialogs;
    dialogs.onNext<QFileDialog>([](QFileDialog& dialog) {
        auto* view = dialog.findChild<QListView*>("listView");
        EXPECT_TRUE(testkit::waitFor([&] { return view->model()->rowCount(view->rootIndex()) == 2; }));
        dialog.reject();
    });
    filedialogs::openFile(nullptr, "Open", testkit::path("logs"), kFilters);
}
