#pragma once

#include "grelmar/shell/database/threewidget.h"

#include <QMap>

class DbcPanel;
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

    /// For a value tile.
    void RT_showProperty(const DbcPanel& dbc, const QString& signalName, const landmark& settings);
    /// For a plot tile.
    void RT_showPropertyS(const DbcPanel& dbc, const QStringList& signalNames, const landmark& settings);

protected:
    void changeEvent(QEvent* event) override;

private:
    /// Values by label. Rows and groups appear in the order of their translated labels.
    using Rows = QMap<QString, QString>;
    using Groups = QMap<QString, Rows>;

    static Rows signalRows(quint32 messageId, const DBC::Signal& signal);
    static Groups noSignalGroups();

    /// Shows the title, then these groups together with those of position and colour.
    void RT_initProperty(Groups propertyGroups, const landmark& settings);
    void addTitleRow(const QString& title);
    void addGroup(const QString& label, const Rows& rows);
    void retranslate();
};
