/*
 * Replaces and reads whole files with POSIX calls, reporting failures as text built from errno.
 * Writing goes through a temporary file in a fixed order of write, sync, close, rename and
 * directory sync; each step must succeed before the next, so the target name is not switched to
 * incomplete data. Reading opens first and then checks the type and size on the descriptor, so the
 * checks concern the very file that is read.
 */
#include "engine/platform/storage/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Reads errno, so it must run before another system call can overwrite the value.
std::string Failure(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// A file descriptor closed on every path out of the function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    // Closes now and reports the result: a delayed write error can surface only here.
    bool Close() {
        const int fd = _fd;
        // Cleared before closing, so the destructor does not close the same number again, even
        // when this close reports an error.
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

// "saves/a.txt" gives "saves", "a.txt" gives "." and "/a.txt" gives "/".
std::string ParentDirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// One write may take only part of the data: if 4096 of 10000 bytes go out, the loop continues with
// the other 5904. A call interrupted by a signal is repeated; empty input succeeds without
// writing.
bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

std::string SyncParentDirectory(const std::string& path) {
    const std::string dir = ParentDirectoryOf(path);
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid()) return Failure("Cannot open directory", dir);
    if (::fsync(fd.Get()) != 0) return Failure("Cannot sync directory", dir);
    return {};
}

std::string WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string tempPath = path + ".tmp";
    {
        // Being in the same directory keeps the later rename within one file system. O_TRUNC
        // discards what an interrupted earlier attempt left behind.
        FileDescriptor fd(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (!fd.Valid()) return Failure("Cannot create", tempPath);
        if (!WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0 || !fd.Close()) {
            // Built before unlink, which may change errno.
            std::string failure = Failure("Cannot write", tempPath);
            ::unlink(tempPath.c_str());
            return failure;
        }
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        std::string failure = Failure("Cannot replace", path);
        ::unlink(tempPath.c_str());
        return failure;
    }
    // The rename is done by now: a failure reported from here means the new content is in place
    // but may not yet be durable.
    return SyncParentDirectory(path);
}

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

FileReadResult ReadFailure(EFileRead status, std::string failure) { return {status, std::move(failure)}; }

} // namespace

FileReadResult ReadWholeRegularFile(const std::string& path, std::string& out, size_t maxBytes) {
    out.clear();
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever. It has
    // no effect on regular files.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.Valid()) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadFailure(EFileRead::Missing, Failure("Cannot find", path));
        // A socket cannot be opened at all; name its kind rather than the errno.
        struct stat info {};
        if (errno == ENXIO && ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            return ReadFailure(EFileRead::NotRegular, path + " is " + KindOf(info.st_mode) + ", not a file");
        return ReadFailure(EFileRead::Failed, Failure("Cannot read", path));
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return ReadFailure(EFileRead::Failed, Failure("Cannot read", path));
    if (!S_ISREG(info.st_mode))
        return ReadFailure(EFileRead::NotRegular, path + " is " + KindOf(info.st_mode) + ", not a file");
    const auto tooLarge = [&] {
        return ReadFailure(EFileRead::TooLarge, path + " is larger than " + std::to_string(maxBytes) + " bytes");
    };
    // Refuses by the reported size before any memory is reserved for the content.
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) return tooLarge();
    std::string data;
    data.resize(static_cast<size_t>(info.st_size));
    size_t filled = 0;
    // The size may change while reading; read until end of file within the limit.
    for (;;) {
        // A full buffer does not prove the end of the file. With 100 bytes read and a limit of
        // 10000, the buffer grows to 4196 and the next read returns 0, which ends the loop.
        if (filled == data.size()) {
            if (data.size() >= maxBytes) {
                // At the limit, a one-byte read tells an exact fit from a file that is too large,
                // without growing the buffer past maxBytes.
                char probe;
                const ssize_t extra = ::read(fd.Get(), &probe, 1);
                if (extra == 0) break;
                if (extra < 0 && errno == EINTR) continue;
                if (extra < 0) return ReadFailure(EFileRead::Failed, Failure("Cannot read", path));
                return tooLarge();
            }
            data.resize(std::min(maxBytes, data.size() + 4096));
        }
        const ssize_t got = ::read(fd.Get(), data.data() + filled, data.size() - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return ReadFailure(EFileRead::Failed, Failure("Cannot read", path));
        }
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    // Cuts off the unused tail, such as 4196 back to 100. The caller's string is filled only now,
    // so earlier failures leave it empty.
    data.resize(filled);
    out = std::move(data);
    return {};
}

bool ReadRegularFile(const std::string& path, std::string& out, size_t maxBytes) {
    return ReadWholeRegularFile(path, out, maxBytes).Ok();
}

} // namespace engine
