/*
 * Lays out and runs the Win32 controls of a two-list style selector. AddItems puts the group,
 * captions, both lists, the arrows and the description box into a page template, with ids counted
 * from the base id. OnCommand sends arrow clicks to Move, which flips one switch and refills both
 * lists, and sends list focus and selection changes to arrow enabling and Describe. Each call
 * builds a new StyleSelector over the span the switch callback returns at that moment, so nothing
 * about the switches is kept between calls.
 */
#include "editors/framework/style_selector_win.h"

#include <string>
#include <vector>

namespace gux {
namespace {

using win::ChildItem;
using win::ControlAtom;

// Gives the selected item's text. It gives an empty string when nothing is selected or when the
// text would not fit the 64-byte buffer with its terminating zero, and that makes Move do nothing.
std::string SelectedName(HWND list) {
    const auto index = SendMessageA(list, LB_GETCURSEL, 0, 0);
    if (index == LB_ERR) return {};
    char name[64] = {};
    if (SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0) >= static_cast<LRESULT>(sizeof name))
        return {};
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(name));
    return name;
}

// Redraw is off while the list is emptied and refilled, and one invalidation then repaints it. The
// list boxes are made without LBS_SORT, so LB_ADDSTRING appends and the names keep the order
// given.
void FillList(HWND list, const std::vector<std::string>& names) {
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& name : names) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

}  // namespace

void StyleSelectorControls::AddItems(win::DialogDescription& dialog, const SelectorTexts& texts,
                                     win::DialogRect area) const {
    // Worked layout for area {4, 2, 348, 200}: listWidth = (348 - 12 - 34) / 2 = 151, listHeight =
    // 138, top = 12, and the right list sits at x 195. The arrows sit at x 165, 26 wide, at y 75
    // and y 94. The description box sits at y 172 and is 26 high, so it ends 4 units above the
    // group's bottom edge.
    const auto s = [](int value) { return static_cast<std::int16_t>(value); };
    const int arrows = 34;
    const int listWidth = (area.Cx - 12 - arrows) / 2;
    const int listHeight = area.Cy - 62;
    const int top = area.Y + 10;
    const int right = area.X + 6 + listWidth + arrows;
    auto& items = dialog.Items;
    items.push_back(ChildItem(ControlAtom::Button, texts.Group, win::kNoItemId, BS_GROUPBOX, 0, area));
    items.push_back(ChildItem(ControlAtom::Static, texts.Available, win::kNoItemId, SS_LEFT, 0,
                              {s(area.X + 6), s(top), s(listWidth), 9}));
    items.push_back(ChildItem(ControlAtom::ListBox, "", AvailableId(),
                              WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE,
                              {s(area.X + 6), s(top + 10), s(listWidth), s(listHeight)}));
    items.push_back(ChildItem(ControlAtom::Button, ">>>", MoveRightId(), WS_TABSTOP | BS_PUSHBUTTON, 0,
                              {s(area.X + 10 + listWidth), s(top + 10 + listHeight / 2 - 16), s(arrows - 8), 13}));
    items.push_back(ChildItem(ControlAtom::Button, "<<<", MoveLeftId(), WS_TABSTOP | BS_PUSHBUTTON, 0,
                              {s(area.X + 10 + listWidth), s(top + 10 + listHeight / 2 + 3), s(arrows - 8), 13}));
    items.push_back(ChildItem(ControlAtom::Static, texts.Selected, win::kNoItemId, SS_LEFT, 0,
                              {s(right), s(top), s(listWidth), 9}));
    items.push_back(ChildItem(ControlAtom::ListBox, "", SelectedId(),
                              WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE,
                              {s(right), s(top + 10), s(listWidth), s(listHeight)}));
    const int below = top + 12 + listHeight;
    items.push_back(ChildItem(ControlAtom::Static, texts.Description, win::kNoItemId, SS_LEFT, 0,
                              {s(area.X + 6), s(below), s(area.Cx - 12), 9}));
    items.push_back(ChildItem(ControlAtom::Edit, "", DescriptionId(),
                              ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE,
                              {s(area.X + 6), s(below + 10), s(area.Cx - 12), s(area.Y + area.Cy - below - 14)}));
}

// Both lists come from one selector, so each name that both the table and the switches cover
// appears in exactly one list.
void StyleSelectorControls::Fill(HWND page) const {
    const StyleSelector selector = Selector();
    FillList(GetDlgItem(page, AvailableId()), selector.Available());
    FillList(GetDlgItem(page, SelectedId()), selector.Selected());
}

// The switches are left as they are; only what the controls show changes.
void StyleSelectorControls::ShowUnavailable(HWND page, const char* notice) const {
    FillList(GetDlgItem(page, AvailableId()), {});
    FillList(GetDlgItem(page, SelectedId()), {});
    SetDlgItemTextA(page, DescriptionId(), notice);
}

bool StyleSelectorControls::OnCommand(HWND page, int id, int notification) const {
    if (id == MoveRightId() && notification == BN_CLICKED) {
        Move(page, AvailableId(), true);
    } else if (id == MoveLeftId() && notification == BN_CLICKED) {
        Move(page, SelectedId(), false);
    } else if (id == AvailableId() || id == SelectedId()) {
        // Clearing the other list's selection leaves a single selected name, and only the arrow
        // for the focused list can act on it.
        if (notification == LBN_SETFOCUS) {
            // Only the arrow that applies to the focused list is offered.
            const int other = id == AvailableId() ? SelectedId() : AvailableId();
            SendDlgItemMessageA(page, other, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
            EnableWindow(GetDlgItem(page, MoveRightId()), id == AvailableId());
            EnableWindow(GetDlgItem(page, MoveLeftId()), id == SelectedId());
        } else if (notification == LBN_SELCHANGE) {
            Describe(page, id);
        }
    } else {
        // False lets the page handle the id itself.
        return false;
    }
    return true;
}

void StyleSelectorControls::Move(HWND page, int fromList, bool right) const {
    const std::string name = SelectedName(GetDlgItem(page, fromList));
    if (name.empty()) return;
    StyleSelector selector = Selector();
    if (right) {
        selector.MoveRight(name);
    } else {
        selector.MoveLeft(name);
    }
    // Refilling puts the moved name at its table position in the other list and clears both
    // selections. The description box keeps its text.
    Fill(page);
}

void StyleSelectorControls::Describe(HWND page, int list) const {
    const std::string description(Selector().Description(SelectedName(GetDlgItem(page, list))));
    SetDlgItemTextA(page, DescriptionId(), description.c_str());
}

}  // namespace gux
