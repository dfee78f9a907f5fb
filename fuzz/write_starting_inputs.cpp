// Writes the starting inputs of every fuzz target into FOLDER/<target>/: small inputs made with the tests' own
// makers.
// Usage: write_starting_inputs FOLDER

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "bitmap_files.h"
#include "cli/project_json.h"
#include "model/default_project.h"
#include "model/new_controls.h"
#include "model/project_file.h"
#include "session/journal_records.h"

namespace {

void Put(const std::filesystem::path& folder, const std::string& name, std::string_view bytes) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace std::string_view_literals;
    if (argc != 2) {
        std::fputs("Usage: write_starting_inputs FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    gux::Project project;
    gux::FillDefaultProject(project);
    Put(root / "project_file_fuzzer", "default.gux", gux::SerializeProject(project));

    // The default project's JSON text, and a project with a record of every kind, a text carrying bytes after its
    // NUL, a switch of another value and a solid colour, as a file and as JSON; tools/fuzz adds the project-file
    // fuzzer's corpus to the JSON fuzzer's.
    const std::filesystem::path json = root / "project_json_fuzzer";
    Put(json, "default.json", gux::ExportedProject(project));
    gux::WindowRecord& window = project.Window(1);
    window.Button(1).Text.Assign("Start\0old\x01"sv);
    window.ClassStyleFlags[0] = -3;
    (void)window.Images.Add(gux::Positioned(gux::BackgroundImageRecord{}, 1, 1));
    (void)window.EditBoxes.Add(gux::NewEditBox(1, 1));
    (void)window.ListBoxes.Add(gux::NewListBox(1, 1));
    window.BrushKind = 1;
    window.BrushValue = 0x123456;
    Put(root / "project_file_fuzzer", "varied.gux", gux::SerializeProject(project));
    Put(json, "varied.json", gux::ExportedProject(project));

    const std::filesystem::path pictures = root / "picture_header_fuzzer";
    Put(pictures, "24-bit.bmp", BitmapFile(4, 3, 24));
    Put(pictures, "8-bit-top-down.bmp", BitmapFile(5, -2, 8));
    Put(pictures, "icon.ico", IconFile(32, 32, 8));

    // The source chosen by the first byte, then lines the user adds, each led by two bytes of its place.
    const std::filesystem::path merge = root / "user_code_merge_fuzzer";
    Put(merge, "button-lines", "\x00\x00\x30\t\t\t\tcall Compute(x)\n\x00\x90   y = 2 ! mine"sv);
    Put(merge, "window-removed", "\x0a\x00\x45\t\t\t\tcall Plot(1)"sv);

    // A journal: a picture before a change, a step that names one window of the step before and writes another,
    // the save that ends it.
    namespace journal = gux::journal;
    Put(root / "journal_fuzzer", "steps",
        journal::EncodeHead(1234, 0xCAFE) + journal::EncodeFileBefore("Button_001_001.bmp", BitmapFile(4, 3, 24)) +
            journal::EncodeFileBefore("Static_001_001.ico", std::nullopt) +
            journal::EncodeStepDone("head", {{0u, {}}, {std::nullopt, "window"}}) + journal::EncodeSaving(1234, 7));

    // The wizard's commands, a byte each (the command is the byte modulo 11): every kind once, then a save among
    // changes, an undo and a redo, a killed wizard recovered, and a discard.
    const std::filesystem::path commands = root / "session_fuzzer";
    Put(commands, "every-command", "\x00\x01\x00\x02\x03\x04\x05\x06\x07\x08\x09\x0a"sv);
    Put(commands, "save-undo-kill", "\x01\x04\x06\x03\x07\x07\x08\x0a\x05\x09"sv);

    const std::filesystem::path arguments = root / "guxgen_arguments_fuzzer";
    Put(arguments, "generate", "generate\0P\0T\0--home\0H\0--discard-user-code"sv);
    Put(arguments, "build", "build\0T\0--arch\0x86"sv);
    Put(arguments, "export", "export\0P\0P.json"sv);
    Put(arguments, "modules", "module Solver\n contains\nend module\x01program Main\n use Solver\nend program");
    return 0;
}
