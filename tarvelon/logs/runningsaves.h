#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

/// Runs this thread's event loop until `done`, so that the windows answer meanwhile: the program's end waits so.
void answerUntil(const std::function<bool()>& done);

/// The saves of the whole program that go on alone, as when the program's end comes while a window waits for one:
/// the end waits for them as it waits for the recordings' files, answering meanwhile. Each is held by an object that
/// shows it or knows its thread, and that goes, on this thread, once the save has ended.
class RunningSaves : public QObject
{
    Q_OBJECT

public:
    /// Lives on the thread that first asks for it, which is the one of the windows.
    static RunningSaves& instance();

    /// Holds the save until ended() tells that it has ended.
    void hold(std::unique_ptr<QObject> save);
    /// Lets go of a save that it holds, on this thread's next turn: the save may be calling. One that could not write
    /// its file gives the name under which CompletingFiles::onSaveFailed() keeps it.
    void ended(QObject* save, const QString& failedFile = {});
    /// Every save has ended and gone.
    bool isEmpty() const { return m_saves.empty(); }
    /// Returns once every save has ended and gone, with this thread's event loop running meanwhile, so that the
    /// windows answer.
    void waitAnswering();

Q_SIGNALS:
    /// A save that it held could not write this file, and has gone: nobody has told the user yet. Before completed().
    void failed(const QString& file);
    /// The last save that it held has gone.
    void completed();

private:
    RunningSaves() = default;
    void release(QObject* save, const QString& failedFile);

    std::vector<std::unique_ptr<QObject>> m_saves;
};
