#pragma once

#include "tarvelon/core/sendparams.h"
#include "tarvelon/dbcview/transmit/sendlistfile.h"

#include <variant>

/// The items of the transmit panel's protocol box, and the values of TaskData::transport.
enum DbcProtocol { J1939Database = 0, CanDatabase = 1 };

enum class SendListFault { Identifier, Length };

/// The checked rows as a channel sends them, or what is wrong with the first one that cannot be sent.
std::variant<std::vector<TaskData>, SendListFault> tasksOf(const std::vector<SendListRow>& rows, DbcProtocol protocol);
