#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

/// A fixed, read-only table whose texts are made only for the rows on screen, so that a million rows open at once.
class TextTableModel : public QAbstractTableModel
{
public:
    using RowTexts = std::function<QStringList(int row)>;

    TextTableModel(QStringList headers, int rows, RowTexts rowTexts, QObject* parent)
        : QAbstractTableModel(parent), m_headers(std::move(headers)), m_rows(rows), m_rowTexts(std::move(rowTexts))
    {
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_headers.size(); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole && index.isValid() ? m_rowTexts(index.row()).at(index.column()) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_headers.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    QStringList m_headers;
    int m_rows;
    RowTexts m_rowTexts;
};
