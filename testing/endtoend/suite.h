#pragma once

#include "testing/endtoend/program.h"

namespace testkit {

/// "Config.ini" for English texts and a USB adapter with two channels.
inline const QByteArray kUsbConfig = "[Language]\nValue=1\n[OpenDevice]\nDeviceType=1\n";

/// The analyser, and the things that its user does most.
class Tarvel : public Program
{
public:
    Tarvel() : Program("Tarvel") {}

    /// The path of a channel's window.
    static QString channel(int index) { return QString("Channel %1").arg(index); }

    /// Opens the device that "Config.ini" names.
    void openDevice();
    void closeDevice();
    /// Until the channel's table shows the odometerFrame() with this number, or a later one.
    void waitForFrame(int index, std::uint64_t number);
    /// Returns once the log exists.
    void startRecording(int index, const QString& file);
    /// Returns with the log finished.
    void stopRecording(int index);
    /// With examples/vehicle.dbc.
    void openDbcView(int index);
    /// Until the DBC view decodes the odometerFrame() with this number.
    void waitForOdometer(std::uint64_t number);
    void exit();
};

/// The chart program, started from the analyser's menu and running the first page of examples/vehicle.proj.
class Grelda : public Program
{
public:
    /// Returns connected. A `port` is entered by hand, in place of that of "RT_Port.ini".
    explicit Grelda(Tarvel& analyser, const QString& port = {});

    void waitForOdometer(std::uint64_t number);
    void exit();
};

} // namespace testkit
