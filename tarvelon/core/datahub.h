#pragma once

#include "tarvelon/core/feeds.h"
#include "tarvelon/core/guarded.h"
#include "tarvelon/core/identifierfilter.h"
#include "tarvelon/core/identifiernames.h"

/// What all channel windows share with each other and with the program's tool windows. Safe from any thread.
class DataHub
{
public:
    static constexpr std::uint32_t kDefaultDisplayCapacity = 4096;

    static DataHub& instance();

    Guarded<NameMap> nameMap;
    Guarded<IdentifierFilter> identifierFilter;
    /// The number of entries that a display buffer keeps.
    std::atomic<std::uint32_t> displayCapacity = kDefaultDisplayCapacity;

    /// The frames of all channels, received and sent; open while the merge window exists.
    FrameFeed mergeFeed;

    std::atomic<bool> j1939ViewReceiveOpen = false;
    FrameQueue j1939ReceiveFeed;
    std::atomic<bool> j1939ViewSendOpen = false;
    FrameQueue j1939SendFeed;
};
