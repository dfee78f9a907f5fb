#pragma once

#include <windows.h>
// commctrl.h needs the types of windows.h
#include <commctrl.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editors/framework/control_tabs.h"
#include "editors/framework/editor_commands.h"
#include "editors/framework/editor_page_win.h"
#include "editors/framework/page_layout_win.h"
#include "model/style_descriptions.h"
#include "preview/placement_preview_win.h"
#include "win/handles_win.h"
#include "win/window_thunk_win.h"

// One page of a control editor (button, static, edit box, listbox). What differs between the kinds comes from
// `Rules` (static functions): the page's template, its options and fields, its other commands, its extras
// (picture texts, thumbnails) and the preview controls it shows. The page itself loads the working copy into
// its controls, hands every change to the rules, gives every option a tooltip naming its constant, rebuilds
// its preview after every change and places the control through the placement preview.

namespace gux {

// What the rules of a page work with.
template <class Record>
struct PageEnv {
    HWND Page;
    const PageContext& Context;
    int Tab;
    Record& Working;
    std::filesystem::path Folder;
    std::vector<win::UniqueBitmap>& Pictures;  // kept while the page shows them
    std::vector<win::UniqueIcon>& Icons;
};

// The colours a preview control is drawn in, when it has its own.
struct PreviewColours {
    COLORREF Text = 0;
    COLORREF Background = 0;
    bool Opaque = false;
};

// The small-icon menu under the page's button `buttonId`: true for a standard icon, false for the control's
// own file, nothing when the menu was closed.
inline std::optional<bool> ChooseIconSource(HWND page, const PageContext& context, int buttonId) {
    RECT place{};
    GetWindowRect(GetDlgItem(page, buttonId), &place);
    const int command = static_cast<int>(TrackPopupMenu(context.PopupMenu(2), TPM_RETURNCMD | TPM_LEFTALIGN, place.left,
                                                        place.bottom, 0, page, nullptr));
    if (command != kCmdStandardSmallIcon && command != kCmdCustomSmallIcon) return std::nullopt;
    return command == kCmdStandardSmallIcon;
}

template <class Rules>
class ControlPage final : public EditorPage, public win::DialogBase<ControlPage<Rules>> {
public:
    using Record = typename Rules::Record;

    static std::unique_ptr<EditorPage> Create(const PageContext& context, int tab) {
        const Record& working = context.Editor->template Working<Record>();
        return CreateEditorPage(context, Rules::Template(working, tab), std::make_unique<ControlPage>(context, tab));
    }

    ControlPage(const PageContext& context, int tab) : context_(context), tab_(tab) {}
    ~ControlPage() override {
        if (this->Hwnd() != nullptr) DestroyWindow(this->Hwnd());
    }

