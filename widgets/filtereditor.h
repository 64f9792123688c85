#pragma once

#include "common/filterfile.h"

#include <QDialog>

#include <memory>

namespace Ui {
class FilterWidget;
}

/// A table of acceptance filters whose rows can be added, deleted, saved and loaded. A subclass supplies the first
/// rows and decides what "OK" and closing do with them.
class FilterEditor : public QDialog
{
    Q_OBJECT

public:
    ~FilterEditor() override;

protected:
    explicit FilterEditor(QWidget* parent);

    virtual void onPushButtonOK() = 0;
    /// What the file dialogs offer.
    virtual QString fileFilter() const;
    /// Shows the rows of a filter file, and passes over one that cannot be opened.
    virtual void load(const QString& path);
    /// Writes the rows as a filter file.
    virtual bool save(const QString& path);

    /// A type box without a choice gives -1.
    FilterRows rows() const;
    void setRows(const FilterRows& rows);
    /// Shows the rows of a filter file; when it is none, says so and keeps the present rows.
    void showFile(const QByteArray& text);

    void inform(const QString& text);
    /// Tells the user which frame types have more rows than an adapter has room for.
    void reportSurplus(bool standard, bool extended);

private:
    void onPushButtonAdd();
    void onTableWidgetFilterscustomContextMenuRequested();
    void onActionDel();
    void onPushButtonClickedSave();
    void onPushButtonClickedLoad();
    void appendRow(const FilterRow& row);

    std::unique_ptr<Ui::FilterWidget> ui;
};
