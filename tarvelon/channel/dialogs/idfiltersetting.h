#pragma once

#include "tarvelon/channel/dialogs/skinneddialog.h"
#include "tarvelon/core/identifierfilter.h"

#include <memory>

namespace Ui {
class IDfilterSetting;
}

/// Edits the software identifier filter. The caller stores filter() after the dialog was accepted.
class IDfilterSetting : public SkinnedDialog
{
    Q_OBJECT

public:
    explicit IDfilterSetting(const IdentifierFilter& filter, QWidget* parent = nullptr);
    ~IDfilterSetting() override;

    int mode() const;
    /// The rows that have both bounds.
    QVector<IdentifierRange> ranges() const;
    /// Mode and ranges; a filter that is off keeps no ranges.
    IdentifierFilter filter() const;

private:
    void showFilter(const IdentifierFilter& filter);
    void onPushButtonSave();
    void onPushButtonLoad();

    std::unique_ptr<Ui::IDfilterSetting> m_ui;
};
