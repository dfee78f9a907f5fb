#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "file_bytes.h"
#include "generator/generate_cvf_project.h"
#include "temp_folder.h"

// A program folder for generations: "LIBRARIES" with stand-ins for every support file but the run-time
// libraries "GUX.lib" and "GUX64.lib" (built apart), the empty project folder "Projects/Demo project"
// and the empty target folder "FORTRAN PROGRAMS/Demo".
class GenerationFolder {
public:
    GenerationFolder() {
        std::filesystem::create_directories(Libraries());
        for (const char* name : {"MSImg32.Lib", "resource.h", "resource.fd", "GUX_User_On_Init.f90",
                                 "GUX_User_On_Exit.f90", "GUX_Dialogs.f90", "CMakeLists.txt", "GUX_W.ico",
                                 "mingw-w64-i686.cmake", "mingw-w64-x86_64.cmake", "mingw-w64-cross.cmake"}) {
            PutFileBytes(Libraries() / name, std::string("stand-in ") + name);
        }
        std::filesystem::create_directories(ProjectFolder());
        std::filesystem::create_directories(Target());
    }

    [[nodiscard]] gux::GenerationPaths Paths() const { return {folder_.Path(), ProjectFolder(), Target()}; }
    [[nodiscard]] std::filesystem::path Libraries() const { return folder_.Path() / "LIBRARIES"; }
    [[nodiscard]] std::filesystem::path ProjectFolder() const { return folder_.Path() / "Projects" / "Demo project"; }
    [[nodiscard]] std::filesystem::path Target() const { return folder_.Path() / "FORTRAN PROGRAMS" / "Demo"; }
    [[nodiscard]] std::string Generated(std::string_view name) const { return FileBytes(Target() / name); }

    // A stand-in image in the project folder.
    void PutProjectImage(std::string_view name) const {
        PutFileBytes(ProjectFolder() / name, std::string("stand-in ") + std::string(name));
    }

    [[nodiscard]] std::set<std::string> TargetFiles() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Target())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

private:
    TempFolder folder_;
};
