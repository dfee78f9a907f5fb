/*
 * Gives a test its own empty folder under the system temporary folder, named from a random number
 * and a counter shared by every instance, so folders made in one run differ; the destructor
 * removes it and all it holds, ignoring errors.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <random>
#include <string>

// A fresh empty folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("gux-test-" + std::to_string(seed()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    static inline std::atomic<int> counter_{0};
    std::filesystem::path path_;
};
