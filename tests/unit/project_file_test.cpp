// Writing and reading project files: round trips of rich projects, and every kind of refusal.

#include "model/project_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "bytes.h"
#include "file_bytes.h"
#include "model/default_project.h"
#include "model/file_comparison.h"
#include "model/project_file_by_windows.h"
#include "model/unicode_text.h"
#include "temp_folder.h"

namespace gux {
namespace {

// Fills every field of a record family with distinct values so that a misplaced field shows.
struct Filler {
    std::int32_t next = 1000;
    std::int32_t Int() { return next++; }
};

void FillText(auto& text, char tag, std::size_t visible) {
    std::string value(visible, tag);
    text.AssignCaption(value);  // full width when visible == width, else a NUL and blanks follow
}

std::unique_ptr<Project> RichProject() {
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    Filler f;
    ProgramParameters& parameters = project->Parameters;
    FillText(parameters.ApplicationName, 'N', 100);
    FillText(parameters.Description, 'D', 260);
    parameters.Created.Assign("24 March 2026");
    parameters.ApplicationType = 1;
    EXPECT_TRUE(project->Windows.Resize(3));
    parameters.Wallpaper.FirstWindowHandle = -7;
    parameters.Wallpaper.TimerId = f.Int();
    parameters.Wallpaper.BackBitmap = f.Int();
    parameters.Wallpaper.Image.SourceDc = f.Int();
    for (int w = 1; w <= 3; ++w) {
        WindowRecord& window = project->Window(w);
        FillText(window.WindowTitle, static_cast<char>('a' + w), 119);
        window.Hwnd = f.Int();
        window.TooltipHwnd = f.Int();
        window.WindowType = w - 1;
        EXPECT_TRUE(window.Images.Resize(w == 1 ? 10 : w));
        for (int i = 1; i <= window.ImageCount(); ++i) {
            BackgroundImageRecord& image = window.Image(i);
            image.PlacementMode = f.Int();
            image.OffsetY = f.Int();
            image.Image.BitmapHandle = f.Int();
            image.Image.ImageRect = {f.Int(), f.Int(), f.Int(), f.Int()};
            image.Image.FrameColor = f.Int();
            FillText(image.Image.ImageFile, 'i', 260);
        }
        window.ClassStyleFlags[10] = 1;
        window.DialogStyleFlags[13] = 1;
        FillText(window.DialogFontName, 'F', 64);
        EXPECT_TRUE(window.Buttons.Resize(w == 2 ? 0 : 4));
        for (int b = 1; b <= window.ButtonCount(); ++b) {
            ButtonRecord& button = window.Button(b);
            FillText(button.Text, 'B', 12);
            button.Hwnd = f.Int();
            button.ParentHwnd = f.Int();
            button.WindowToOpen = f.Int();
            button.UnusedAfterWindowToOpen = {f.Int(), f.Int(), f.Int()};
            button.ImageSlots[2].Image.ImageNumber = f.Int();
            FillText(button.PushedImageFile(), 'p', 259);
            button.ButtonStyleFlags[24] = 1;
            button.Font.Italic = 1;
            button.Font.PitchAndFamily = 0xFF;
            button.FontHandle = f.Int();
            button.Action = 2;
        }
        EXPECT_TRUE(window.Statics.Resize(2));
        for (int s = 1; s <= 2; ++s) {
            StaticRecord& control = window.Static(s);
            control.ImageHandle = f.Int();
            control.UnusedThree = {f.Int(), f.Int(), f.Int()};
            control.StaticStyleFlags[27] = 1;
        }
        EXPECT_TRUE(window.EditBoxes.Resize(3));
        for (int e = 1; e <= 3; ++e) {
            EditBoxRecord& box = window.EditBox(e);
            FillText(box.Text, 'E', 260);
            box.ReadOnlyColours = {f.Int(), f.Int(), f.Int(), f.Int(), f.Int(), f.Int()};
            box.EditStyleFlags[0] = 1;
            box.ControlId = f.Int();
        }
        EXPECT_TRUE(window.ListBoxes.Resize(1));
        ListBoxRecord& list = window.ListBox(1);
        FillText(list.DirPath, 'L', 5);
        list.DirAttrFlags[8] = 1;
        list.ColumnWidth = f.Int();
        list.UnusedAfterPosition = f.Int();
    }
    return project;
}

// Serializes the rich project, checks its exact size, parses it back and requires the second
// serialization to match the first byte for byte, then compares whole records taken from different
// windows and from the ends of their lists.
TEST(ProjectFile, RichProjectRoundTripsByteForByte) {
    const auto original = RichProject();
    const std::string bytes = SerializeProject(*original);
    // The size follows from the counts in RichProject: a 2636-byte part before window 1, 1376
    // fixed bytes per window, then 352 per background image, 2412 per button, 1368 per static, 940
    // per edit box and 972 per list box. With 3 windows, 15 images, 8 buttons, 6 statics, 9 edit
    // boxes and 3 list boxes, this gives 2636 + 4128 + 5280 + 19296 + 8208 + 8460 + 2916 = 50924
    // bytes.
    const std::size_t expectedSize =
        2636 + 3 * 1376 + (10 + 2 + 3) * 352 + (4 + 0 + 4) * 2412 + 6 * 1368 + 9 * 940 + 3 * 972;
    ASSERT_EQ(bytes.size(), expectedSize);

    std::unique_ptr<Project> read;
    const FileStatus status = ParseProject(bytes, read);
    ASSERT_TRUE(status.Ok()) << status.Reason;
    // Serializing the parsed project again catches any field that was dropped or read into the
    // wrong place, including fields that the record comparisons below do not reach.
    EXPECT_EQ(SerializeProject(*read), bytes);
    EXPECT_EQ(read->Parameters, original->Parameters);
    EXPECT_EQ(read->Window(1).Button(4), original->Window(1).Button(4));
    EXPECT_EQ(read->Window(3).EditBox(3), original->Window(3).EditBox(3));
    EXPECT_EQ(read->Window(2).Image(2), original->Window(2).Image(2));
    // A NUL after the visible text and the blanks behind it survive.
    EXPECT_EQ(read->Window(1).Button(1).Text.Raw(), Padded(std::string(12, 'B') + '\0', 260));
}

// Exercises the disk path: the file name is derived from the application name, then the test
// writes, compares bytes, reads, runs both checks, and truncates the file on disk at shrinking
// sizes.
TEST(ProjectFile, WriteThenReadThroughTheFileSystem) {
    TempFolder folder;
    const auto original = RichProject();
    const std::filesystem::path file = ProjectFilePath(folder.Path(), original->Parameters.ApplicationName.Raw());
    // The expected name is the 100 'N' characters set in RichProject followed by ".gux".
    EXPECT_EQ(file.filename().string(), std::string(100, 'N') + ".gux");
    ASSERT_TRUE(WriteProjectFile(*original, file).Ok());
    EXPECT_EQ(FileBytes(file), SerializeProject(*original));
    std::unique_ptr<Project> read;
    ASSERT_TRUE(ReadProjectFile(file, read).Ok());
    EXPECT_TRUE(CheckProjectFile(file).Ok());
    int windows = 0;
    // This overload reports the window count declared in the file. The count must exceed one here,
    // so a constant answer of 1 could not pass.
    EXPECT_TRUE(CheckProjectFile(file, windows).Ok());
    ASSERT_GT(original->WindowCount(), 1);
    EXPECT_EQ(windows, original->WindowCount()) << "told by the check, which holds no window";
    EXPECT_EQ(SerializeProject(*read), SerializeProject(*original));
    // Only the project file is left behind: no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

    // A file cut short is refused when read from disk too, wherever the cut falls.
    const auto size = std::filesystem::file_size(file);
    // The cuts are one byte short, the last list box record of window 3 removed, half the file,
    // and the 2636-byte head with no window after it. resize_file pads with zeros when the new
    // size is larger, so the cuts must go from longest to shortest.
    for (const std::uintmax_t cut :
         {size - 1, size - 972, size / 2, std::uintmax_t{2636}}) {  // each shorter than the last
        SCOPED_TRACE(cut);
        std::filesystem::resize_file(file, cut);
        const FileStatus status = ReadProjectFile(file, read);
        EXPECT_EQ(status.Kind, FileErrorKind::Damaged);
        EXPECT_NE(status.Reason.find("ends early"), std::string::npos) << status.Reason;
        // CheckProjectFile, reading the same damaged file, must give exactly the same reason as
        // the full read.
        EXPECT_EQ(CheckProjectFile(file).Reason, status.Reason);
    }
}

// A file that cannot be opened is never called damaged: the reason says why it cannot be, and the project stays.
TEST(ProjectFile, FileThatCannotBeOpenedIsNamedWithTheReason) {
    // A missing path must be NotFound and a folder with a project name must be CannotOpen. In both
    // cases the reason quotes the path as UTF-8 text.
    TempFolder folder;
    const std::filesystem::path missing = folder.Path() / "Nothing here.gux";
    const std::filesystem::path aFolder = folder.Path() / "A folder.gux";
    std::filesystem::create_directory(aFolder);
    struct Case {
        std::filesystem::path File;
        FileErrorKind Kind;
        std::string Reason;
    };
    const Case cases[] = {
        {missing, FileErrorKind::NotFound,
         "Cannot open the file \"" + Utf8FromPath(missing) + "\": it does not exist."},
        {aFolder, FileErrorKind::CannotOpen, "Cannot open the file \"" + Utf8FromPath(aFolder) + "\": it is a folder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reason);
        auto project = std::make_unique<Project>();
        FillDefaultProject(*project);
        Project* before = project.get();
        const FileStatus status = ReadProjectFile(c.File, project);
        EXPECT_EQ(status.Kind, c.Kind);
        EXPECT_EQ(status.Reason, c.Reason);
        // The pointer comparison shows that a failed read leaves the caller's project in place
        // instead of resetting or replacing it.
        EXPECT_EQ(project.get(), before);
        EXPECT_EQ(CheckProjectFile(c.File).Reason, status.Reason);
    }
}

// Removes every permission after a good write. Where the file stays readable, the refusal cannot
// be produced, so the test is skipped.
TEST(ProjectFile, FileTheUserMayNotReadSaysSo) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "Locked.gux";
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    ASSERT_TRUE(WriteProjectFile(*project, file).Ok());
    std::filesystem::permissions(file, std::filesystem::perms::none);
    if (std::ifstream(file)) GTEST_SKIP() << "this user may read any file (an administrator, or Windows' read-only)";
    const FileStatus status = ReadProjectFile(file, project);
    EXPECT_EQ(status.Kind, FileErrorKind::NoPermission);
    EXPECT_EQ(status.Reason, "Cannot open the file \"" + Utf8FromPath(file) + "\": you have no permission to read it.");
}

TEST(ProjectFile, FailedWriteKeepsTheLastGoodFile) {
    TempFolder folder;
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    const std::filesystem::path file = folder.Path() / "Default project.gux";
    ASSERT_TRUE(WriteProjectFile(*project, file).Ok());
    const std::string good = FileBytes(file);
    // The temporary name is taken by a folder, so the new file cannot be created.
    std::filesystem::create_directory(folder.Path() / "Default project.gux.tmp~");
    project->Parameters.Description.Assign("changed");
    const FileStatus status = WriteProjectFile(*project, file);
    EXPECT_FALSE(status.Ok());
    EXPECT_FALSE(status.Reason.empty());
    EXPECT_EQ(FileBytes(file), good);
}

// A project that comes a window at a time is written with the same bytes as when held whole; given up before its
// head is written, it leaves nothing behind, and a file it would have replaced stays as it was.
TEST(ProjectFile, WrittenWindowByWindowHoldsTheSameBytes) {
    TempFolder folder;
    const auto project = RichProject();
    const std::filesystem::path file = folder.Path() / "Rich.gux";
    {
        ProjectFileByWindows written(file);
        // Windows are handed over one at a time first. Commit gets the parameters and the window
        // count last, and the result must equal SerializeProject of the whole project.
        for (int w = 1; w <= project->WindowCount(); ++w) written.Window(w, project->Window(w));
        const FileStatus status = written.Commit(project->Parameters, project->WindowCount());
        ASSERT_TRUE(status.Ok()) << status.Reason;
    }
    const std::string bytes = FileBytes(file);
    EXPECT_EQ(bytes.size(),
              2636 + 3 * 1376 + (10 + 2 + 3) * 352 + (4 + 0 + 4) * 2412 + 6 * 1368 + 9 * 940 + 3 * 972);
    // EXPECT_TRUE of == reports only false on failure, while EXPECT_EQ would print both strings of
    // 50924 bytes.
    EXPECT_TRUE(bytes == SerializeProject(*project));

    // Three writers are open at once. givenUp aims at a new file and replacing aims at Rich.gux,
    // and neither ever commits. blocked commits, but its temporary name is taken by a folder.
    const std::filesystem::path fresh = folder.Path() / "Fresh.gux";
    std::filesystem::create_directory(folder.Path() / "Taken.gux.tmp~");
    {
        ProjectFileByWindows givenUp(fresh);
        ProjectFileByWindows replacing(file);
        givenUp.Window(1, project->Window(1));
        replacing.Window(1, project->Window(1));
        ProjectFileByWindows blocked(folder.Path() / "Taken.gux");
        blocked.Window(1, project->Window(1));
        const FileStatus status = blocked.Commit(project->Parameters, 1);
        EXPECT_EQ(status.Kind, FileErrorKind::CannotOpen);
        EXPECT_NE(status.Reason.find("Taken.gux.tmp~"), std::string::npos) << status.Reason;
    }
    // Once the scope closes, no writer has left a target or temporary file behind, and Rich.gux
    // still holds its committed bytes.
    EXPECT_FALSE(std::filesystem::exists(fresh));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Fresh.gux.tmp~"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Rich.gux.tmp~"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Taken.gux"));
    EXPECT_TRUE(FileBytes(file) == bytes);
}

// Regeneration skips reading the embedded design when the file already holds the new one.
TEST(ProjectFile, HoldsOnlyExactlyTheProjectsBytes) {
    TempFolder folder;
    const auto project = RichProject();
    const std::string bytes = SerializeProject(*project);
    std::string changedLast = bytes;
    // XOR with 1 flips the lowest bit of the last byte, so the size stays the same and only the
    // content differs.
    changedLast.back() ^= 1;
    const struct {
        const char* what;
        std::string contents;
        bool holds;
    } cases[] = {
        {"the same bytes", bytes, true},
        {"the last byte changed", changedLast, false},
        {"one byte short", bytes.substr(0, bytes.size() - 1), false},
        {"one byte more", bytes + "x", false},
        {"empty", "", false},
    };
    const std::filesystem::path file = folder.Path() / "GUX_GUI.gux";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutFileBytes(file, c.contents);
        EXPECT_EQ(ProjectFileHolds(file, *project), c.holds);
    }
    // A file that does not exist holds nothing, and the answer is false rather than an error.
    EXPECT_FALSE(ProjectFileHolds(folder.Path() / "missing.gux", *project));
}

// A generation leaves a copied file alone when the target already holds the source's bytes.
TEST(FileComparison, TwoFilesHoldTheSameBytesOnlyWhenEveryByteAgrees) {
    TempFolder folder;
    // Every case is compared in both argument orders, so the answer must not depend on which file
    // comes first.
    const std::string bytes(40000, 'p');  // longer than one piece of the comparison
    std::string changedLast = bytes;
    changedLast.back() = 'q';
    const struct {
        const char* what;
        std::string first;
        std::string second;
        bool same;
    } cases[] = {
        {"the same bytes", bytes, bytes, true},
        {"both empty", "", "", true},
        {"the last byte changed", bytes, changedLast, false},
        {"one byte short", bytes, bytes.substr(1), false},
        {"one empty", "", "p", false},
    };
    const std::filesystem::path first = folder.Path() / "first.bmp";
    const std::filesystem::path second = folder.Path() / "second.bmp";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutFileBytes(first, c.first);
        PutFileBytes(second, c.second);
        EXPECT_EQ(FilesHoldSameBytes(first, second), c.same);
        EXPECT_EQ(FilesHoldSameBytes(second, first), c.same);
    }
    EXPECT_FALSE(FilesHoldSameBytes(first, folder.Path() / "missing.bmp"));
    EXPECT_FALSE(FilesHoldSameBytes(folder.Path() / "missing.bmp", first));
}

