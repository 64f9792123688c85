#pragma once

#include "tarvelon/core/sendchannel.h"
#include "tarvelon/core/sendparams.h"

#include <stop_token>

/// Transmits a CSV, ASC or BLF log with its own timing, `sendTimes` times over, or any other file once as raw data.
/// `unreadableLines` gets the number of a log's lines that looked like frames but could not be read.
SendResult fileSendThread(SendChannel& channel, const std::stop_token& stop, const QString& path,
                          const FileSendParam& param, std::uint64_t& unreadableLines);
