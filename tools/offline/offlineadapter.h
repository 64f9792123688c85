#pragma once

#include "drivers/include/ovix.h"
#include "tools/offline/records.h"

#include <memory>
#include <vector>

namespace offline {

/// Why the adapter refused a command. A failed transfer and a short reply count as Unknown.
enum class Refusal : quint8 { Unknown, ChannelNumber, FrameNumber, FrameTotal };

/// An open USB adapter, with the commands for its offline store. Each command blocks for one exchange.
class OfflineAdapter
{
public:
    /// Opens the first adapter through the loaded driver; null when there is none.
    static std::unique_ptr<OfflineAdapter> open();
    explicit OfflineAdapter(Ovix_DeviceHandle device) : m_device(device) {}
    ~OfflineAdapter();
    Q_DISABLE_COPY_MOVE(OfflineAdapter)

    /// False for early firmware.
    bool hasOfflineFunctions() const;

    [[nodiscard]] std::optional<Refusal> writeChannel(int channel, const Ovix_CANParam& param);
    /// Stops at the first refused frame; those before it stay in the adapter.
    [[nodiscard]] std::optional<Refusal> writeList(const std::vector<TaskData>& tasks);
    [[nodiscard]] bool writeModes(const Modes& modes);

    std::optional<Ovix_CANParam> readChannel(int channel);
    /// All frames or nothing.
    std::optional<std::vector<TaskData>> readList();
    std::optional<Modes> readModes();

private:
    Ovix_DeviceHandle m_device;
};

} // namespace offline