// Google Test builds a new fixture for each test, so bytes_ is a fresh serialization of
// RichProject that a test may copy and change freely.
class RefusedFile : public ::testing::Test {
protected:
    // Parses into an existing project whose description is marked. It requires the given kind, a
    // reason containing reasonPart, the same owned object and the unmarked description still
    // intact, so a refusal never touches the caller's project.
    void ExpectRefused(const std::string& bytes, FileErrorKind kind, const std::string& reasonPart) {
        auto project = std::make_unique<Project>();
        FillDefaultProject(*project);
        project->Parameters.Description.Assign("the caller's project");
        Project* before = project.get();
        const FileStatus status = ParseProject(bytes, project);
        EXPECT_EQ(status.Kind, kind) << status.Reason;
        EXPECT_NE(status.Reason.find(reasonPart), std::string::npos) << status.Reason;
        EXPECT_EQ(project.get(), before);
        EXPECT_EQ(project->Parameters.Description.Visible(), "the caller's project");
        // The check that holds no records refuses it for the same reason.
        const FileStatus checked = CheckProject(bytes);
        EXPECT_EQ(checked.Kind, status.Kind);
        EXPECT_EQ(checked.Reason, status.Reason);
    }
    std::string bytes_ = SerializeProject(*RichProject());
};

