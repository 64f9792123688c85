#include "bench/analyser/openedchannel.h"

#include "tarvelon/channel/channelwidget.h"
#include "tarvelon/shell/tarvelon.h"
#include "testing/analyserkit/opendevice.h"

#include <stdexcept>

ChannelWidget& openedChannel(Tarvelon& window, testkit::Dialogs& dialogs)
{
    window.resize(1920, 1080);
    window.show();
    testkit::openDevice(window, dialogs);
    for (ChannelWidget* candidate : window.findChildren<ChannelWidget*>()) {
        if (candidate->channelIndex() == 0)
            return *candidate;
    }
    throw std::runtime_error("the analyser did not open the adapter");
}
