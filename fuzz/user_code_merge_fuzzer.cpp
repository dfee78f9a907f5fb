#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/handler_sources.h"
#include "generator/user_code_merge.h"
#include "model/default_project.h"
#include "model/new_controls.h"

// A user edits a generated handler source: the input chooses the source, a change of the design and the lines the
// user adds, each at a place of the generated text. The sources are generated again for the changed design with the
// user's lines merged in. Every added line must then be in the new source exactly once or among the removed code,
// and generating once more for the same design must change nothing.

namespace {

using Lines = std::vector<std::string_view>;

constexpr int kWindows = 3;
constexpr int kControlsPerKind = 3;

gux::Project ThreeFullWindows() {
    gux::Project project;
    gux::FillDefaultProject(project);
    (void)project.Windows.Resize(1);
    for (int window = 1; window <= kWindows; ++window) {
        if (window > 1) (void)project.Windows.Add(gux::NewWindow(window));
        gux::WindowRecord& record = project.Window(window);
        (void)record.Buttons.Resize(0);
        (void)record.Statics.Resize(0);
        for (int number = 1; number <= kControlsPerKind; ++number) {
            (void)record.Buttons.Add(gux::NewButton(window, number));
            (void)record.Statics.Add(gux::NewStatic(window, number));
            (void)record.EditBoxes.Add(gux::NewEditBox(window, number));
            (void)record.ListBoxes.Add(gux::NewListBox(window, number));
        }
    }
    return project;
}

// The design generated anew: the same, a window removed, controls removed, or controls added.
gux::Project ChangedDesign(const gux::Project& design, int change) {
    gux::Project changed = design;
    switch (change) {
        case 1:
            changed.Windows.Remove(2);
            break;
        case 2: {
            gux::WindowRecord& window = changed.Window(1);
            window.Buttons.Remove(2);
            window.Statics.Remove(2);
            window.EditBoxes.Remove(2);
            window.ListBoxes.Remove(2);
            break;
        }
        case 3: {
            gux::WindowRecord& window = changed.Window(kWindows);
            (void)window.Buttons.Add(gux::NewButton(kWindows, kControlsPerKind + 1));
            (void)window.Statics.Add(gux::NewStatic(kWindows, kControlsPerKind + 1));
            (void)window.EditBoxes.Add(gux::NewEditBox(kWindows, kControlsPerKind + 1));
            (void)window.ListBoxes.Add(gux::NewListBox(kWindows, kControlsPerKind + 1));
            break;
        }
        default:
            break;
    }
    return changed;
}

Lines SplitCrLf(std::string_view text) {
    Lines lines;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
    }
    return lines;
}

// Lines are told apart as the merge tells them: without the blanks and TABs that end them.
std::string_view Trimmed(std::string_view line) {
    const std::size_t end = line.find_last_not_of(" \t");
    return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

std::map<std::string_view, long> Counts(const Lines& lines) {
    std::map<std::string_view, long> counts;
    for (const std::string_view line : lines) ++counts[Trimmed(line)];
    return counts;
}

// The source `kind` generated for the design and for its change `change`, made once for each pair.
const std::pair<std::string, std::string>& Generations(std::size_t kind, int change) {
    static const gux::Project design = ThreeFullWindows();
    // The menu handlers are generated too: window 1 has the standard File menu.
    static const gux::ProjectMenus menus = [] {
        gux::ProjectMenus standard;
        standard.Set({1, {gux::StandardFileMenu(1)}});
        return standard;
    }();
    static std::map<std::pair<std::size_t, int>, std::pair<std::string, std::string>> made;
    const auto [entry, isNew] = made.try_emplace({kind, change});
    if (isNew) {
        const gux::HandlerSourceKind& source = gux::HandlerSourceKinds()[kind];
        entry->second = {gux::HandlerSourceText(design, menus, source),
                         gux::HandlerSourceText(ChangedDesign(design, change), menus, source)};
    }
    return entry->second;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t kinds = gux::HandlerSourceKinds().size();
    const auto& [generated, regenerated] = Generations(data[0] % kinds, static_cast<int>(data[0] / kinds % 4));

    // The rest of the input: lines the user adds, each led by two bytes that choose where it goes.
    const Lines generatedLines = SplitCrLf(generated);
    std::vector<std::vector<std::string>> addedAfter(generatedLines.size() + 1);
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> addedTexts;
    while (rest.size() >= 2 && addedTexts.size() < 64) {
        const std::size_t place =
            (static_cast<unsigned char>(rest[0]) << 8 | static_cast<unsigned char>(rest[1])) % addedAfter.size();
        rest.remove_prefix(2);
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string text(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        std::erase(text, '\r');
        addedAfter[place].push_back(text);
        addedTexts.push_back(std::move(text));
    }
    std::string edited;
    for (std::size_t line = 0; line <= generatedLines.size(); ++line) {
        if (line > 0) edited.append(generatedLines[line - 1]).append("\r\n");
        for (const std::string& text : addedAfter[line]) edited.append(text).append("\r\n");
    }
    const Lines added(addedTexts.begin(), addedTexts.end());

    const std::vector<gux::UserLine> userLines = gux::FindUserLines(edited, generated);
    const gux::MergedSource merged = gux::PlaceUserLines(userLines, regenerated);

    // Whatever the new source holds beyond the regenerated text, plus the removed code, is what the user added.
    std::map<std::string_view, long> beyond = Counts(SplitCrLf(merged.Text));
    for (const auto& [line, count] : Counts(SplitCrLf(regenerated))) {
        beyond[line] -= count;
        if (beyond[line] < 0) __builtin_trap();  // a generated line went missing
    }
    for (const gux::RemovedCode& removed : merged.Removed) {
        for (const std::string& line : removed.Lines) ++beyond[Trimmed(line)];
    }
    std::erase_if(beyond, [](const auto& entry) { return entry.second == 0; });
    if (beyond != Counts(added)) __builtin_trap();

    // Generating again for the same design keeps the file as it is.
    const gux::MergedSource again = gux::PlaceUserLines(gux::FindUserLines(merged.Text, regenerated), regenerated);
    if (again.Text != merged.Text || !again.Removed.empty()) __builtin_trap();
    return 0;
}
