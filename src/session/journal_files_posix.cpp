// The journal's files on POSIX systems: write and fsync, flock.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "session/journal_files.h"

namespace gux {
namespace {

// handle_ keeps the int descriptor widened to intptr_t; this narrows it back.
int Descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

// The folder's entry of a file just made must reach the disk too.
void SyncFolderOf(const std::filesystem::path& file) {
    // On failure to open the folder, the sync is skipped and the result of fsync is ignored; the
    // file's own data was already synced.
    const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    (void)fsync(folder);
    close(folder);
}

}  // namespace

bool SyncedAppendFile::Open(const std::filesystem::path& file, std::uintmax_t truncateTo) {
    Close();
    // O_APPEND sends every write to the current end of the file; O_CLOEXEC keeps child processes
    // from inheriting the descriptor.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    // Cutting to truncateTo drops whatever follows the last whole record, and the fsync puts that
    // length on the disk before any append.
    if (ftruncate(descriptor, static_cast<off_t>(truncateTo)) != 0 || fsync(descriptor) != 0) {
        close(descriptor);
        return false;
    }
    SyncFolderOf(file);
    handle_ = descriptor;
    return true;
}

bool SyncedAppendFile::Append(std::string_view bytes) {
    if (!IsOpen()) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(Descriptor(handle_), bytes.data(), bytes.size());
        // A write interrupted by a signal is retried; a short write loops with the bytes still
        // left.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(Descriptor(handle_)) == 0;
}

void SyncedAppendFile::Close() {
    if (!IsOpen()) return;
    close(Descriptor(handle_));
    handle_ = kClosed;
}

LockOutcome OwnerLock::Take(const std::filesystem::path& file) {
    Release();
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return LockOutcome::Failed;
    // LOCK_NB makes a lock held by another process fail at once with EWOULDBLOCK instead of
    // waiting; the lock goes with the descriptor, so the system drops it when the process ends.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // errno is saved before close can overwrite it.
        const int error = errno;
        close(descriptor);
        return error == EWOULDBLOCK ? LockOutcome::HeldElsewhere : LockOutcome::Failed;
    }
    handle_ = descriptor;
    file_ = file;
    return LockOutcome::Taken;
}

void OwnerLock::Release() {
    if (!Held()) return;
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
    close(Descriptor(handle_));
    handle_ = kClosed;
}

void HideFolder(const std::filesystem::path&) {}

}  // namespace gux
