/*
 * Gives each test its own temporary program folder with a recursive copy of the installation data,
 * and a Session pointed at it. The session has a fixed date and clock and the default project
 * loaded before the test body runs. ReadBack lets tests check what a command wrote to disk.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "file_bytes.h"
#include "model/project_file.h"
#include "session/session.h"
#include "temp_folder.h"

// A temporary program folder holding a copy of the installation data, and a session started in it
// with the default project loaded.
class ProgramFolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy(GUX_DATA_DIR, folder_.Path(), std::filesystem::copy_options::recursive);
        session_.ProgramFolder = folder_.Path();
        // A fixed date and clock make created dates and time-stamped backup folder names
        // predictable in the expected texts.
        session_.Today = [] { return std::string("12 December 2026"); };
        session_.Now = [] { return gux::LocalTime{2026, 12, 13, 6, 41, 7}; };
        const gux::FileStatus status = gux::LoadDefaultProject(session_);
        // A failed load stops the test here, before any test body runs against a session without a
        // project.
        ASSERT_TRUE(status.Ok()) << status.Reason;
    }

    std::filesystem::path Projects() const { return folder_.Path() / "Projects"; }

    // When reading fails, the failure is recorded and the test goes on with whatever pointer
    // ReadProjectFile left.
    static std::unique_ptr<gux::Project> ReadBack(const std::filesystem::path& file) {
        std::unique_ptr<gux::Project> project;
        const gux::FileStatus status = gux::ReadProjectFile(file, project);
        EXPECT_TRUE(status.Ok()) << status.Reason;
        return project;
    }

    TempFolder folder_;
    gux::Session session_;
};
