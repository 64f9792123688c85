// The messages of GB/T 27930-2015 in physical units: volts, amperes, degrees Celsius, per cent and kilowatt hours.
// Currents are negative while the battery charges.
#pragma once

#include <QPair>
#include <QString>
#include <QVector>

/// "Yes" in CRM, BRO and CRO.
inline constexpr int kConfirmedCode = 0xAA;

/// Charger handshake.
struct ChmInfo {
    quint16 majorVersion;
    quint8 minorVersion;
};

/// BMS handshake.
struct BhmInfo {
};

/// Charger recognition.
struct CrmInfo {
    quint8 recognition;
    quint32 chargerNumber;
    QString areaCode;
};

/// BMS and vehicle recognition.
struct BrmInfo {
    quint8 batteryType;
    double ratedCapacity; ///< Ah
    double ratedVoltage;
    QString manufacturer;
    QString batterySerial;
    quint16 productionYear;
    quint8 productionMonth;
    quint8 productionDay;
    quint32 chargeCount;
    quint8 propertyRight;
    QString vin;
    quint8 softwareSerial;
    quint8 softwareDay;
    quint8 softwareMonth;
    quint16 softwareYear;
};

/// The battery's charging parameters.
struct BcpInfo {
    double cellMaxVoltage;
    double maxCurrent;
    double nominalEnergy;
    double maxTotalVoltage;
    qint16 maxTemperature;
    double soc;
    double totalVoltage;
};

/// The charger's clock.
struct CtsTime {
    quint16 year;
    quint8 month;
    quint8 day;
    quint8 hour;
    quint8 minute;
    quint8 second;
};

/// The charger's output limits.
struct CmlInfo {
    double maxOutputVoltage;
    double minOutputVoltage;
    double maxOutputCurrent;
    double minOutputCurrent;
};

/// BMS ready.
struct BroInfo {
    quint8 code;
};

/// Charger ready.
struct CroInfo {
    quint8 code;
};

/// The battery's charging requirement.
struct BclInfo {
    double voltageDemand;
    double currentDemand;
    qint32 chargeMode; ///< 1 constant voltage, 2 constant current
};

/// The battery's total state.
struct BcsInfo {
    double measuredVoltage;
    double measuredCurrent;
    double maxCellVoltage;
    quint8 maxCellGroup;
    quint8 soc;
    quint16 remainingMinutes;
};

/// The charger's state.
struct CcsInfo {
    double outputVoltage;
    double outputCurrent;
    quint16 chargingMinutes;
    quint8 chargingAllowed; ///< 0 pause, 1 allow
};

/// Battery status. A status is 0 normal, 1 abnormal or 2 not trusted.
struct BsmInfo {
    quint8 maxCellVoltageNumber;
    qint16 maxTemperature;
    quint8 maxTemperaturePoint;
    qint16 minTemperature;
    quint8 minTemperaturePoint;
    quint8 cellVoltageStatus;
    quint8 socStatus;
    quint8 currentStatus;
    quint8 temperatureStatus;
    quint8 insulationStatus;
    quint8 connectorStatus;
    quint8 chargingAllowed; ///< 0 forbidden, 1 allowed
};

/// Cell voltages.
struct BmvInfo {
    QVector<QPair<int, double>> cells; ///< group number, and voltage in steps of 0.01 V
};

/// Battery temperatures.
struct BmtInfo {
    QVector<qint16> temperatures;
};

/// Why one side stops. Each member is a row of two-bit fields.
struct StopReasonInfo {
    quint8 reasons;
    quint16 faults;
    quint8 errors;
};

/// BMS stop.
struct BstInfo : StopReasonInfo {
};

/// Charger stop.
struct CstInfo : StopReasonInfo {
};

/// BMS statistics.
struct BsdInfo {
    quint8 soc;
    double maxCellVoltage;
    double minCellVoltage;
    qint16 maxTemperature;
    qint16 minTemperature;
};

/// Charger statistics.
struct CsdInfo {
    quint16 chargingMinutes;
    double outputEnergy;
    quint32 chargerNumber;
};

/// BMS error: how it received each of the charger's messages, 0 normally, 1 timed out, 2 not trusted.
struct BemInfo {
    quint8 crmUnrecognized;
    quint8 crmRecognized;
    quint8 ctsAndCml;
    quint8 cro;
    quint8 ccs;
    quint8 cst;
    quint8 csd;
};

/// Charger error: the same for the messages of the BMS.
struct CemInfo {
    quint8 brm;
    quint8 bcp;
    quint8 bro;
    quint8 bcs;
    quint8 bcl;
    quint8 bst;
    quint8 bsd;
};
