#pragma once

#include "testing/endtoend/protocol.h"
#include "testing/qtkit/qtkit.h"

#include <memory>
#include <optional>

namespace testkit {

/// A shipped program in a process of its own, worked as its user would work it:
///
///     testkit::Program kessin("Kessin");
///     kessin.type("m_pGroupBoxArbitration/m_pLineEditBaudrate", "500");
///     kessin.click("m_pushButtonCalculate");
///     kessin.waitForText("m_pTableWidgetArbitration", "0x00070A02");
///     kessin.close("Kessin");
///     kessin.waitForCleanExit();
///
/// Each step of a path names a visible widget or an action below the step before it: by its object name, class, text
/// or the end of its window title. Every function waits until the user could do the same, and throws when that never
/// happens or the program has died. Message boxes with one button are acknowledged on the way.
class Program
{
public:
    /// Installs the program in the private directory and starts it.
    explicit Program(const QString& name);
    /// Likewise, but has `start` bring the start about, from another program's menu.
    Program(const QString& name, const std::function<void()>& start);
    /// Kills it, if it still runs.
    ~Program();

    qint64 processId() const { return m_processId; }

    void click(const QString& path) { ask({remote::Verb::Click, path}); }
    void type(const QString& path, const QString& text) { ask({remote::Verb::Type, path, text}); }
    void select(const QString& comboBox, const QString& entry) { ask({remote::Verb::Select, comboBox, entry}); }
    /// A double click.
    void openFirstRow(const QString& table) { ask({remote::Verb::OpenFirstRow, table}); }
    /// Triggers an entry of a menu or tool bar.
    void choose(const QString& action) { ask({remote::Verb::Choose, action}); }
    void close(const QString& window) { ask({remote::Verb::Close, window}); }
    /// Answers the file dialog that is open or about to open.
    void chooseFile(const QString& file);

    /// One text for each control of that path. A table or tree gives one a row, with "|" between the cells.
    QStringList read(const QString& path) { return ask({remote::Verb::Read, path}); }
    /// Until one of these texts is the wanted one, or contains a match of the regular expression.
    void waitForText(const QString& path, const std::function<bool(const QString&)>& isWanted);
    void waitForText(const QString& path, const QString& pattern);
    void waitUntilUsable(const QString& path) { ask({remote::Verb::Reach, path}); }
    void waitUntilGone(const QString& path);

    /// Waits for a message box with this text, and forgets it.
    void waitForMessage(const QString& text);
    /// The texts of the other message boxes so far, which are then forgotten.
    QStringList takeMessages();

    /// Throws unless it ends with the code 0, which a sanitizer's report rules out.
    void waitForCleanExit();
    void kill();

private:
    QStringList ask(const remote::Request& request);
    /// Nothing once the program has hung up.
    std::optional<remote::Reply> exchange(const remote::Request& request);
    /// The status that waitpid gives.
    int waitForEnd();
    [[noreturn]] void fail(const QString& what) const;

    QString m_name;
    qint64 m_processId = 0;
    std::unique_ptr<QTcpSocket> m_link;
    QStringList m_messages;
};

} // namespace testkit
