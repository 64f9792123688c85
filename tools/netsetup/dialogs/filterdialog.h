#pragma once

#include "drivers/include/ronsel.h"
#include "widgets/filtereditor.h"

/// Edits the acceptance filters of one channel of a network adapter, and lets only valid ones through.
class FilterDialog : public FilterEditor
{
    Q_OBJECT

public:
    FilterDialog(int channel, const Standard_Extend& filters, QWidget* parent = nullptr);

    /// The lists that the dialog ended with. Tells the user when rows had to be left out.
    Standard_Extend filterData();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onPushButtonOK() override;
    QString fileFilter() const override;
    void load(const QString& path) override;
    /// Takes over the table's rows, or shows what is wrong with the first bad one.
    bool commitRows();
    void SaveFilterFile();
    static QString faultOf(const FilterRow& row);

    int m_channel;
    FilterRows m_committedRows; // until then those of the adapter, whose types the table may be unable to show
    FilterRows m_rowsAtOpen;
};
