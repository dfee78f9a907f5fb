#pragma once

#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>

#include "preview/engine_host_win.h"

// A generated program as the engine's host: the project embedded in the program, its pictures beside it,
// windows without an owner, and every event of the windows and controls handed to the user's Fortran
// subroutines. The program ends when window 1 (or the wallpaper) has gone.

namespace gux::runtime {

class ProgramHost final : public preview::EngineHost {
public:
    ProgramHost(HINSTANCE instance, std::unique_ptr<Project> project, std::filesystem::path folder);

    [[nodiscard]] HINSTANCE Instance() const override { return instance_; }
    [[nodiscard]] Project& ShownProject() const override { return *project_; }
    [[nodiscard]] std::filesystem::path PictureFolder() const override { return folder_; }
    [[nodiscard]] HWND DefaultOwner() const override { return nullptr; }

    void OnStart() override {}
    void OnEnd(bool posted) override;
    [[nodiscard]] HMENU MenuBarOf(int number) override;
    bool OnCommand(HWND window, int number, WPARAM wParam, LPARAM lParam) override;
    void BeforeListBox(int window, int number) override;
    void OnControlCreated(int window, HWND parent, preview::ControlKind kind, int number, HWND control) override;
    void OnWindowCreated(int number, HWND window) override;
    void OnPaint(int number, HWND window, HDC dc) override;
    void OnMouseMove(int number, HWND window, WPARAM wParam, LPARAM lParam) override;
    void OnWindowDestroyed(int number, HWND window) override;

private:
    HINSTANCE instance_;
    std::unique_ptr<Project> project_;
    std::filesystem::path folder_;
};

// The pictures of a generated program: those its resource script names are its own resources, named by their
// file names without extension; the others are files beside it.
HANDLE ProgramPicture(const std::filesystem::path& file, UINT type);

}  // namespace gux::runtime