TEST_F(RefusedFile, OneChangedDesignerCharacter) {
    std::string bytes = bytes_;
    // Overwrites the single byte at offset 316, which the test expects to lie inside the Designer
    // field.
    bytes[308 + 8] = 't';  // "Gregori t.Halvorsenkov"
    ExpectRefused(bytes, FileErrorKind::SignatureMismatch, "Designer field");
}

TEST_F(RefusedFile, OneChangedSignatureIntegerInEachCopy) {
    // Each case adds to one 32-bit integer in one of the three signature copies, and the reason
    // must name that copy. Adding 256 keeps the low byte unchanged, so the check must compare the
    // whole integer; 1 << 20 changes only the third byte.
    const struct {
        std::size_t offset;
        std::int32_t change;
        const char* copy;
    } cases[] = {
        {8 + 4 * 3, 1, "first copy"},       // block 1
        {768 + 4 * 24, -1, "first copy"},   // block 4
        {908, 1, "second copy"},            // block 5
        {1220 + 4 * 10, 1, "second copy"},  // block 8
        {1952 + 4 * 7, 1, "third copy"},    // block 9
        {2276 + 4 * 24, 1, "third copy"},   // block 12
        {408 + 4 * 5, 256, "first copy"},   // the low byte still decodes to the right character
        {2056, 1 << 20, "third copy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        std::string bytes = bytes_;
        // IntAt and PutIntAt read and write the 4-byte integer in place, so the file keeps its
        // size and only the signature differs.
        PutIntAt(bytes, c.offset, IntAt(bytes, c.offset) + c.change);
        ExpectRefused(bytes, FileErrorKind::SignatureMismatch, c.copy);
    }
}

TEST_F(RefusedFile, TruncatedAnywhere) {
    // The cuts are an empty file, points within the head, the exact 2636-byte head, one byte short
    // of window 1's 176 bytes before its images, the point right after its ten images, and points
    // near the end. Each must be refused as ending early.
    const std::size_t offsets[] = {0,
                                   7,
                                   8,
                                   107,
                                   1217,
                                   2635,
                                   2636,
                                   2636 + 175,
                                   2636 + 176 + 352 * 10,
                                   bytes_.size() / 2,
                                   bytes_.size() - 972,
                                   bytes_.size() - 1};
    for (const std::size_t offset : offsets) {
        SCOPED_TRACE(offset);
        ExpectRefused(bytes_.substr(0, offset), FileErrorKind::Damaged, "ends early");
    }
}

TEST_F(RefusedFile, TruncationNamesTheRecordItEndsIn) {
    const std::size_t window1 = 2636;
    // Window 1's button count sits after its 176 leading bytes, ten 352-byte images and 1184
    // further bytes. window2 then adds four 4-byte counts and window 1's 4 buttons, 2 statics, 3
    // edit boxes and 1 list box.
    const std::size_t buttons1 = window1 + 176 + 10 * 352 + 1184;
    const std::size_t window2 = buttons1 + 4 + 4 * 2412 + 4 + 2 * 1368 + 4 + 3 * 940 + 4 + 972;
    // Reasons locate the cut as a byte number in the head or wallpaper, and as a window and record
    // number once windows begin. For example, 2636 + 176 + 3 * 352 + 10 = 3878 is 10 bytes into
    // image 4.
    const struct {
        std::size_t size;
        const char* where;
    } cases[] = {
        {100, "at byte 100, while reading the file head"},
        {1400, "at byte 1400, while reading the wallpaper"},
        {window1 + 176 + 3 * 352 + 10, "while reading window 1, background image 4"},
        {buttons1 + 4 + 2412 + 100, "while reading window 1, button 2"},
        {window2 + 10, "while reading window 2."},
    };
    // The reason for window2 + 10 must end right after "window 2.", so no record inside window 2
    // is named for a cut in its leading bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        ExpectRefused(bytes_.substr(0, c.size), FileErrorKind::Damaged, c.where);
    }
}

