// The journal's files on Windows: WriteFile and FlushFileBuffers; a file held open without write sharing, which the
// system closes when the process ends, even by TerminateProcess.

#include <windows.h>

#include <system_error>

#include "session/journal_files.h"

namespace gux {
namespace {

HANDLE Handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

bool SyncedAppendFile::Open(const std::filesystem::path& file, std::uintmax_t truncateTo) {
    Close();
    // Only read sharing is granted, so no other process can open the journal for writing while it
    // is open here; OPEN_ALWAYS makes it when missing.
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(truncateTo);
    // There is no append mode here: writes go at the file pointer, so later appends land at the
    // end only because the pointer is left at truncateTo, where SetEndOfFile has just cut the
    // file.
    if (!SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) || !SetEndOfFile(handle) || !FlushFileBuffers(handle)) {
        CloseHandle(handle);
        return false;
    }
    handle_ = reinterpret_cast<std::intptr_t>(handle);
    return true;
}

bool SyncedAppendFile::Append(std::string_view bytes) {
    if (!IsOpen()) return false;
    while (!bytes.empty()) {
        // WriteFile takes a DWORD count, so views larger than 0x40000000 bytes are written in
        // chunks of that size.
        const DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        // A write of zero bytes fails the append, so the loop cannot spin without progress.
        if (!WriteFile(Handle(handle_), bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return FlushFileBuffers(Handle(handle_)) != 0;
}

void SyncedAppendFile::Close() {
    if (!IsOpen()) return;
    CloseHandle(Handle(handle_));
    handle_ = kClosed;
}

LockOutcome OwnerLock::Take(const std::filesystem::path& file) {
    Release();
    // Any other process asking for write access meets this handle's read-only sharing, fails with
    // ERROR_SHARING_VIOLATION and is told HeldElsewhere.
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_SHARING_VIOLATION ? LockOutcome::HeldElsewhere : LockOutcome::Failed;
    }
    handle_ = reinterpret_cast<std::intptr_t>(handle);
    file_ = file;
    return LockOutcome::Taken;
}

void OwnerLock::Release() {
    if (!Held()) return;
    // The handle is closed first, because Windows refuses to delete a file while a handle without
    // delete sharing is open on it.
    CloseHandle(Handle(handle_));
    handle_ = kClosed;
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

void HideFolder(const std::filesystem::path& folder) {
    // The hidden bit is added to the folder's existing attributes; a folder whose attributes
    // cannot be read is left alone.
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) SetFileAttributesW(folder.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
}

}  // namespace gux
