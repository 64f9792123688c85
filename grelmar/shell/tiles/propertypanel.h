#pragma once

#include "grelmar/shell/database/threewidget.h"

#include <QList>

#include <optional>

class DbcPanel;
struct PlottedSignal;
struct landmark;
namespace DBC {
struct Signal;
}

/// The attribute tree: the settings and signals of the tile that was clicked last. It only displays.
class PropertyPanel : public threewidget
{
    Q_OBJECT

public:
    explicit PropertyPanel(QWidget* parent = nullptr);

    /// For a value tile, bound to the message `messageId` (DbcMessage::frameId()) where it is.
    void RT_showProperty(const DbcPanel& dbc, const QString& signalName, std::optional<quint32> messageId,
                         const landmark& settings);
    /// For a plot tile.
    void RT_showPropertyS(const DbcPanel& dbc, QList<PlottedSignal> plotted, const landmark& settings);
    /// Empties the panel until the next tile is clicked.
    void clearProperties();

protected:
    void changeEvent(QEvent* event) override;

private:
    /// Labels are kept untranslated, so that a change of language shows the same content in the new one.
    struct Row {
        const char* label;
        QString value;
        /// Where set, the value is this text of the program's own.
        const char* textValue = nullptr;
    };
    struct Group {
        const char* label;
        /// Fills "%1" in the label where it is positive.
        int number = 0;
        QList<Row> rows;
    };
    struct Content {
        QString title;
        QList<Group> groups;
    };

    static QList<Row> signalRows(quint32 messageId, const DBC::Signal& signal);
    static Group noSignalGroup();

    /// Shows the title, then these groups together with those of position and colour.
    void RT_initProperty(QList<Group> groups, const landmark& settings);
    /// Groups and their rows appear in the order of their translated labels.
    void render();
    void addTitleRow(const QString& title);
    void retranslate();

    Content m_content;
};
