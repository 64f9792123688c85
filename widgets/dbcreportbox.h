#pragma once

#include <functional>

class QObject;

/// Shows the DBC library's reports in a message box, in the interface language of the moment.
/// A program calls it once, on the GUI thread, after it has created the application.
void installDbcReportBox();

/// Runs `then` on the GUI thread once every DBC report raised so far has been closed, at once when none stands;
/// not at all when `context` is gone by then. What a caller makes of a failed parse is told only after the
/// library's own report, as the library's blocking box would have it.
void afterDbcReports(QObject* context, std::function<void()> then);