    [[nodiscard]] HWND PageHwnd() const override { return this->Hwnd(); }

    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case WM_INITDIALOG:
                OnInit();
                return FALSE;
            case WM_COMMAND:
                if (!loading_) {
                    OnCommand(LOWORD(wParam), HIWORD(wParam));
                    Editor().CommitPictureChanges();
                }
                return TRUE;
            case WM_CTLCOLOREDIT:
            case WM_CTLCOLORLISTBOX:
            case WM_CTLCOLORSTATIC:
                return OnColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
            default:
                return FALSE;
        }
    }

    void Load() override {
        loading_ = true;
        const Record& record = Working();
        for (HWND child = GetWindow(this->Hwnd(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            const int id = GetDlgCtrlID(child);
            if (const std::optional<bool> on = Rules::State(record, id)) {
                SendMessageA(child, BM_SETCHECK, *on ? BST_CHECKED : BST_UNCHECKED, 0);
            } else if (Rules::IsField(id)) {
                SetWindowTextA(child, Rules::FieldText(record, id, tab_).c_str());
            }
        }
        SetDlgItemTextA(this->Hwnd(), kCurrentFontId, std::string(record.Font.FaceName.Visible()).c_str());
        auto env = Env();
        Rules::ShowExtras(env);
        loading_ = false;
        RebuildPreview();
    }

    bool Save(Ui&) override {
        Editor().Commit();
        return true;
    }

    void OnPlacementPreviewClosed() override {
        Record& record = Working();
        record.XLeft = placed_.X;
        record.YTop = placed_.Y;
        record.Width = placed_.Width;
        record.Height = placed_.Height;
        Load();
    }

private:
    EditorSession& Editor() const { return *context_.Editor; }
    Record& Working() const { return Editor().template Working<Record>(); }
    PageEnv<Record> Env() {
        return {this->Hwnd(), context_, tab_, Working(), Editor().CurrentSession().CurrentProjectFolder(),
                pictures_,    icons_};
    }

    void OnInit() {
        MoveOntoArea(this->Hwnd(), context_.Area);
        for (int id : {kCaptionFieldId, kDescriptionFieldId}) {
            SendDlgItemMessageA(this->Hwnd(), id, EM_LIMITTEXT, 250, 0);
        }
        auto env = Env();
        Rules::OnInit(env);
        AddOptionTooltips();
        Load();
    }

    // Every option that stands for a constant explains it.
    void AddOptionTooltips() {
        tooltips_.Reset(CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, this->Hwnd(), nullptr,
                                        context_.Instance, nullptr));
        SendMessageA(tooltips_.Get(), TTM_SETMAXTIPWIDTH, 0, 200);
        SendMessageA(tooltips_.Get(), TTM_SETTIPBKCOLOR, RGB(255, 255, 225), 0);
        for (HWND child = GetWindow(this->Hwnd(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            const std::optional<std::string_view> constant = Rules::Constant(GetDlgCtrlID(child));
            if (!constant) continue;
            tips_.emplace_back(StyleDescription(*constant));
            TTTOOLINFOA tool{};
            tool.cbSize = TTTOOLINFOA_V1_SIZE;
            tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
            tool.hwnd = this->Hwnd();
            tool.uId = reinterpret_cast<UINT_PTR>(child);
            tool.lpszText = tips_.back().data();
            SendMessageA(tooltips_.Get(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }

    void OnCommand(int id, int notification) {
        if (Rules::IsField(id)) {
            if (notification != EN_CHANGE) return;
            char text[300] = {};
            GetDlgItemTextA(this->Hwnd(), id, text, static_cast<int>(sizeof text));
            Rules::SetField(Working(), id, text, tab_);
            RebuildPreview();
            return;
        }
        if (notification != BN_CLICKED) return;
        if (id == kPlacementCommandId) {
            OpenPlacement();
            return;
        }
        auto env = Env();
        if (Rules::State(Working(), id)) {
            Rules::Apply(env, id);
        } else if (!Rules::Command(env, id)) {
            return;
        }
        Load();
    }

    // The window as it will look, the edited control from the working copy, placed by dragging.
    void OpenPlacement() {
        const EditorSelection& s = Editor().Selection();
        previewWindow_ = Editor().CurrentSession().Current->Window(s.WndNumber);
        Rules::InWindow(previewWindow_, s.ControlNumber) = Working();
        const Record& record = Working();
        placed_ = {record.XLeft, record.YTop, record.Width, record.Height};
        preview::PlacementRequest request{context_.PreviewHost, context_.EditorWindow, s.WndNumber, &previewWindow_};
        preview::OpenControlPlacementPreview(request, Rules::Element(record), s.ControlNumber, placed_);
    }

    void RebuildPreview() {
        previews_.clear();
        fonts_.clear();
        HWND frame = GetDlgItem(this->Hwnd(), kControlPreviewId);
        if (frame == nullptr) return;
        RECT place{};
        GetWindowRect(frame, &place);
        MapWindowPoints(nullptr, this->Hwnd(), reinterpret_cast<POINT*>(&place), 2);
        InflateRect(&place, -4, -4);
        auto env = Env();
        Rules::Preview(env, place, previews_, fonts_);
    }

    INT_PTR OnColour(HDC dc, HWND control) {
        for (std::size_t i = 0; i < previews_.size(); ++i) {
            if (previews_[i].Get() != control) continue;
            const std::optional<PreviewColours> colours = Rules::Colours(Working(), static_cast<int>(i));
            if (!colours) return FALSE;
            SetTextColor(dc, colours->Text);
            SetBkColor(dc, colours->Background);
            SetBkMode(dc, colours->Opaque ? OPAQUE : TRANSPARENT);
            brush_.Reset(CreateSolidBrush(colours->Background));
            return reinterpret_cast<INT_PTR>(brush_.Get());
        }
        return FALSE;
    }

    PageContext context_;
    int tab_;
    bool loading_ = false;
    win::UniqueWindow tooltips_;
    std::deque<std::string> tips_;  // the tooltip texts, alive as long as the tools
    std::vector<win::UniqueWindow> previews_;
    std::vector<win::UniqueFont> fonts_;
    std::vector<win::UniqueBitmap> pictures_;
    std::vector<win::UniqueIcon> icons_;
    win::UniqueBrush brush_;
    WindowRecord previewWindow_;
    preview::Geometry placed_;
};

}  // namespace gux
