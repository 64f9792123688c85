#pragma once

#include "tarvelon/channel/table/columns.h"
#include "tarvelon/channel/table/dataformat.h"
#include "tarvelon/core/classifiedentry.h"
#include "tarvelon/core/controllerstatus.h"
#include "tarvelon/core/identifiernames.h"

enum TimeMode { TimeOfDay, DeviceTimeStamp };

struct TableRow {
    std::array<QString, column::Total> texts;
    quint32 argb = IdentifierLabel::kBlack;
};

/// Makes the texts of the frame table's rows, in the current language.
struct RowFormatter {
    Q_DECLARE_TR_FUNCTIONS(RowFormatter)

public:
    static QString directionText(bool sent);
    static QString kindText(ovix::FrameKind kind);
    static QString formatText(bool remote);
    static QString typeText(bool extended);

    TableRow fillScrollRow(const Ovix_CANFD_Data& frame, int number) const;
    /// Without the data, which a DisplayDataWidget draws.
    TableRow fillClassifiedRow(const ClassifiedEntry& entry, int number) const;

    int timeMode = TimeOfDay;
    int dataFormat = HexFormat;
    bool withChannel = false;
    StatusLayout statusLayout = StatusLayout::Usb;
    NameMap names;

private:
    TableRow frameRow(const Ovix_CANFD_Data& frame, int number) const;
    TableRow fillErrorRow(const Ovix_CANFD_Data& frame, int number) const;
    QString timeText(const Ovix_CANFD_Data& frame) const;
};
