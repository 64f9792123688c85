#pragma once

#include <QToolBar>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QMenu;
class QStandardItemModel;
class SwitchButton;

/// The controls at the top of a channel window. It holds no frames: each control only emits a signal.
class ChannelToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit ChannelToolBar(QWidget* parent = nullptr);
    ~ChannelToolBar() override;

    // Neither emits the switch's signal.
    void setPauseSwitch(bool on);
    void setRealTimeSaveSwitch(bool on);
    /// In place of its name, the switch's label tells that a stopped recording's file is still being completed.
    void setRealTimeSaveCompleting(bool completing);

Q_SIGNALS:
    void clearContent();
    void savetoFile();
    /// True while the display is to run.
    void pauseDisplay(bool running);
    void scrollDisplay();
    void classiDisplay();
    /// 0 hides sent frames, 1 shows them.
    void sendFrameDisplay(int shown);
    void timeDisplay(int timeMode);
    void dataDisplay(int dataFormat);
    void realTimeSave(bool on);
    /// 0 for a capture window, 1 for a trace window.
    void IDCatchSet(int type);
    /// 0 for the DBC view, 1 for the DBC transmit window.
    void DBCSet(int type);
    void runCharge();
    void errorFrameDisplay();
    /// The user has saved another choice of columns.
    void ReturnDisplay();
    void onMergeCurrentChannel(const QList<int>& channels);

public Q_SLOTS:
    void SelectiveDis();
    /// The merge window's kind adds the list of channels.
    void setChannel(uint8_t windowKind);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// An untranslated text, and the name of a picture among the program's resources.
    struct Entry {
        const char* text;
        const char* icon = nullptr;
    };

    QAction* makeAction(Entry entry);
    QMenu* makeMenu(Entry entry);
    QAction* addButton(Entry entry);
    void addMenuButton(QMenu* menu);
    SwitchButton* addSwitch(const char* text, const QString& objectName, QLabel** label = nullptr);
    void setRealTimeSaveLabel();
    QMenu* makeDisplayMenu();
    /// A menu that reports the position of the chosen entry. With `checked`, the entries exclude each other.
    QMenu* makeChoice(Entry title, std::initializer_list<Entry> entries, std::function<void(int)> report,
                      int checked = -1);
    void fitButtons();
    void keepTranslated(std::function<void()> setText);
    void onItemCheckStateChanged();

    std::vector<std::function<void()>> m_textSetters;
    /// Without a parent, or the tool bar's style sheet would paint over their highlight.
    std::vector<std::unique_ptr<QMenu>> m_menus;
    SwitchButton* m_pauseSwitch = nullptr;
    SwitchButton* m_realTimeSaveSwitch = nullptr;
    QLabel* m_realTimeSaveLabel = nullptr;
    bool m_completing = false;
    QStandardItemModel* m_channelList = nullptr;
};
