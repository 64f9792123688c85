#pragma once

#include "tarvelon/channel/dialogs/skinneddialog.h"
#include "tarvelon/core/identifiernames.h"

#include <memory>

namespace Ui {
class NameSettingDialog;
}

/// Edits the names and colours of identifiers. The caller stores names() after the dialog was accepted.
class NameSettingDialog : public SkinnedDialog
{
    Q_OBJECT

public:
    explicit NameSettingDialog(const NameMap& names, QWidget* parent = nullptr);
    ~NameSettingDialog() override;

    /// Of two rows with one identifier, the lower wins.
    NameMap names() const;
    /// Appends a black row.
    void appendName(uint id, const QString& name);

private:
    void appendRow(const QString& idText, const IdentifierLabel& label);
    QString idTextAt(int row) const;
    IdentifierLabel labelAt(int row) const;
    void onPushButtonSave();
    void onPushButtonLoad();
    void onClicketItem(int row, int column);

    std::unique_ptr<Ui::NameSettingDialog> m_ui;
};
