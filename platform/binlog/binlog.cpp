#include "platform/binlog/binlog.h"

#include "platform/binlog/objectreader.h"
#include "platform/binlog/objectwriter.h"

#include <fcntl.h>
#include <limits>
#include <optional>
#include <unistd.h>
#include <zlib.h>

namespace binlog {

struct File {
    int descriptor;
    std::optional<ObjectReader> reader;
    std::optional<ObjectWriter> writer;
};

namespace {

bool isWriter(Handle handle)
{
    return handle && handle->writer;
}

bool isReader(Handle handle)
{
    return handle && handle->reader;
}

Handle adopt(int descriptor, Access access)
{
    if (descriptor < 0)
        return kInvalidHandle;
    const Handle handle = new File{descriptor};
    if (access == GENERIC_WRITE) {
        handle->writer.emplace(descriptor);
    } else if (!handle->reader.emplace(descriptor).hasValidHeader()) {
        BLCloseHandle(handle);
        return kInvalidHandle;
    }
    return handle;
}

template <class Message>
bool writeMessage(Handle handle, const Message& message)
{
    return isWriter(handle) && handle->writer->write(Message::kType, Message::kSize, message.header,
                                                     [&](Encoder& encoder) { layout(encoder, message); });
}

} // namespace

Handle BLCreateFile(const char* path, Access access)
{
    const int mode = access == GENERIC_WRITE ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY;
    return adopt(open(path, mode | O_CLOEXEC, 0666), access);
}

Handle BLCreateFile(int descriptor, Access access)
{
    return adopt(fcntl(descriptor, F_DUPFD_CLOEXEC, 0), access);
}

bool BLCloseHandle(Handle handle)
{
    if (!handle)
        return false;
    const bool complete = !handle->writer || handle->writer->finish();
    const bool closed = close(handle->descriptor) == 0;
    delete handle;
    return complete && closed;
}

bool BLSetApplication(Handle handle, std::uint8_t id, std::uint8_t major, std::uint8_t minor, std::uint8_t build)
{
    if (!isWriter(handle))
        return false;
    handle->writer->statistics().application = {id, major, minor, build};
    return true;
}

bool BLSetMeasurementStartTime(Handle handle, const SystemTime& time)
{
    if (!isWriter(handle))
        return false;
    handle->writer->statistics().startTime = time;
    return true;
}

bool BLSetWriteOptions(Handle handle, int compressionLevel, int /*reserved*/)
{
    if (!isWriter(handle) || compressionLevel < Z_NO_COMPRESSION || compressionLevel > Z_BEST_COMPRESSION)
        return false;
    handle->writer->setCompressionLevel(compressionLevel);
    // The last of the settings: from here on even a recording that is killed tells when it began.
    return handle->writer->writeFileHeader();
}

bool BLWriteObject(Handle handle, const CanMessage& object)
{
    return writeMessage(handle, object);
}

bool BLWriteObject(Handle handle, const CanFdMessage64& object)
{
    return writeMessage(handle, object);
}

bool BLWriteObject(Handle handle, const AppTrigger& object)
{
    return isWriter(handle) &&
           handle->writer->write(AppTrigger::kType, AppTrigger::kSize, object.header, [](Encoder&) {});
}

bool BLWriteObject(Handle handle, const AppText& object)
{
    if (!isWriter(handle) || object.text.size() > std::numeric_limits<std::int32_t>::max())
        return false;
    const TextPrefix prefix{object.source, static_cast<std::uint32_t>(object.text.size())};
    return handle->writer->write(AppText::kType, AppText::kSize + prefix.length, object.header, [&](Encoder& encoder) {
        layout(encoder, prefix);
        encoder(object.text);
    });
}

bool BLGetFileStatisticsEx(Handle handle, FileStatistics& statistics)
{
    if (!isReader(handle))
        return false;
    statistics = handle->reader->statistics();
    return true;
}

bool BLPeekObject(Handle handle, ObjectHeaderBase& base)
{
    return isReader(handle) && handle->reader->peek(base);
}

bool BLReadObjectSecure(Handle handle, CanMessage& object)
{
    return isReader(handle) && handle->reader->read(object);
}

bool BLReadObjectSecure(Handle handle, CanMessage2& object)
{
    return isReader(handle) && handle->reader->read(object);
}

bool BLReadObjectSecure(Handle handle, CanFdMessage& object)
{
    return isReader(handle) && handle->reader->read(object);
}

bool BLReadObjectSecure(Handle handle, CanFdMessage64& object)
{
    return isReader(handle) && handle->reader->read(object);
}

bool BLReadObjectSecure(Handle handle, AppText& object)
{
    return isReader(handle) && handle->reader->read(object);
}

bool BLFreeObject(Handle handle, AppText& object)
{
    if (!isReader(handle))
        return false;
    object.text = {};
    handle->reader->releaseText();
    return true;
}

bool BLSkipObject(Handle handle)
{
    return isReader(handle) && handle->reader->skip();
}

} // namespace binlog
