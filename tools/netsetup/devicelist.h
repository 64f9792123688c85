#pragma once

#include "drivers/include/ronsel.h"

#include <QStringList>

#include <span>

class QTableWidget;

namespace netsetup {

/// Both ends belong to it.
struct AddressRange {
    quint32 first = 0;
    quint32 last = UINT32_MAX;

    bool contains(const QString& address) const;
};

/// The table of the adapters that searches have found.
class DeviceList
{
public:
    enum Column { NameColumn, AddressColumn, MacColumn };

    explicit DeviceList(QTableWidget* table) : m_table(table) {}

    /// Removes the rows outside the range and lists the new adapters inside it. True when any answer lay inside.
    bool apply(std::span<const DeviceInfo> answers, const AddressRange& range);

    bool isEmpty() const;
    QString text(int row, Column column) const;
    /// Whether an adapter of that name has ever been listed.
    bool knows(const QString& name) const { return m_listDeviceName.contains(name); }

private:
    bool lists(const QString& address, const QString& mac) const;

    QTableWidget* m_table;
    QStringList m_listDeviceName;
};

} // namespace netsetup
