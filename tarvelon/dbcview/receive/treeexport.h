#pragma once

#include "tarvelon/dbcview/receive/messagerow.h"

#include <deque>

/// The receive view's tree as CSV in UTF-8: the titles, then each message with its headings and signals.
QByteArray treeAsCsv(const std::deque<MessageRow>& rows);
