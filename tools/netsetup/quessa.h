#pragma once

#include "tools/netsetup/devicelist.h"
#include "tools/netsetup/dialogs/targetdialog.h"
#include "tools/netsetup/settings/adapterlink.h"

#include <QMainWindow>

#include <memory>

class QMenu;

namespace Ui {
class QuessaClass;
}
namespace netsetup {
class SettingsTree;
}

/// Hollin's main window: the adapters that were found on the left, the settings of one of them on the right.
class Quessa : public QMainWindow
{
    Q_OBJECT

public:
    explicit Quessa(QWidget* parent = nullptr);
    ~Quessa() override;

private:
    enum LanguageState { OffersChinese, OffersEnglish };

    void createMainTool();
    void setUpViews();
    void setUpLanguage();
    void Translate();
    void showLanguageOffer();

    // Finding adapters
    void onPuthButtonSearch();
    void onPuthButtonSpecific();
    void slot_getIPSpoce(const QString& start, const QString& end);
    void slot_getDevice(int count, DeviceInfo* records);
    void onPuthButtonClear();
    void onPuthButtonBindnic();
    void slot_bindIP(const QString& entry, int index);
    void onTableWidgetDatasCustom();
    void onActionReadDevice();
    void onActionDeleteDevice();

    // Talking to one of them
    void onTablieWidgetDoubleClicked(int row);
    void onPuthButtonCommit();
    void onPuthButtonFactoSetting();
    void onPuthButtonReset();
    bool requireAdapter();

    // The settings tree
    void onPuthButtonCollapse();
    void onSetFilderChannel(int channel);
    void onSetValidIP();
    void onSetTargetIP();
    void slot_getIP(const iPconfig* entries, int count);
    void slot_getWifiIp(const iPconfig* entries, int count);
    void onPuthButtonImport(); // saves
    void onPuthButtonExport(); // loads

    void onPuthButtonLanguage();
    void changeLanguageImport();
    void changeLanguageExport();
    void onPuthButtonAbout();

    void inform(const QString& text);
    void reportNoAnswer();
    void reportNoDevice();

    std::unique_ptr<Ui::QuessaClass> ui;
    std::unique_ptr<netsetup::DeviceList> m_devices;
    std::unique_ptr<netsetup::SettingsTree> m_tree;
    QMenu* m_pMenu = nullptr;
    QAction* m_pActionRead = nullptr;
    QAction* m_pActionDelete = nullptr;
    int m_nMenuRow = 0;

    int m_nNicIndex = 0;
    netsetup::AddressRange m_searchRange;
    bool m_searchAnswered = false;

    std::optional<netsetup::AdapterLink> m_adapter;
    QString m_strDeviceName; // of that adapter or, until one is read, of the imported file
    bool m_bCollapsed = false;
    LanguageState m_nLanguage = OffersEnglish;

    // The target dialogs opened last. Once one of a kind has closed, a new one replaces the last.
    TargetDialog* m_pLanTargetDialog = nullptr;
    TargetDialog* m_pWifiTargetDialog = nullptr;
    bool m_bValidIPWindowClosed = false;
    bool m_bTargetIpWindowClosed = false;
};
