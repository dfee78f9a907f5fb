#pragma once

#include <windows.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include "editors/design/design_view_state.h"
#include "editors/framework/editor_commands.h"
#include "editors/framework/editor_page_win.h"
#include "editors/framework/editor_session.h"
#include "session/ui.h"
#include "win/handles_win.h"
#include "win/window_thunk_win.h"

namespace gux {

// The popup menus of the pages' colour, icon and cursor select buttons.
enum class EditorMenu { Colour, Icon, SmallIcon, Cursor };

// What the editor needs from the wizard around it.
struct EditorContext {
    HINSTANCE Instance = nullptr;
    HFONT TitleFont = nullptr;
    HFONT ButtonFont = nullptr;
    std::function<void(bool)> EnableStructurePanel;
    std::function<void(int codeToSelect)> RebuildStructureTree;
    std::function<void(const EditorSelection&)> ShowInTree;
    std::function<void(const EditorSelection&)> OpenElement;
    // What the window editors' design views keep between openings; owned by the wizard.
    design::DesignViewState* Design = nullptr;
    std::function<std::unique_ptr<Ui>(HWND owner)> MakeUi;
    std::filesystem::path ProgramFolder;
    preview::PreviewHost PreviewHost;
};

// "WizardEditWindowClass": the property editor of one element, in the Edit page's editor area. It draws the
// title of the element's kind, holds its header, its tabs and the current page and the three command
// buttons, and switches between view mode (page disabled, tree usable) and edit mode (page enabled, tree
// disabled). The buttons act on the current page; pages that act at once hide them.
class EditorWindow : public win::WindowBase<EditorWindow> {
public:
    EditorWindow(Session& session, const EditorSelection& selection, EditorContext context);
    ~EditorWindow();

    HWND Create(HWND parent, const RECT& area);

    [[nodiscard]] EditorSession& Editor() { return editor_; }
    [[nodiscard]] HWND PageHwnd() const { return page_ ? page_->PageHwnd() : nullptr; }
    [[nodiscard]] HMENU Menu(EditorMenu which) const { return menus_.at(static_cast<std::size_t>(which)).Get(); }
    [[nodiscard]] EditorPage* Page() const { return page_.get(); }
    [[nodiscard]] int CurrentTab() const { return currentTab_; }
    // Tab `index` chosen, as a click on it does.
    void ShowTab(int index) { OpenTab(index); }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    LRESULT OnCreate();
    void OnPaint();
    void OnCommand(int id);
    LRESULT OnNotify(const NMHDR& header);
    void OnDestroy();

    void CreateWindowHeader(const RECT& client);
    // The kind radios of a control editor; false for kinds without a header.
    bool CreateControlHeader(const RECT& client);
    void CreateTabs(const RECT& client, int top);
    void FillTabs();
    void OpenTab(int index);
    void ChooseKind(int radioId);
    [[nodiscard]] bool IsWindowEditor() const;
    [[nodiscard]] bool IsControlEditor() const;
    [[nodiscard]] PageContext ContextFor(const RECT& area);
    void CreateCommandButtons(const RECT& client);
    void CreateMenus();
    void BeginEdit();
    void Restore();
    void Save();
    // Enables the page, the panel and the three buttons for the session's mode.
    void ShowMode();

    EditorSession editor_;
    EditorContext context_;
    std::unique_ptr<EditorPage> page_;
    std::array<win::UniqueMenu, 4> menus_;
    HWND tabs_ = nullptr;   // the window editor's tab control
    HWND title_ = nullptr;  // the window editor's title field
    int currentTab_ = -1;
    int tabCount_ = 0;
};

}  // namespace gux
