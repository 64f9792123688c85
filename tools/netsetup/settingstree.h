#pragma once

#include "tools/netsetup/settings/rows.h"

#include <QObject>

class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace netsetup {

/// How the pages differ by where their values came from.
struct PageStyle {
    bool fileLabels;
    bool fdSupportAsChoice;
    bool fdSupportTranslated;
    bool dataRateRuleAtOnce; ///< otherwise the data rate stays enabled until the protocol changes
    bool tcpRule;            ///< a TCP server has no use for targets
};
constexpr PageStyle kAdapterPages{false, false, true, true, true};
constexpr PageStyle kImportedPages{true, true, false, false, false};
constexpr PageStyle kRetranslatedPages{true, true, true, false, false};

/// Shows settings as the pages of a tree, and keeps them up to date with what the user edits.
class SettingsTree : public QObject
{
    Q_OBJECT

public:
    explicit SettingsTree(QTreeWidget* tree) : m_tree(tree) {}

    void show(AdapterSettings settings, const PageStyle& style);
    void clear();
    bool isLoaded() const { return m_bTreeLoaded; }

    const AdapterSettings& settings() const { return m_settings; }
    // What the dialogs behind the "Set" buttons edit.
    Standard_Extend& filters(int channel) { return m_settings.channels[channel].filters; }
    TargetList& lanTargets() { return m_settings.lan.targets; }
    TargetList& wifiTargets() { return m_settings.wifi.targets; }

Q_SIGNALS:
    void filtersRequested(int channel);
    void lanTargetsRequested();
    void wifiTargetsRequested();

private:
    struct BuiltPage {
        QTreeWidgetItem* item;
        std::map<QString, QComboBox*> choices;
        std::map<Group, QList<QWidget*>> groups;
    };

    void onAddDeviceProtrol();
    void onAddDeviceCanProtrol(int channel);
    void onAddDeviceIPInfo();
    void onAddDeviceWIFIInfo();

    BuiltPage addPage(const QString& title, Rows rows, Fields& fields);
    QPushButton* addButton(const BuiltPage& page, const char* label);
    void addRow(const BuiltPage& page, const char* label, QWidget* editor);

    QTreeWidget* m_tree;
    AdapterSettings m_settings;
    PageStyle m_style = kAdapterPages;
    QList<QWidget*> m_editors;
    bool m_bTreeLoaded = false;
};

} // namespace netsetup
