#pragma once

/// Shows the DBC library's reports in a message box, in the interface language of the moment.
/// A program calls it once, on the GUI thread, after it has created the application.
void installDbcReportBox();
