// Plots and progress bars drawn into static controls for the management routines. What a static shows is kept
// as data beside it and drawn whenever the static paints, so that it survives being covered, resized and
// repainted; the static's own drawing is taken over by a subclass for as long as it has something to show. A
// static passes the mouse to its window, whose handler of mouse moves keeps getting them over a plot; only a
// right-click is the plot's own, for its menu.

#include "runtime/static_drawing_win.h"

// commctrl.h needs the types of windows.h.
#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "preview/plot_axes.h"
#include "preview/preview_state_win.h"
#include "runtime/fortran_strings.h"
#include "runtime/plot_export_win.h"
#include "win/handles_win.h"

namespace {

using gux::preview::ControlKind;
using gux::preview::PlotData;
using gux::preview::PlotLayout;
using gux::preview::PlotPoint;
using gux::preview::PlotSeries;
using gux::preview::Preview;

constexpr UINT_PTR kDrawingSubclass = 0x47555850;  // "GUXP"

// The curves' colours, in the order the curves are added; the palette repeats after its last colour.
constexpr COLORREF kCurveColours[] = {RGB(0, 90, 200),  RGB(220, 40, 30),  RGB(0, 150, 60),
                                      RGB(230, 130, 0), RGB(130, 50, 170), RGB(0, 160, 170)};
constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kGrid = RGB(225, 225, 225);
constexpr COLORREF kMessageInk = RGB(170, 0, 0);
constexpr COLORREF kProgressFill = RGB(0, 120, 215);
constexpr COLORREF kProgressBorder = RGB(150, 150, 150);

struct Progress {
    double Fraction = 0;
};
using Drawing = std::variant<PlotData, Progress>;

// What each static shows, by its handle; the entry goes with the static.
std::map<HWND, Drawing>& Drawings() {
    static std::map<HWND, Drawing> drawings;
    return drawings;
}

gux::win::UniquePen SolidPen(int width, COLORREF colour) {
    return gux::win::UniquePen(CreatePen(PS_SOLID, width, colour));
}

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
    SetBkColor(dc, colour);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

void Line(HDC dc, int x0, int y0, int x1, int y1) {
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

void Text(HDC dc, const std::string& text, RECT rect, UINT format, COLORREF colour) {
    SetTextColor(dc, colour);
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_SINGLELINE | DT_NOPREFIX);
}

void DrawAxes(HDC dc, const PlotLayout& layout, int lineHeight) {
    using gux::preview::kPlotGap;
    using gux::preview::kPlotTickLength;
    const auto& area = layout.Area;
    const auto grid = SolidPen(1, kGrid);
    const auto ink = SolidPen(1, kInk);
    for (double tick : gux::preview::AxisTicks(layout.YAxis)) {
        const int y = gux::preview::MapToPixel(layout, layout.XAxis.Low, tick).Y;
        {
            gux::win::SelectionScope pen(dc, grid.Get());
            Line(dc, area.Left + 1, y, area.Right + 1, y);
        }
        gux::win::SelectionScope pen(dc, ink.Get());
        Line(dc, area.Left - kPlotTickLength, y, area.Left, y);
        RECT label{0, y - lineHeight / 2, area.Left - kPlotTickLength - kPlotGap, y + lineHeight};
        Text(dc, gux::preview::TickLabel(tick, layout.YAxis), label, DT_RIGHT | DT_TOP, kInk);
    }
    for (double tick : gux::preview::AxisTicks(layout.XAxis)) {
        const int x = gux::preview::MapToPixel(layout, tick, 0).X;
        {
            gux::win::SelectionScope pen(dc, grid.Get());
            Line(dc, x, area.Top, x, area.Bottom);
        }
        gux::win::SelectionScope pen(dc, ink.Get());
        Line(dc, x, area.Bottom, x, area.Bottom + kPlotTickLength + 1);
        const int top = area.Bottom + kPlotTickLength + kPlotGap;
        RECT label{x - 100, top, x + 100, top + lineHeight};
        Text(dc, gux::preview::TickLabel(tick, layout.XAxis), label, DT_CENTER | DT_TOP, kInk);
    }
    gux::win::SelectionScope pen(dc, ink.Get());
    Line(dc, area.Left, area.Top, area.Left, area.Bottom + 1);
    Line(dc, area.Left, area.Bottom, area.Right + 1, area.Bottom);
}

void DrawCurves(HDC dc, const PlotData& data, const PlotLayout& layout) {
    std::size_t next = 0;
    for (const PlotSeries& series : data.Series) {
        const COLORREF colour = kCurveColours[next++ % std::size(kCurveColours)];
        const auto pen = SolidPen(2, colour);
        gux::win::SelectionScope selected(dc, pen.Get());
        for (const auto& piece : gux::preview::CurvePieces(layout, series)) {
            if (piece.size() == 1) {
                // A point between two breaks is still seen.
                const RECT dot{piece[0].X - 1, piece[0].Y - 1, piece[0].X + 2, piece[0].Y + 2};
                Fill(dc, dot, colour);
                continue;
            }
            std::vector<POINT> points;
            points.reserve(piece.size());
            for (const PlotPoint& p : piece) points.push_back({p.X, p.Y});
            Polyline(dc, points.data(), static_cast<int>(points.size()));
        }
    }
}

void DrawPlot(HDC dc, const RECT& client, const PlotData& data) {
    Fill(dc, client, kBackground);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    const int lineHeight = metrics.tmHeight;
    const PlotLayout layout =
        gux::preview::LayOutPlot(data, client.right, client.bottom, {metrics.tmAveCharWidth, lineHeight});
    SetBkMode(dc, TRANSPARENT);
    if (!data.Title.empty())
        Text(dc, data.Title, {0, 1, client.right, 1 + lineHeight}, DT_CENTER | DT_END_ELLIPSIS, kInk);
    // A scale chosen before the first curve: an empty plot.
    if (data.Series.empty()) return;
    if (!layout.Drawable) {
        RECT rest{0, lineHeight, client.right, client.bottom};
        Text(dc, layout.Message, rest, DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS, kMessageInk);
        return;
    }
    DrawAxes(dc, layout, lineHeight);
    const auto& area = layout.Area;
    const HRGN clip = CreateRectRgn(area.Left, area.Top - 1, area.Right + 2, area.Bottom + 1);
    SelectClipRgn(dc, clip);
    DrawCurves(dc, data, layout);
    SelectClipRgn(dc, nullptr);
    DeleteObject(clip);
}

void DrawProgress(HDC dc, const RECT& client, const Progress& progress) {
    Fill(dc, client, kBackground);
    if (client.right < 3 || client.bottom < 3) return;
    const auto border = SolidPen(1, kProgressBorder);
    {
        gux::win::SelectionScope pen(dc, border.Get());
        gux::win::SelectionScope brush(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, 0, 0, client.right, client.bottom);
    }
    const int fill = gux::preview::ProgressFillWidth(progress.Fraction, client.right - 2);
    Fill(dc, {1, 1, 1 + fill, client.bottom - 1}, kProgressFill);
    SetBkMode(dc, TRANSPARENT);
    Text(dc, gux::preview::ProgressText(progress.Fraction), client, DT_CENTER | DT_VCENTER, kInk);
}

// Draws with the static's font, as the static would draw its text.
void DrawWithFont(HWND control, HDC dc, const RECT& client, const Drawing& drawing) {
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0));
    gux::win::SelectionScope text(dc, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
    if (const auto* plot = std::get_if<PlotData>(&drawing)) {
        DrawPlot(dc, client, *plot);
    } else {
        DrawProgress(dc, client, std::get<Progress>(drawing));
    }
}

