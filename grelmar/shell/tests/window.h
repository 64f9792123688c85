#pragma once

#include "grelmar/shell/grelmar.h"
#include "grelmar/shell/pages/page.h"
#include "grelmar/shell/pages/pagebook.h"
#include "testing/feed/feedpeer.h"
#include "testing/qtkit/dialogs.h"

#include <QTreeWidget>

class DataNumShow;

/// Grelda's main window in English, with an analyser to connect to and the user's ways of working it.
class Window : public testing::Test
{
protected:
    static constexpr char kStopFirst[] = "Please stop sending data first";
    static constexpr char kSaved[] = "the project has been successfully saved.";
    static constexpr char kSaveQuestion[] = "Do you want to save the file?";

    Window();
    ~Window() override;

    /// Replaces the window, as a new start of the program does.
    void restart();

    template <typename T>
    T& child(const QString& name = {}) const
    {
        return testkit::child<T>(*window, name);
    }

    PageBook& book() const { return child<PageBook>(); }
    Page& page(int index = 0) const { return *book().pages().at(index); }
    QTreeWidget& signalTree() const { return child<QTreeWidget>("signalTree"); }
    QString label(const QString& name) const;
    /// The property panel: group labels, and under each its rows as "label=value".
    QStringList properties() const;
    void trigger(const QString& action) const;

    /// Adds a page and turns to it.
    Page& addPage() const;
    void toggleRunning(int pageIndex = 0) const;
    void chooseChannel(int pageIndex, int channel) const;
    /// Loads "bus.dbc", or another file, and waits for it.
    void loadDbc(const QString& path = testkit::path("bus.dbc"));

    template <typename T>
    T& addTile(const QString& action) const
    {
        trigger(action);
        return *book().currentPage()->findChildren<T*>().last();
    }

    /// The row of a signal in the message with that name.
    QTreeWidgetItem* signalRow(const QString& message, const QString& signal) const;
    /// Does what a drag from the signal's row does.
    void drop(QWidget& tile, const QString& message, const QString& signal) const;
    DataNumShow& addNumber(const QString& message, const QString& signal) const;
    static QString shown(const QWidget& numberTile);
    [[nodiscard]] static bool comesToShow(const QWidget& numberTile, const QString& text);
    static void clickTile(QWidget& tile);
    /// Chooses an entry of the tile's context menu.
    void chooseFromMenu(QWidget& tile, const QString& entry);

    /// Sends a CAN frame with the next time stamp; an identifier above 0x7FF makes an extended one.
    void send(quint32 id, const char* hexData, quint8 channel = 0, bool extended = false);

    testkit::Dialogs dialogs;
    testkit::FeedPeer analyser;
    std::unique_ptr<Grelmar> window;

private:
    quint64 m_timeStamp = 0;
};
