#pragma once

#include "tarvelon/core/classifiedentry.h"
#include "tarvelon/logs/logwriter.h"

enum class SaveStatus { Saved, UnknownFormat, WriteFailed };

/// Saves the scrolling display as ASC, CSV or BLF, by the path's suffix. A failure leaves an earlier file as it was.
[[nodiscard]] SaveStatus saveFrames(const QString& path, FrameSpan frames, const LogSource& source);

/// The same for the classified display, which only CSV can hold.
[[nodiscard]] SaveStatus writeClassifiedCsv(const QString& path, std::span<const ClassifiedEntry> entries,
                                            const LogSource& source);
