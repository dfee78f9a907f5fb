// Writes an earlier, larger design of the default project for the guxgen regeneration check: window 1 with an edit
// box more, and a second window like it with a directory listbox. Generating the default project over a program
// generated from it removes the edit box and window 2.
// Usage: write_grown_design DEFAULT_PROJECT_FILE OUTPUT_PROJECT_FILE

#include <cstdio>
#include <memory>

#include "model/new_controls.h"
#include "model/project_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_grown_design DEFAULT_PROJECT_FILE OUTPUT_PROJECT_FILE\n");
        return 2;
    }
    std::unique_ptr<gux::Project> project;
    if (const gux::FileStatus read = gux::ReadProjectFile(argv[1], project); !read.Ok()) {
        std::fprintf(stderr, "%s\n", read.Reason.c_str());
        return 1;
    }
    if (!project->Window(1).EditBoxes.Add(gux::NewEditBox(1, 1)) || !project->Windows.Add(project->Window(1))) {
        return 1;
    }
    gux::ListBoxRecord directory = gux::NewListBox(2, 1);
    directory.DirList = 1;
    if (!project->Window(2).ListBoxes.Add(directory)) return 1;
    if (const gux::FileStatus written = gux::WriteProjectFile(*project, argv[2]); !written.Ok()) {
        std::fprintf(stderr, "%s\n", written.Reason.c_str());
        return 1;
    }
    return 0;
}
