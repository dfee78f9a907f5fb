#include "session/editor_selection.h"

namespace gux {
namespace {

constexpr int kKindFactor = 1'000'000;
constexpr int kWindowFactor = 1'000;

}  // namespace

int ContentItemCode(ElementKind kind, int wndNumber, int number) {
    return static_cast<int>(kind) * kKindFactor + wndNumber * kWindowFactor + number;
}

EditorSelection DecodeItemCode(int code) {
    switch (code) {
        case kProgramItemCode:
            return {ElementKind::Program, 0, 0};
        case kWallpaperItemCode:
            return {ElementKind::Wallpaper, 0, 0};
        case kWallpaperImageItemCode:
            return {ElementKind::BackgroundImage, 0, 1};
        // Window items open window 1, the single window that projects have.
        case kWindowItemCode:
            return {ElementKind::Window, 1, 0};
        case kDialogWindowItemCode:
            return {ElementKind::DialogWindow, 1, 0};
        default:
            return {static_cast<ElementKind>(code / kKindFactor), (code % kKindFactor) / kWindowFactor,
                    code % kWindowFactor};
    }
}

}  // namespace gux
