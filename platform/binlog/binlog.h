#pragma once

#include "platform/binlog/records.h"

#include <memory>

/// Writes and reads BLF files. One thread uses a handle at a time; different handles are independent.
/// Every operation returns false on failure, which includes the invalid handle and a handle of the wrong direction.
namespace binlog {

struct File;
using Handle = File*;
constexpr Handle kInvalidHandle = nullptr;

enum Access { GENERIC_READ, GENERIC_WRITE };

/// Writing replaces an existing file; reading fails on anything but a BLF file. The path is UTF-8.
Handle BLCreateFile(const char* path, Access access);
/// The same for a file that is open already and positioned at its start. The descriptor stays the caller's.
Handle BLCreateFile(int descriptor, Access access);
/// Completes the file and ends the handle. False when any part of the file could not be written.
bool BLCloseHandle(Handle handle);

struct HandleCloser {
    void operator()(Handle handle) const { BLCloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<File, HandleCloser>;

bool BLSetApplication(Handle handle, std::uint8_t id, std::uint8_t major, std::uint8_t minor, std::uint8_t build);
bool BLSetMeasurementStartTime(Handle handle, const SystemTime& time);
/// Levels 1 to 9 are zlib's; 0 stores the objects as they are.
bool BLSetWriteOptions(Handle handle, int compressionLevel, int reserved);

/// Objects reach the disk a container at a time, so a failure may show only at a later call.
bool BLWriteObject(Handle handle, const CanMessage& object);
bool BLWriteObject(Handle handle, const CanFdMessage64& object);
bool BLWriteObject(Handle handle, const AppTrigger& object);
bool BLWriteObject(Handle handle, const AppText& object);

bool BLGetFileStatisticsEx(Handle handle, FileStatistics& statistics);
/// False at the end of the file, and where it is damaged.
bool BLPeekObject(Handle handle, ObjectHeaderBase& base);
/// Consumes the next object, which must be of the record's type. Data that a short object lacks read as 0.
bool BLReadObjectSecure(Handle handle, CanMessage& object);
bool BLReadObjectSecure(Handle handle, CanMessage2& object);
bool BLReadObjectSecure(Handle handle, CanFdMessage& object);
bool BLReadObjectSecure(Handle handle, CanFdMessage64& object);
/// The text belongs to the handle until BLFreeObject or the next text. A very long one is cut.
bool BLReadObjectSecure(Handle handle, AppText& object);
/// Only a text has a variable part to release.
bool BLFreeObject(Handle handle, AppText& object);
bool BLSkipObject(Handle handle);

} // namespace binlog
