#include "tools/netsetup/devicelist.h"

#include "common/textdecoding.h"
#include "tools/netsetup/settings/addresstext.h"

#include <QTableWidget>

namespace netsetup {

bool AddressRange::contains(const QString& address) const
{
    const quint32 number = IP2Long(address);
    return first <= number && number <= last;
}

bool DeviceList::apply(std::span<const DeviceInfo> answers, const AddressRange& range)
{
    for (int row = m_table->rowCount() - 1; row >= 0; --row) {
        if (!range.contains(text(row, AddressColumn)))
            m_table->removeRow(row);
    }

    bool answered = false;
    for (const DeviceInfo& device : answers) {
        const QString address = onCharToQString(device.ip);
        const QString mac = onCharToQString(device.mac);
        if (!range.contains(address))
            continue;
        answered = true;
        if (lists(address, mac))
            continue;

        const QString name = text::decode(terminated(device.deviceType));
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        m_table->setItem(row, NameColumn, new QTableWidgetItem(name));
        m_table->setItem(row, AddressColumn, new QTableWidgetItem(address));
        m_table->setItem(row, MacColumn, new QTableWidgetItem(mac));
        m_listDeviceName << name;
    }
    return answered;
}

bool DeviceList::isEmpty() const
{
    return m_table->rowCount() == 0;
}

QString DeviceList::text(int row, Column column) const
{
    return m_table->item(row, column)->text();
}

bool DeviceList::lists(const QString& address, const QString& mac) const
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (text(row, AddressColumn) == address && text(row, MacColumn) == mac)
            return true;
    }
    return false;
}

} // namespace netsetup
