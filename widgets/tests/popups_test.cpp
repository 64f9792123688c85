#include "testing/qtkit/dialogs.h"
#include "widgets/popups.h"

#include <QMainWindow>

namespace {

/// Where each box that opens stands, measured from the centre of the window that it belongs over.
class BoxPlaces : public testkit::Dialogs
{
public:
    explicit BoxPlaces(const QWidget*& over) { onEveryBox(over); }

    QList<QPoint> offsets;

private:
    void onEveryBox(const QWidget*& over)
    {
        onNext<QMessageBox>([this, &over](QMessageBox& box) {
            offsets << box.frameGeometry().center() - over->frameGeometry().center();
            box.accept();
            onEveryBox(over);
        });
    }
};

TEST(Popups, BoxesOpenCentredOnTheWindowThatTheySpeakFor)
{
    QMainWindow main;
    main.setGeometry(40, 30, 700, 500);
    main.show();
    QWidget window;
    window.setGeometry(330, 260, 420, 300);
    auto* field = new QWidget(&window);
    window.show();
    QDialog hiddenChild(&window);
    QDialog hiddenAlone;

    const QWidget* over = nullptr;
    BoxPlaces places(over);
    for (const auto& [speaker, owner] : {std::pair<QWidget*, QWidget*>{field, &window},
                                         {&hiddenChild, &window},
                                         {&hiddenAlone, &main},
                                         {nullptr, &main}}) {
        over = owner;
        showInformation(speaker, "Hit", "Save successfully");
        ASSERT_TRUE(testkit::waitFor([&] { return places.offsets.size() == 1; }));
        // Qt leaves room for a frame above the box.
        const QPoint offset = places.offsets.takeFirst();
        EXPECT_LE(std::abs(offset.x()), 12) << offset.x();
        EXPECT_LE(std::abs(offset.y()), 42) << offset.y();
        EXPECT_EQ(boxOwner(speaker)->window(), owner);
    }
}

} // namespace