TEST_F(RefusedFile, TrailingBytes) {
    // A single extra byte uses the singular wording. 2412 zero bytes, the size of a whole button
    // record, are still refused, and the reason gives the exact count.
    ExpectRefused(bytes_ + "x", FileErrorKind::Damaged, "1 unexpected byte follows the last record");
    ExpectRefused(bytes_ + std::string(2412, '\0'), FileErrorKind::Damaged, "2412 unexpected bytes follow");
}

TEST_F(RefusedFile, CountsOutsideTheCapacities) {
    // Each following count lies right after the previous count and its records. These offsets
    // repeat the layout worked out in TruncationNamesTheRecordItEndsIn.
    const std::size_t window1 = 2636;
    const std::size_t placement1 = window1 + 176 + 10 * 352;
    const std::size_t buttons1 = placement1 + 1184;
    const std::size_t statics1 = buttons1 + 4 + 4 * 2412;
    const std::size_t edits1 = statics1 + 4 + 2 * 1368;
    const std::size_t lists1 = edits1 + 4 + 3 * 940;
    const std::size_t window2 = lists1 + 4 + 972;
    const struct {
        std::size_t offset;
        std::int32_t value;
        const char* reason;
    } cases[] = {
        {1216, 0, "the project declares 0 windows"},
        {1216, 101, "the project declares 101 windows"},
        {1216, -1, "the project declares -1 windows"},
        {window1 + 172, 11, "window 1 declares 11 background images"},
        {window1 + 172, -3, "window 1 declares -3 background images"},
        {buttons1, 140, "window 1 declares 140 buttons"},
        {statics1, 101, "window 1 declares 101 static controls"},
        {edits1, -1, "window 1 declares -1 edit boxes"},
        {lists1, 0x7FFFFFFF, "window 1 declares 2147483647 listboxes"},
        {window2 + 172, 200, "window 2 declares 200 background images"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        std::string bytes = bytes_;
        // Only one count changes per case, so every other record still matches its declared
        // layout.
        PutIntAt(bytes, c.offset, c.value);
        ExpectRefused(bytes, FileErrorKind::Damaged, c.reason);
    }
}

// A name joined to the project folder that could reach outside it refuses the whole file, naming record and field.
TEST_F(RefusedFile, NamesThatAreNotPlainFileNames) {
    // Each case puts one name into one file-name field of a fresh rich project. Parsing its
    // serialization must refuse the whole file with a reason naming the record, the field and the
    // rule broken: separators, a drive, "..", reserved characters, device names with or without an
    // extension, a trailing dot, or a control character.
    const struct {
        const char* name;
        // Captureless lambdas convert to this plain function pointer, so the cases can sit in one
        // array.
        void (*set)(Project&, const char*);
        const char* reason;
    } cases[] = {
        {"../../../outside/escaped_pwn",
         [](Project& p, const char* n) { p.Parameters.Wallpaper.Image.ImageFile.Assign(n); },
         "The project file is damaged: the wallpaper: ImageFile \"../../../outside/escaped_pwn\" is not a plain file "
         "name."},
        {"C:\\Users\\me\\Documents\\thesis",
         [](Project& p, const char* n) { p.Parameters.Wallpaper.IconFile.Assign(n); },
         "the wallpaper: IconFile \"C:\\Users\\me\\Documents\\thesis\" is not a plain file name."},
        {"CON", [](Project& p, const char* n) { p.Parameters.Wallpaper.SmallIconFile.Assign(n); },
         "the wallpaper: SmallIconFile \"CON\" names a device."},
        {"..", [](Project& p, const char* n) { p.Window(2).IconFile.Assign(n); },
         "window 2: IconFile \"..\" is not a plain file name."},
        // The reason is UTF-8 text: the Windows-1252 letter 0xE9 is shown as the letter it stands for.
        {"\xE9t\xE9|b", [](Project& p, const char* n) { p.Window(2).SmallIconFile.Assign(n); },
         "window 2: SmallIconFile \"\xC3\xA9t\xC3\xA9|b\" is not a plain file name."},
        {"arrow.", [](Project& p, const char* n) { p.Window(3).CursorFile.Assign(n); },
         "window 3: CursorFile \"arrow.\" ends in a dot or a blank."},
        {"..\\x", [](Project& p, const char* n) { p.Window(1).Image(3).Image.ImageFile.Assign(n); },
         "window 1, background image 3: ImageFile \"..\\x\" is not a plain file name."},
        {"/etc/passwd", [](Project& p, const char* n) { p.Window(3).Button(2).ImageFile().Assign(n); },
         "window 3, button 2: ImageFile \"/etc/passwd\" is not a plain file name."},
        {"LPT1.bmp", [](Project& p, const char* n) { p.Window(3).Button(2).HotImageFile().Assign(n); },
         "window 3, button 2: HotImageFile \"LPT1.bmp\" names a device."},
        {"a\tb", [](Project& p, const char* n) { p.Window(1).Button(4).PushedImageFile().Assign(n); },
         "window 1, button 4: PushedImageFile \"a\tb\" holds a control character."},
        {"what?", [](Project& p, const char* n) { p.Window(1).Button(1).DisabledImageFile().Assign(n); },
         "window 1, button 1: DisabledImageFile \"what?\" is not a plain file name."},
        {"sub/picture", [](Project& p, const char* n) { p.Window(2).Static(2).ImageFile().Assign(n); },
         "window 2, static control 2: ImageFile \"sub/picture\" is not a plain file name."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const std::unique_ptr<Project> project = RichProject();
        c.set(*project, c.name);
        // Serialization accepts these names, so the refusal comes from reading alone.
        ExpectRefused(SerializeProject(*project), FileErrorKind::Damaged, c.reason);
    }
}

// Despite the fixture, this test expects acceptance: an empty file name and Windows-1252 high
// bytes with dots and blanks inside the name are all read.
TEST_F(RefusedFile, EmptyNamesAndWindows1252LettersAreRead) {
    const std::unique_ptr<Project> project = RichProject();
    project->Window(1).IconFile.Assign("");
    // The literal is split because a hex escape consumes every following hex digit, and "\xDFe"
    // would become one escape. Splitting ends \xDF before the 'e'.
    project->Window(3).Button(1).ImageFile().Assign(
        "Gr\xFC\xDF"
        "e \x80 Bild v1.2");
    std::unique_ptr<Project> read;
    const FileStatus status = ParseProject(SerializeProject(*project), read);
    ASSERT_TRUE(status.Ok()) << status.Reason;
    // Visible returns the same Windows-1252 bytes that were assigned, unlike the reasons, which
    // are UTF-8.
    EXPECT_EQ(read->Window(3).Button(1).ImageFile().Visible(),
              "Gr\xFC\xDF"
              "e \x80 Bild v1.2");
}

}  // namespace
}  // namespace gux
