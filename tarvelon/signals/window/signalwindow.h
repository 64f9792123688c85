#pragma once

#include "common/dbcloader.h"
#include "platform/fanwick/fancydialog.h"
#include "tarvelon/signals/window/signalselection.h"
#include "widgets/waitcursor.h"

class QBoxLayout;
class QTreeWidgetItem;
namespace Ui {
class SignalWindow;
}

/// What the six signal windows share: the DBC file, the tree in which signals are chosen, the saved signal lists,
/// and Start and Stop. A subclass shows the values.
class SignalWindow : public FancyDialog
{
    Q_OBJECT

public:
    ~SignalWindow() override;

    /// Takes received frames, oldest first. Those of other identifiers do no harm.
    void recvDataFromCanFD(FrameSpan frames);
    void reject() override;

Q_SIGNALS:
    void Close();
    /// The window wants the frames of this identifier.
    void SendRecvID(int id);

protected:
    struct Form {
        const char* objectName;
        QString title;
        QSize size;
        int limit;
        const char* placeholder; ///< stands for a freed slot in a signal list
    };

    SignalWindow(const Form& form, QWidget* parent);

    /// Sets up the gauge of slot `Num`, which is free.
    virtual void setGraph(const DBC::Signal& signal, int Num) = 0;
    virtual void removeGraph(int Num) = 0;
    /// The values of one batch of frames, oldest first.
    virtual void showSamples(const std::vector<SignalSample>& samples) = 0;
    virtual void startdrawLine();
    /// Whether a DBC file is being parsed in the background.
    virtual void setBusy(bool busy);

    bool isRunning() const { return m_running; }
    SignalSelection& selection() { return m_selection; }
    QWidget* gaugeArea() const;
    /// Holds the gauge area and then buttonLayout().
    QBoxLayout* graphTabLayout() const;
    QBoxLayout* buttonLayout() const;
    void showTip(const QString& text);

    void closeEvent(QCloseEvent* event) override;

private:
    void LoadDBCFile();
    void SaveSignal();
    void LoadSignal();
    void StopGraph();
    void setRunning(bool running);

    /// Parses on this thread, in place of a load that may be running.
    void ParseTxtFile(const QString& path);
    void onParseResult(const DbcDatabasePtr& database, const QString& path);
    void on_checkchangestate(QTreeWidgetItem* row, bool checked);
    void addSignal(const DbcMessage& message, const DBC::Signal& signal);
    void addListedSignal(const QString& name);
    void removeSignal(const QString& name);
    void cleardraw();

    std::unique_ptr<Ui::SignalWindow> m_ui;
    SignalSelection m_selection;
    DbcLoader m_loader;
    DbcDatabasePtr m_database;
    QString m_dbcPath;
    QString m_titlePrefix;
    std::optional<WaitCursor> m_waitCursor;
    bool m_running = false;
};