// Draws into a bitmap of the client's size first, so that a static repainted many times a second while long
// work goes on does not flicker.
void Paint(HWND control, const Drawing& drawing) {
    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(control, &paint);
    RECT client{};
    GetClientRect(control, &client);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap =
        CreateCompatibleBitmap(screen, std::max<LONG>(1, client.right), std::max<LONG>(1, client.bottom));
    {
        gux::win::SelectionScope canvas(memory, bitmap);
        DrawWithFont(control, memory, client, drawing);
        BitBlt(screen, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    }
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(control, &paint);
}

// Whether the button that opens menus is down (the physical left one for a mouse swapped for the left hand).
bool RightButtonHeld() {
    return GetAsyncKeyState(GetSystemMetrics(SM_SWAPBUTTON) != 0 ? VK_LBUTTON : VK_RBUTTON) < 0;
}

LRESULT CALLBACK DrawingProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    const auto found = Drawings().find(control);
    if (found == Drawings().end()) return DefSubclassProc(control, message, wParam, lParam);
    switch (message) {
        case WM_PAINT:
            Paint(control, found->second);
            return 0;
        case WM_PRINTCLIENT:
        case WM_ERASEBKGND:
            return 1;
        case WM_NCHITTEST:
            if (RightButtonHeld() && gux::runtime::ShownPlot(control) != nullptr) return HTCLIENT;
            return DefSubclassProc(control, message, wParam, lParam);
        case WM_RBUTTONDOWN:
            // The button's release comes here too, where it asks for the menu.
            if (gux::runtime::ShownPlot(control) != nullptr) SetCapture(control);
            return DefSubclassProc(control, message, wParam, lParam);
        case WM_RBUTTONUP:
            if (GetCapture() == control) ReleaseCapture();
            return DefSubclassProc(control, message, wParam, lParam);
        case WM_CONTEXTMENU:
            if (const PlotData* plot = gux::runtime::ShownPlot(control)) {
                gux::runtime::ShowPlotMenu(control, *plot, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
                return 0;
            }
            return DefSubclassProc(control, message, wParam, lParam);
        case WM_SIZE:
            InvalidateRect(control, nullptr, FALSE);
            return DefSubclassProc(control, message, wParam, lParam);
        case WM_NCDESTROY:
            Drawings().erase(found);
            RemoveWindowSubclass(control, DrawingProc, kDrawingSubclass);
            return DefSubclassProc(control, message, wParam, lParam);
        default: {
            // A static draws its new text or picture at once, over the plot: the plot is drawn again.
            const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
            if (message == WM_SETTEXT || message == WM_ENABLE || message == STM_SETIMAGE || message == STM_SETICON ||
                message == WM_SETFONT) {
                InvalidateRect(control, nullptr, FALSE);
            }
            return result;
        }
    }
}

void Show(HWND control, Drawing drawing) {
    Drawings()[control] = std::move(drawing);
    SetWindowSubclass(control, DrawingProc, kDrawingSubclass, 0);
    InvalidateRect(control, nullptr, FALSE);
}

PlotSeries SeriesOf(const double* x, const double* y, std::int32_t count) {
    return {std::vector<double>(x, x + count), std::vector<double>(y, y + count)};
}

}  // namespace

