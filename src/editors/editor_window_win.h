#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>

#include "editors/editor_commands.h"
#include "editors/editor_session.h"
#include "shell/ui.h"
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
    std::function<std::unique_ptr<Ui>(HWND owner)> MakeUi;
};

// A page of an element's editor: a modeless dialog that shows and changes the working copy.
class EditorPage {
public:
    virtual ~EditorPage() = default;
    [[nodiscard]] virtual HWND PageHwnd() const = 0;
    // Shows the working copy again.
    virtual void Load() = 0;
    // "Save Parameters Values": the page's checks, then the commit. False when a check failed (edit mode stays).
    virtual bool Save(Ui& ui) = 0;
    // The structure tree item to select after a save, when the save changed what the tree shows.
    [[nodiscard]] virtual std::optional<int> TreeCodeAfterSave() const = 0;
};

// "WizardEditWindowClass": the property editor of one element, in the Edit page's editor area. It draws the
// title of the element's kind, holds its page and the three command buttons, and switches between view
// mode (page disabled, tree usable) and edit mode (page enabled, tree disabled).
class EditorWindow : public win::WindowBase<EditorWindow> {
public:
    EditorWindow(Session& session, const EditorSelection& selection, EditorContext context);
    ~EditorWindow();

    HWND Create(HWND parent, const RECT& area);

    [[nodiscard]] EditorSession& Editor() { return editor_; }
    [[nodiscard]] HWND PageHwnd() const { return page_ ? page_->PageHwnd() : nullptr; }
    [[nodiscard]] HMENU Menu(EditorMenu which) const { return menus_.at(static_cast<std::size_t>(which)).Get(); }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    LRESULT OnCreate();
    void OnPaint();
    void OnCommand(int id);
    void OnDestroy();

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
};

}  // namespace gux
