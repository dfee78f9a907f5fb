#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editors/framework/editor_session.h"
#include "preview/preview_win.h"
#include "session/ui.h"
#include "win/dialog_template_win.h"

namespace gux {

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
    [[nodiscard]] virtual std::optional<int> TreeCodeAfterSave() const { return std::nullopt; }
    // Pages that act at once have no "Edit Parameters" / "Restore" / "Save" buttons.
    [[nodiscard]] virtual bool HasCommands() const { return true; }
    // A placement preview the page opened has closed: the page takes the geometry it handed back.
    virtual void OnPlacementPreviewClosed() {}
    // "Edit Parameters" on this page; a page may refuse it, telling the user why.
    virtual bool MayBeginEdit(Ui&) { return true; }
};

// What a page is built with.
struct PageContext {
    EditorSession* Editor = nullptr;
    HINSTANCE Instance = nullptr;
    HWND Parent = nullptr;
    RECT Area{};  // in the parent's client coordinates
    std::filesystem::path ProgramFolder;
    std::function<std::unique_ptr<Ui>(HWND owner)> MakeUi;
    std::function<HMENU(int menu)> PopupMenu;  // EditorMenu as an int
    std::function<std::string()> ReadTitle;    // the window editor's title field
    preview::PreviewHost PreviewHost;          // for the placement previews
    HWND EditorWindow = nullptr;               // told 134 when a placement preview closes
    std::function<void(int codeToSelect)> RebuildTree;
    // The tree filled again with `selection`'s item selected, the editor left open.
    std::function<void(const EditorSelection&)> ShowInTree;
    // The element selected in the tree and its editor opened, once the current message is done (this editor closes).
    std::function<void(const EditorSelection&)> OpenElement;
};

// The template every page starts from: a child dialog in "Arial".
win::DialogDescription EditorPageTemplate();

// Creates `page`'s dialog from `dialog` in the context's parent; the page moves itself onto its area at
// WM_INITDIALOG (MoveOntoArea). Null when the dialog cannot be created.
template <class Page>
std::unique_ptr<Page> CreateEditorPage(const PageContext& context, const win::DialogDescription& dialog,
                                       std::unique_ptr<Page> page) {
    if (win::CreateDialogFromDescription(context.Instance, context.Parent, dialog, Page::Procedure,
                                         reinterpret_cast<LPARAM>(page.get())) == nullptr) {
        return nullptr;
    }
    return page;
}

inline void MoveOntoArea(HWND page, const RECT& area) {
    MoveWindow(page, area.left, area.top, area.right - area.left, area.bottom - area.top, FALSE);
}

// The text of a page's control.
std::string ItemText(HWND page, int id);

// The colour a swatch shows for a background choice (BrushKind and BrushValue).
COLORREF BrushColour(int kind, int value);

}  // namespace gux
