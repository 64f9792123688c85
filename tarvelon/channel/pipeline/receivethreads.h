#pragma once

#include <stop_token>

class ChannelPipeline;

// The bodies of the one thread that brings a window its frames. Both run until the stop request.

/// Polls the adapter for the pipeline's channel.
void receiveThread(std::stop_token stop, ChannelPipeline& pipeline);

/// For the merge window: takes what the channel windows have put into the merge feed, ten times a second.
void mergedChannelThread(std::stop_token stop, ChannelPipeline& pipeline);