namespace gux::runtime {

const PlotData* ShownPlot(HWND control) {
    const auto found = Drawings().find(control);
    if (found == Drawings().end()) return nullptr;
    const auto* plot = std::get_if<PlotData>(&found->second);
    return plot != nullptr && !plot->Series.empty() ? plot : nullptr;
}

HWND StaticHandle(std::int32_t window, std::int32_t number) {
    if (!Preview::Instance().Running()) return nullptr;
    return Preview::Instance().ControlHandle(window, ControlKind::Static, number);
}

std::optional<RgbPicture> PlotPicture(HWND control, const PlotData& data) {
    RECT client{};
    GetClientRect(control, &client);
    RgbPicture picture{std::max<int>(1, client.right), std::max<int>(1, client.bottom), {}};
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), picture.Width, -picture.Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HDC memory = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr) {
        {
            gux::win::SelectionScope canvas(memory, bitmap);
            DrawWithFont(control, memory, client, data);
            GdiFlush();
        }
        // The words of a top-down DIB of 32 bits are 0x00RRGGBB already.
        const auto* words = static_cast<const std::uint32_t*>(bits);
        picture.Pixels.assign(words, words + static_cast<std::size_t>(picture.Width) * picture.Height);
        for (std::uint32_t& pixel : picture.Pixels) pixel &= 0xFFFFFF;
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    if (bitmap == nullptr) return std::nullopt;
    return picture;
}

}  // namespace gux::runtime

extern "C" {

// A plot of one curve in the static, replacing what it showed. Nothing happens for no points or no static.
void gux_rt_plot_xy(std::int32_t window, std::int32_t number, const double* x, const double* y, std::int32_t count,
                    const char* title, std::int32_t length) {
    const HWND control = gux::runtime::StaticHandle(window, number);
    if (control == nullptr || count <= 0) return;
    PlotData plot;
    plot.Title = gux::runtime::FromFortran(title, length);
    // The y scale chosen for the static stays with it across new plots.
    if (const auto found = Drawings().find(control); found != Drawings().end()) {
        if (const auto* previous = std::get_if<PlotData>(&found->second)) plot.LogY = previous->LogY;
    }
    plot.Series.push_back(SeriesOf(x, y, count));
    Show(control, std::move(plot));
}

// One more curve on the static's plot (its first when it has none), the axes widened to hold it.
void gux_rt_add_xy(std::int32_t window, std::int32_t number, const double* x, const double* y, std::int32_t count) {
    const HWND control = gux::runtime::StaticHandle(window, number);
    if (control == nullptr || count <= 0) return;
    PlotData plot;
    if (const auto found = Drawings().find(control); found != Drawings().end()) {
        if (const auto* previous = std::get_if<PlotData>(&found->second)) plot = *previous;
    }
    plot.Series.push_back(SeriesOf(x, y, count));
    Show(control, std::move(plot));
}

// The static shows what it showed before its first plot or progress bar.
void gux_rt_clear_plot(std::int32_t window, std::int32_t number) {
    const HWND control = gux::runtime::StaticHandle(window, number);
    if (control == nullptr) return;
    if (Drawings().erase(control) == 0) return;
    RemoveWindowSubclass(control, DrawingProc, kDrawingSubclass);
    InvalidateRect(control, nullptr, TRUE);
}

// A logarithmic (on non-zero) or linear y axis for the static's plot, now and for the plots that follow.
void gux_rt_plot_log_y(std::int32_t window, std::int32_t number, std::int32_t on) {
    const HWND control = gux::runtime::StaticHandle(window, number);
    if (control == nullptr) return;
    PlotData plot;
    if (const auto found = Drawings().find(control); found != Drawings().end()) {
        if (const auto* previous = std::get_if<PlotData>(&found->second)) plot = *previous;
    }
    plot.LogY = on != 0;
    Show(control, std::move(plot));
}

// A progress bar of `fraction` (clamped to 0..1) with its percentage, drawn at once: long work that calls
// this seldom gives the window no other chance to paint.
void gux_rt_static_progress(std::int32_t window, std::int32_t number, double fraction) {
    const HWND control = gux::runtime::StaticHandle(window, number);
    if (control == nullptr) return;
    Show(control, Progress{fraction});
    UpdateWindow(control);
}

}  // extern "C"
