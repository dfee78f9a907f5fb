// The editors' pickers and common dialogs in real windows, answered from a second thread.

#include <gtest/gtest.h>
#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include <future>
#include <string>
#include <vector>

#include "dialogs/common_dialogs_win.h"
#include "dialogs/picker_rules.h"
#include "dialogs/pickers_win.h"
#include "win_test_support.h"

namespace gux::test {
namespace {

// Polls for a top-level window of the standard dialog class "#32770" with this caption in this
// process, then waits 100 ms so the dialog can finish setting up its controls. If the wait ends
// without a match, the last lookup left dialog null, which every caller checks before touching it.
HWND WaitForDialog(const std::string& caption) {
    HWND dialog = nullptr;
    WaitUntil([&] { return (dialog = FindTopLevel("#32770", caption, GetCurrentProcessId())) != nullptr; });
    Sleep(100);
    return dialog;
}

// The click is posted rather than sent, so the dialog handles it on its own thread; a sent click
// would block this watcher thread until any message box the handler opens was closed.
void Press(HWND dialog, int id) {
    PostMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

class PickersTest : public ::testing::Test {
protected:
    // The running executable's module handle, passed to every picker that takes an instance.
    HINSTANCE Instance() const { return GetModuleHandleA(nullptr); }
};

// RunListPicker runs its dialog modally on the test thread, so an async watcher thread finds the
// dialog, reads and drives its controls, and returns what it saw for comparison once the picker
// has returned.
TEST_F(PickersTest, BrushPickerRefusesNullBrushAndReturnsTheChosenEntry) {
    auto watcher = std::async(std::launch::async, [] {
        std::vector<std::string> seen;
        HWND dialog = WaitForDialog("Select system brush");
        if (dialog == nullptr) return seen;
        HWND list = GetDlgItem(dialog, kPickerListId);
        // The picker was given 3 but the list reports selection 2, and picking list index 5 below
        // yields 6: the picker's argument and result are one more than the list index.
        seen.push_back(std::to_string(SendMessageA(list, LB_GETCOUNT, 0, 0)));
        seen.push_back(std::to_string(SendMessageA(list, LB_GETCURSEL, 0, 0)));
        SendMessageA(list, LB_SETCURSEL, 4, 0);  // NULL_BRUSH
        Press(dialog, kPickerConfirmId);
        // The refusal is an "Error" message box over the picker; answering it with IDOK returns
        // its text, and the picker must still be open afterwards so a second choice can be made.
        const SeenMessageBox refused = AnswerMessageBox("Error", IDOK, GetCurrentProcessId(), dialog);
        seen.push_back(refused.Text);
        seen.push_back(IsWindow(dialog) ? "still open" : "closed");
        SendMessageA(list, LB_SETCURSEL, 5, 0);  // WHITE_BRUSH
        Press(dialog, kPickerConfirmId);
        WaitUntil([&] { return !IsWindow(dialog); });
        return seen;
    });
    const std::optional<int> chosen =
        RunListPicker(Instance(), nullptr, ListPicker::SystemBrush, "Select system brush", 3);
    EXPECT_EQ(watcher.get(),
              (std::vector<std::string>{"6", "2", "You can't select the NULL_BRUSH for background...", "still open"}));
    EXPECT_EQ(chosen, 6);
}

TEST_F(PickersTest, CursorPickerShowsEveryCursorWithItsPictureAndCanBeCancelled) {
    auto watcher = std::async(std::launch::async, [] {
        std::vector<std::string> seen;
        HWND dialog = WaitForDialog("Select new standard cursor");
        if (dialog == nullptr) return seen;
        HWND combo = GetDlgItem(dialog, kPickerListId);
        seen.push_back(ClassOf(combo));
        seen.push_back(std::to_string(SendMessageA(combo, CB_GETCOUNT, 0, 0)));
        seen.push_back(std::to_string(SendMessageA(combo, CB_GETCURSEL, 0, 0)));
        // The cursor list is a ComboBoxEx whose image list holds one picture per entry: 13 entries
        // and 13 images.
        HIMAGELIST pictures = reinterpret_cast<HIMAGELIST>(SendMessageA(combo, CBEM_GETIMAGELIST, 0, 0));
        seen.push_back(std::to_string(ImageList_GetImageCount(pictures)));
        // Buffer for CBEM_GETITEMA; cchTextMax gives the control its size so the text cannot
        // overrun it.
        char text[64] = {};
        COMBOBOXEXITEMA item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE;
        item.iItem = 1;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(combo, CBEM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        // Entry 1 reads "IDC_ARROW" with image 1, so entry and picture indices line up one to one.
        seen.push_back(std::string(text) + " " + std::to_string(item.iImage));
        // Cancel closes the picker with no choice, and RunListPicker returns nullopt.
        Press(dialog, kPickerCancelId);
        WaitUntil([&] { return !IsWindow(dialog); });
        return seen;
    });
    const std::optional<int> chosen =
        RunListPicker(Instance(), nullptr, ListPicker::StandardCursor, "Select new standard cursor", 4);
    EXPECT_EQ(watcher.get(), (std::vector<std::string>{"ComboBoxEx32", "13", "3", "13", "IDC_ARROW 1"}));
    EXPECT_EQ(chosen, std::nullopt);
}

TEST_F(PickersTest, IconPickerReturnsThePickedIcon) {
    auto watcher = std::async(std::launch::async, [] {
        HWND dialog = WaitForDialog("Select new standard icon");
        if (dialog == nullptr) return 0;
        HWND combo = GetDlgItem(dialog, kPickerListId);
        const auto count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
        SendMessageA(combo, CB_SETCURSEL, 2, 0);
        Press(dialog, kPickerConfirmId);
        WaitUntil([&] { return !IsWindow(dialog); });
        return count;
    });
    // With no preselection given, picking list index 2 returns 3, following the same plus-one
    // rule.
    const std::optional<int> chosen =
        RunListPicker(Instance(), nullptr, ListPicker::StandardIcon, "Select new standard icon", std::nullopt);
    EXPECT_EQ(watcher.get(), 6);
    EXPECT_EQ(chosen, 3);
}

TEST_F(PickersTest, BoundingRectangleRefusesAWidthBeyondTheScreenAndKeepsAskingUntilBothFit) {
    auto watcher = std::async(std::launch::async, [] {
        std::vector<std::string> seen;
        HWND dialog = WaitForDialog(kBoundingRectangleCaption);
        if (dialog == nullptr) return seen;
        // 1025 is refused as wider than the screen, while 1024 passes later, so the bound includes
        // the screen width itself.
        SetDlgItemTextA(dialog, kRectangleWidthField, "1025");
        SetDlgItemTextA(dialog, kRectangleHeightField, "400");
        Press(dialog, kPickerConfirmId);
        seen.push_back(AnswerMessageBox("Error", IDOK, GetCurrentProcessId(), dialog).Text);
        SetDlgItemTextA(dialog, kRectangleWidthField, "1024");
        // An empty height is refused with its own message even though the width is now valid.
        SetDlgItemTextA(dialog, kRectangleHeightField, "");
        Press(dialog, kPickerConfirmId);
        seen.push_back(AnswerMessageBox("Error", IDOK, GetCurrentProcessId(), dialog).Text);
        // The blanks around 768 are accepted, and the picker returns {1024, 768}.
        SetDlgItemTextA(dialog, kRectangleHeightField, " 768 ");
        Press(dialog, kPickerConfirmId);
        WaitUntil([&] { return !IsWindow(dialog); });
        return seen;
    });
    const std::optional<RectangleSize> chosen = RunBoundingRectanglePicker(Instance(), nullptr);
    EXPECT_EQ(watcher.get(), (std::vector<std::string>{"You can select width bigger than screen resolution...",
                                                       "Fill the field for rectangle height, please..."}));
    EXPECT_EQ(chosen, (RectangleSize{1024, 768}));
}

TEST_F(PickersTest, DescriptionPickerCannotBeConfirmedEmpty) {
    auto watcher = std::async(std::launch::async, [] {
        std::vector<std::string> seen;
        HWND dialog = WaitForDialog("Add New Edit Box Now...");
        if (dialog == nullptr) return seen;
        // ReadMessageBox reads the prompt text shown inside the picker itself.
        seen.push_back(ReadMessageBox(dialog).Text);
        Press(dialog, kPickerConfirmId);
        seen.push_back(AnswerMessageBox("Enter description, please ...", IDOK, GetCurrentProcessId(), dialog).Text);
        // The 200 ms sleep gives the posted IDCANCEL time to be handled before the check that the
        // dialog stayed open.
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);  // Escape does not close it either
        Sleep(200);
        seen.push_back(IsWindow(dialog) ? "still open" : "closed");
        SetDlgItemTextA(dialog, kPickerDescriptionId, "Reads the load case");
        Press(dialog, kPickerConfirmId);
        WaitUntil([&] { return !IsWindow(dialog); });
        return seen;
    });
    const std::string description = RunDescriptionPicker(Instance(), nullptr, ElementKind::EditBox);
    EXPECT_EQ(watcher.get(), (std::vector<std::string>{
                                 "Enter the description of the edit box you create now :",
                                 "Sorry, but you forgot to enter description. Try again, please...", "still open"}));
    EXPECT_EQ(description, "Reads the load case");
}

TEST_F(PickersTest, ColourChooserCarriesItsTitleAndReturnsTheColour) {
    auto watcher = std::async(std::launch::async, [] {
        HWND dialog = WaitForDialog("Select new background color");
        if (dialog == nullptr) return false;
        // OK without touching the colour returns the initial colour; the watcher reports only
        // whether the dialog closed.
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        return WaitUntil([&] { return !IsWindow(dialog); });
    });
    const std::optional<std::int32_t> colour =
        RunColourChooser(nullptr, "Select new background color", static_cast<std::int32_t>(RGB(12, 34, 56)));
    EXPECT_TRUE(watcher.get());
    EXPECT_EQ(colour, static_cast<std::int32_t>(RGB(12, 34, 56)));
}

TEST_F(PickersTest, FontChooserReturnsTheFontItWasGiven) {
    auto watcher = std::async(std::launch::async, [] {
        HWND dialog = WaitForDialog("Font");
        if (dialog == nullptr) return false;
        Sleep(200);
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        return WaitUntil([&] { return !IsWindow(dialog); });
    });
    LogFont font;
    font.Height = -16;
    font.Weight = 700;
    font.FaceName.AssignCaption("Arial");
    // Confirming the font dialog unchanged must give back the face, weight and height that were
    // passed in.
    const std::optional<LogFont> chosen = RunFontChooser(nullptr, font);
    EXPECT_TRUE(watcher.get());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->FaceName.Visible(), "Arial");
    EXPECT_EQ(chosen->Weight, 700);
    EXPECT_EQ(chosen->Height, -16);
}

TEST_F(PickersTest, FileDialogCarriesItsTitleAndACancelReturnsNothing) {
    const std::filesystem::path before = win::CurrentFolder();
    auto watcher = std::async(std::launch::async, [] {
        HWND dialog = WaitForDialog("Select new icon");
        if (dialog == nullptr) return false;
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return WaitUntil([&] { return !IsWindow(dialog); });
    });
    // The filter separates description and pattern with '|'. A cancel returns nullopt and must
    // leave the process's current folder as it was.
    EXPECT_EQ(RunOpenFileDialog(nullptr, "Select new icon", "Icons (*.ico)|*.ico||"), std::nullopt);
    EXPECT_TRUE(watcher.get());
    EXPECT_EQ(win::CurrentFolder(), before);
}

}  // namespace
}  // namespace gux::test
