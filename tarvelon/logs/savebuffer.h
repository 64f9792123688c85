#pragma once

#include "tarvelon/core/classifiedentry.h"
#include "tarvelon/logs/logwriter.h"

class SaveHold;

enum class SaveStatus { Saved, UnknownFormat, WriteFailed };

/// Saves the scrolling display as ASC, CSV or BLF, by the suffix of the path that the save holds. A failure leaves an
/// earlier file as it was, and so does a recording that holds the file by then, whatever its name: the recording would
/// go on into a file that no name leads to.
[[nodiscard]] SaveStatus saveFrames(const SaveHold& hold, FrameSpan frames, const LogSource& source);

/// The same for the classified display, which only CSV can hold.
[[nodiscard]] SaveStatus writeClassifiedCsv(const SaveHold& hold, std::span<const ClassifiedEntry> entries,
                                            const LogSource& source);
