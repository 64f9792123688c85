#pragma once

#include "tarvelon/core/trigger.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace Ui {
class TriggerSettingDialog;
}

/// The lower half of the trigger dialog, in which the conditions and the action of one row are edited.
class ConditionEditor : public QObject
{
public:
    struct Result {
        TriggerGroup group; ///< the checked conditions, then the action
        QString text;       ///< empty when no condition is checked
    };

    /// Starts with everything disabled.
    explicit ConditionEditor(const Ui::TriggerSettingDialog& form);

    /// Empties and disables the conditions.
    void InitValue();
    /// Lets the user choose conditions and the action.
    void setCheckEnable();
    void setCondition(const TriggerGroup& group);
    /// Nothing when a checked condition lacks its value, or tests a byte that no frame has.
    std::optional<Result> getCondition() const;

private:
    struct Condition {
        QCheckBox* check;
        QList<QWidget*> editors;
    };
    struct ByteTest {
        QLineEdit* digit;
        QComboBox* comparison;
        QLineEdit* value;
    };

    void ConditionEnable(const Condition& condition, bool enabled);
    void onIDDigitOperation(int index);
    void setActionCombox(int index);

    void setID(const TriggerSettingData& entry);
    void setFrameFormat(const TriggerSettingData& entry);
    void setFrameType(const TriggerSettingData& entry);
    void setDataLen(const TriggerSettingData& entry);
    void setData(const TriggerSettingData& entry);
    void setNumDigitData(const DataCorre& test, int index);
    void setAction(const TriggerSettingData& entry);
    bool addIdentifier(Result& result) const;
    bool addByteTests(Result& result) const;

    const Ui::TriggerSettingDialog& m_form;
    QList<Condition> m_conditions;
    QList<ByteTest> m_byteTests;
};
