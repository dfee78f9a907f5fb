#pragma once

#include <windows.h>

#include <initializer_list>

#include "win/dialog_template_win.h"

// Builds the template of a control editor's page line by line, in dialog units: groups, labels, options (a
// check box for a toggle, a radio button for a choice), fields, command buttons, pictures and the frame the
// page's preview of the control is created in.

namespace gux {

inline constexpr int kControlPreviewId = 140;
inline constexpr int kCurrentFontId = 141;

// The captions of the options that statics, edit boxes and listboxes share: the tooltip and font choices, the
// colour schemes, and the window and extended styles of a control; "" for another id.
const char* SharedOptionCaption(int id);

class PageLayout {
public:
    using CaptionOf = const char* (*)(int id);
    using IsToggle = bool (*)(int id);
    PageLayout(CaptionOf caption, IsToggle toggle);

    PageLayout& Title(const char* text);
    PageLayout& Group(const char* text, int x, int y, int cx, int cy);
    PageLayout& Label(const char* text, int x, int y, int cx, int id = win::kNoItemId);
    // Options one under the other, 11 units apart.
    PageLayout& Options(std::initializer_list<int> ids, int x, int y, int cx);
    PageLayout& Option(int id, int x, int y, int cx) { return Options({id}, x, y, cx); }
    // A field; taller than one line it is multi-line.
    PageLayout& Field(int id, int x, int y, int cx, int cy = 12);
    PageLayout& Command(const char* text, int id, int x, int y, int cx, int cy = 13);
    PageLayout& Picture(int id, int x, int y, int cx, int cy);
    PageLayout& Preview(int x, int y, int cx, int cy);
    // Position and size (or margins, or a column width): labelled fields 98, 99, ... 14 units apart.
    PageLayout& Numbers(std::initializer_list<const char*> labels, int x, int y);
    // The description field (97) with the tooltip choice (90, 91) under it.
    PageLayout& Description(const char* label, const char* tooltipLabel, int x, int y, int cx);
    // The font choice (92, 93), the current face and "Select New Font" (94).
    PageLayout& Font(const char* label, const char* currentLabel, int x, int y, int cx);
    // A colour scheme: custom or default (first, first + 1), the two colour buttons (first + 2, first + 3),
    // transparent or opaque drawing (first + 4, first + 5).
    PageLayout& Scheme(const char* label, const char* textButton, const char* backgroundButton, int first, int x, int y,
                       int cx);

    win::DialogDescription Done() { return std::move(dialog_); }

private:
    void Add(win::DialogItem item) { dialog_.Items.push_back(std::move(item)); }
    CaptionOf caption_;
    IsToggle toggle_;
    win::DialogDescription dialog_;
};

}  // namespace gux
