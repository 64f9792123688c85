#pragma once

/// The second argument of ChannelWidget::setRecvID: who wants an identifier's frames.
enum IdentifierUse { ForSignalWindows = 1, ForTracing = 2 };

/// The argument of slg_close: which kind of window has closed.
enum TraceWindowKind { CaptureWindow = 1, TraceWindow = 2 };
