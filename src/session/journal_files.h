#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

// The two things the journal of unsaved changes needs from the system, with a body for each platform
// (journal_files_win.cpp, journal_files_posix.cpp): a file whose appends are on the disk before they return, and a
// lock that says a running wizard has the project open and that the system lets go when the process ends however
// it ends.

namespace gux {

class SyncedAppendFile {
public:
    SyncedAppendFile() = default;
    ~SyncedAppendFile() { Close(); }
    SyncedAppendFile(const SyncedAppendFile&) = delete;
    SyncedAppendFile& operator=(const SyncedAppendFile&) = delete;

    // Opens `file` for appending, made when missing; with `truncateTo`, cut to that many bytes first.
    [[nodiscard]] bool Open(const std::filesystem::path& file, std::uintmax_t truncateTo);
    // Appends `bytes` and has them written to the disk; false when either fails.
    [[nodiscard]] bool Append(std::string_view bytes);
    [[nodiscard]] bool IsOpen() const { return handle_ != kClosed; }
    void Close();

private:
    static constexpr std::intptr_t kClosed = -1;
    std::intptr_t handle_ = kClosed;  // a descriptor, or a HANDLE on Windows
};

enum class LockOutcome { Taken, HeldElsewhere, Failed };

class OwnerLock {
public:
    OwnerLock() = default;
    ~OwnerLock() { Release(); }
    OwnerLock(const OwnerLock&) = delete;
    OwnerLock& operator=(const OwnerLock&) = delete;

    // Opens `file` (made when missing) and holds it so that no other process can take it until Release or the end
    // of this process.
    [[nodiscard]] LockOutcome Take(const std::filesystem::path& file);
    // Lets go and removes the file.
    void Release();
    [[nodiscard]] bool Held() const { return handle_ != kClosed; }

private:
    static constexpr std::intptr_t kClosed = -1;
    std::intptr_t handle_ = kClosed;
    std::filesystem::path file_;
};

// Hides `folder` from the Explorer (Windows); a folder whose name starts with a dot is hidden elsewhere.
void HideFolder(const std::filesystem::path& folder);

}  // namespace gux
