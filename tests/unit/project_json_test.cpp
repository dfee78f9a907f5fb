// The JSON twin of a project file: its text, its completeness and order, exact round trips, and refusals.

#include "cli/project_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "cli/colour_text.h"
#include "file_bytes.h"
#include "model/colour.h"
#include "model/default_project.h"
#include "model/new_controls.h"
#include "model/project_file.h"
#include "model/project_layout.h"
#include "model/style_tables.h"

namespace gux {
namespace {

using nlohmann::ordered_json;

// Checks the JSON form of a project. ExportedProject writes it and ImportProject reads it back
// from a string or a stream, and both are held against the binary file through SerializeProject
// and ParseProject and against layout::TransferProject, the walk over the file's fields. A small
// project must export to a fixed text, and NumberingIo gives every stored item a value of its own
// so that CollectValues can show the JSON's values in file order. Six projects must come back to
// the same file bytes, and texts keep the bytes after their visible part in a "+" member written
// in an escape form. Refusals must give a place and a reason and leave the output pointer
// untouched.
void SetSwitchValue(const StyleTable& table, std::span<std::int32_t> switches, std::string_view name,
                    std::int32_t value) {
    // IndexOf's result is one past the array position, hence the subtraction; the value then lands
    // in the switch of that name.
    switches[static_cast<std::size_t>(table.IndexOf(name) - 1)] = value;
}

// The default project's head and window without controls, with a background image and a field of every form:
// a text beyond ASCII, texts with a NUL and more after it, a colour of a solid brush, a value that is no colour,
// switches with values other than 1, a run-time handle.
std::unique_ptr<Project> SmallProject() {
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    ProgramParameters& parameters = project->Parameters;
    // Bytes above 127 are written as the characters they stand for in Windows-1252, as the
    // Description in kSmallProjectJson shows, and the quotes are escaped.
    parameters.Description.Assign("Caf\xE9 \x80 \"5\"");
    parameters.Wallpaper.FirstWindowHandle = -7;
    parameters.Wallpaper.BrushKind = 1;
    // With BrushKind 1 the brush value is a colour and shows as "#123456"; the window's BrushKind
    // 2 keeps its BrushValue 4 a plain number.
    parameters.Wallpaper.BrushValue = Rgb(0x12, 0x34, 0x56);
    WindowRecord& window = project->Window(1);
    // Emptied control lists export as [] for every kind.
    EXPECT_TRUE(window.Buttons.Resize(0));
    EXPECT_TRUE(window.Statics.Resize(0));
    // Twelve bytes: the visible "Wnd_001", then a NUL, "old" and the byte 1, which appear as
    // "CursorFile+": "%00old%01"; the blank padding after them is not written.
    window.CursorFile.Assign(std::string_view("Wnd_001\0old\x01", 12));
    // Switches at 1 show as bare names and switches at other values as {"NAME": value}, so the 2
    // and the -1 here take the object form in ClassStyleFlags.
    SetSwitchValue(kClassStyleTable, window.ClassStyleFlags, "CS_DBLCLKS", 2);
    SetSwitchValue(kClassStyleTable, window.ClassStyleFlags, "CS_HREDRAW", -1);
    BackgroundImageRecord image;
    image.PlacementMode = 4;
    image.SizeFromImage = 1;
    image.Width = 150;
    image.Height = 100;
    image.OffsetX = -5;
    image.Image.ImageNumber = 1;
    image.Image.LoadFromResource = 1;
    image.Image.DrawMode = 2;
    image.Image.TransparentColor = Rgb(255, 0, 255);
    image.Image.ImageRect = {1, 2, 3, 4};
    // The byte above the three colour bytes makes this no colour, so it shows as 16777216 rather
    // than as "#RRGGBB".
    image.Image.FrameColor = 0x01000000;
    // With all 260 bytes NUL the visible text is empty, and "ImageFile+" holds "%00*260": a NUL,
    // 260 times in all.
    image.Image.ImageFile.bytes.fill('\0');
    EXPECT_TRUE(window.Images.Add(image));
    return project;
}

// Written from the default project's values and the file's order of fields.
constexpr const char* kSmallProjectJson = R"({
  "Parameters": {
    "Version": "3.02",
    "ApplicationName": "Default project",
    "Designer": "Gregori T.Halvorsenkov",
    "Description": "Café € \"5\"",
    "Created": "01 December 2001",
    "WallpaperPresent": 1,
    "ApplicationType": 0,
    "Wallpaper": {
      "FirstWindowHandle": -7,
      "TimeDelay": 200,
      "FirstWindowOpened": 0,
      "TimerId": 0,
      "AppearanceAnimated": 0,
      "AppearanceTime": 500,
      "BrushKind": 1,
      "PlacementMode": 1,
      "ImagePresent": 1,
      "SizeFromImage": 1,
      "OffsetX": 0,
      "OffsetY": 0,
      "Width": 100,
      "Height": 100,
      "BrushValue": "#123456",
      "IconFile": "GUX_W",
      "SmallIconFile": "GUX_W",
      "BackBitmap": 0,
      "PreviousBitmap": 0,
      "Image": {
        "ImageNumber": 0,
        "BitmapHandle": 0,
        "LoadFromResource": 0,
        "DrawMode": 1,
        "Transparent": 0,
        "SourceDc": 0,
        "TransparentColor": "#FFFFFF",
        "ImageWidth": 0,
        "ImageHeight": 0,
        "FrameWidth": 2,
        "FrameHeight": 2,
        "Frame": 1,
        "ImageRect": {
          "Left": 100,
          "Top": 100,
          "Right": 500,
          "Bottom": 500
        },
        "FrameColor": "#FFFF00",
        "ImageFile": "Wallpaper"
      }
    }
  },
  "Windows": [
    {
      "WindowTitle": "First Application Window",
      "WindowTitle+": "%00",
      "Hwnd": 0,
      "TooltipHwnd": 0,
      "ParentMode": 1,
      "ParentWndNumber": 0,
      "WindowType": 0,
      "AppearanceAnimated": 1,
      "AppearanceTime": 500,
      "SizeMode": 0,
      "PlacementMode": 0,
      "XLeft": 50,
      "YTop": 100,
      "WindowWidth": 300,
      "WindowHeight": 200,
      "Images": [
        {
          "PlacementMode": 4,
          "SizeFromImage": 1,
          "Width": 150,
          "Height": 100,
          "OffsetX": -5,
          "OffsetY": 0,
          "Image": {
            "ImageNumber": 1,
            "BitmapHandle": 0,
            "LoadFromResource": 1,
            "DrawMode": 2,
            "Transparent": 0,
            "SourceDc": 0,
            "TransparentColor": "#FF00FF",
            "ImageWidth": 0,
            "ImageHeight": 0,
            "FrameWidth": 0,
            "FrameHeight": 0,
            "Frame": 0,
            "ImageRect": {
              "Left": 1,
              "Top": 2,
              "Right": 3,
              "Bottom": 4
            },
            "FrameColor": 16777216,
            "ImageFile": "",
            "ImageFile+": "%00*260"
          }
        }
      ],
      "PlacementPosition": 4,
      "ClassStyleFlags": [{"CS_DBLCLKS": 2}, {"CS_HREDRAW": -1}, "CS_OWNDC", "CS_SAVEBITS", "CS_VREDRAW"],
      "BrushKind": 2,
      "BrushValue": 4,
      "IconKind": 1,
      "IconFile": "Wnd_001",
      "SmallIconKind": 1,
      "SmallIconFile": "Wnd_001s",
      "CursorKind": 2,
      "CursorFile": "Wnd_001",
      "CursorFile+": "%00old%01",
      "WindowStyleFlags": ["WS_CAPTION", "WS_CLIPSIBLINGS", "WS_SYSMENU", "WS_VISIBLE"],
      "ExStyleFlags": ["WS_EX_CLIENTEDGE", "WS_EX_STATICEDGE"],
      "DialogFontName": "Arial",
      "DialogFontName+": "%00",
      "DialogFontSize": 16,
      "DialogStyleFlags": ["DS_3DLOOK", "DS_SETFONT"],
      "Buttons": [],
      "Statics": [],
      "EditBoxes": [],
      "ListBoxes": []
    }
  ]
}
)";

TEST(ProjectJson, SmallProjectReadsAsWrittenByHand) {
    const auto project = SmallProject();
    // The text must match to the character, indentation and member order included.
    EXPECT_EQ(ExportedProject(*project), kSmallProjectJson);

    std::unique_ptr<Project> imported;
    const FileStatus status = ImportProject(kSmallProjectJson, imported);
    ASSERT_TRUE(status.Ok()) << status.Reason;
    // Comparing the serialized bytes checks every stored byte, not only the fields the JSON names.
    EXPECT_EQ(SerializeProject(*imported), SerializeProject(*project));
}

// Gives every stored item of a project a value of its own in file order, walking the layout that the project
// file's writer and reader walk, and notes each value as the JSON twin shows it. Each list holds two records.
class NumberingIo {
public:
    // The post-increment gives every integer its own value, 2, 3, 4 and on, in walk order.
    void Int(std::int32_t& value) {
        value = next_++;
        Note(std::to_string(value));
    }
    void Byte(std::uint8_t& value) {
        // Bytes take the running number modulo 256, so past 255 they repeat; the note is the
        // stored byte, which is what the JSON shows.
        value = static_cast<std::uint8_t>(next_++ % 256);
        Note(std::to_string(value));
    }
    template <std::size_t N>
    void Text(FixedText<N>& text) {
        // Texts get "T" and the number with no NUL, so no text needs a "+" member.
        text.Assign(std::string("T").append(std::to_string(next_++)));
        Note(std::string(text.Visible()));
    }
    // File names are numbered like any text, and "T" followed by digits is a plain file name.
    void FileName(PathText& text, const char*) { Text(text); }
    template <std::size_t N>
    void Ints(std::array<std::int32_t, N>& integers) {
        for (std::int32_t& value : integers) Int(value);
    }
    // Signature takes no value and notes nothing, so it adds nothing to compare.
    void Signature(int) {}
    template <class List>
    void Count(List& records, const char*) {
        // Every list is resized to two records, so each shows two items in the JSON.
        EXPECT_TRUE(records.Resize(2));
    }
    template <class List>
    void WindowCount(List& windows) {
        // Two windows, for the same reason.
        EXPECT_TRUE(windows.Resize(2));
    }
    template <class List>
    List& Records(List& records) {
        // The records are handed back as they are, so the walk visits each of them.
        return records;
    }
    void Enter(const char*, int, int) {}
    // The walk never reports a fault, so it always reaches the end of the layout.
    [[nodiscard]] bool Ok() const { return true; }

    // The noted values, in the order the walk met them, as the JSON should show them.
    std::vector<std::string> Values;

private:
    void Note(std::string value) { Values.push_back(std::move(value)); }
    std::int32_t next_ = 2;  // no switch is a plain 0 or 1, so every switch shows its value
};

// The values of a JSON document in document order, colours as the numbers they stand for.
void CollectValues(const ordered_json& value, std::vector<std::string>& values) {
    // Iterating an object yields its member values, not its keys, so the switch names in {"NAME":
    // value} add nothing and only the value is collected; ordered_json keeps the members in text
    // order.
    if (value.is_structured()) {
        for (const auto& item : value) CollectValues(item, values);
    } else if (value.is_string()) {
        // A colour text such as "#FFFF00" is turned back into its number, since the walk noted
        // colours as plain integers; any other string stays as it is.
        const std::optional<std::int32_t> colour = ColourOfText(value.get<std::string>());
        values.push_back(colour ? std::to_string(*colour) : value.get<std::string>());
    } else {
        // Whole numbers dump as the same digits that std::to_string gives.
        values.push_back(value.dump());
    }
}

TEST(ProjectJson, EveryStoredItemAppearsOnceInFileOrder) {
    Project project;
    NumberingIo numbering;
    layout::TransferProject(numbering, project);
    // More than 1000 values shows the walk went through whole records, not just the head.
    ASSERT_GT(numbering.Values.size(), 1000u);

    std::vector<std::string> shown;
    CollectValues(ordered_json::parse(ExportedProject(project)), shown);
    // Equal lists mean that every stored item appears once, in file order, with nothing extra.
    EXPECT_EQ(shown, numbering.Values);
}

// The names of the members of each object, one of each kind, written from the record layouts of the file.
TEST(ProjectJson, MembersAreNamedAsTheModelNamesThem) {
    const std::string image = "PlacementMode SizeFromImage Width Height OffsetX OffsetY Image";
    const std::string imageBlock =
        "ImageNumber BitmapHandle LoadFromResource DrawMode Transparent SourceDc TransparentColor ImageWidth "
        "ImageHeight FrameWidth FrameHeight Frame ImageRect FrameColor ImageFile";
    const std::string font =
        "Height Width Escapement Orientation Weight Italic Underline StrikeOut CharSet OutPrecision ClipPrecision "
        "Quality PitchAndFamily FaceName";
    const std::string colours = "CustomColors BrushKind BrushValue Brush OpaqueBackground TextColor";
    // Each entry pairs a JSON pointer with the member names expected there, in order. Index 1
    // picks the second record of a two-record list and index 3 the last of the four image slots,
    // and the last entry reads a font from the second window.
    const struct {
        const char* pointer;
        std::string names;
    } objects[] = {
        {"", "Parameters Windows"},
        {"/Parameters",
         "Version ApplicationName Designer Description Created WallpaperPresent ApplicationType Wallpaper"},
        {"/Parameters/Wallpaper",
         "FirstWindowHandle TimeDelay FirstWindowOpened TimerId AppearanceAnimated AppearanceTime BrushKind "
         "PlacementMode ImagePresent SizeFromImage OffsetX OffsetY Width Height BrushValue IconFile SmallIconFile "
         "BackBitmap PreviousBitmap Image"},
        {"/Parameters/Wallpaper/Image", imageBlock},
        {"/Parameters/Wallpaper/Image/ImageRect", "Left Top Right Bottom"},
        {"/Windows/0",
         "WindowTitle Hwnd TooltipHwnd ParentMode ParentWndNumber WindowType AppearanceAnimated AppearanceTime "
         "SizeMode PlacementMode XLeft YTop WindowWidth WindowHeight Images PlacementPosition ClassStyleFlags "
         "BrushKind BrushValue IconKind IconFile SmallIconKind SmallIconFile CursorKind CursorFile WindowStyleFlags "
         "ExStyleFlags DialogFontName DialogFontSize DialogStyleFlags Buttons Statics EditBoxes ListBoxes"},
        {"/Windows/0/Images/1", image},
        {"/Windows/0/Images/1/Image", imageBlock},
        {"/Windows/0/Buttons/1",
         "Description Text Hwnd WndNumber ParentHwnd ButtonKind ImageAlign Width Height XLeft YTop UnusedPair "
         "ImageMargins UnusedColour ImageKind StdIcon CheckState WindowToOpen UnusedAfterWindowToOpen ImageSlots "
         "WindowStyleFlags ExStyleFlags ButtonStyleFlags CustomFont Font FontHandle Tooltip ControlId Action"},
        {"/Windows/0/Buttons/1/ImageMargins", "Left Top Right Bottom"},
        {"/Windows/0/Buttons/1/ImageSlots/3", image},
        {"/Windows/0/Buttons/1/ImageSlots/3/Image", imageBlock},
        {"/Windows/0/Buttons/1/Font", font},
        {"/Windows/0/Statics/1",
         "Description Text Hwnd WndNumber ParentHwnd StaticKind UnusedAfterKind Width Height XLeft YTop CustomColors "
         "BrushKind BrushValue Brush OpaqueBackground UnusedFour TextColor ImageKind StdIcon ImageHandle UnusedThree "
         "Image WindowStyleFlags ExStyleFlags StaticStyleFlags CustomFont Font FontHandle Tooltip"},
        {"/Windows/0/Statics/1/Image", image},
        {"/Windows/0/EditBoxes/1",
         "Description Text Hwnd WndNumber ParentHwnd Width Height XLeft YTop Colours ReadOnlyColours "
         "WindowStyleFlags ExStyleFlags EditStyleFlags CustomFont Font FontHandle Tooltip ControlId"},
        {"/Windows/0/EditBoxes/1/Colours", colours},
        {"/Windows/0/EditBoxes/1/ReadOnlyColours", colours},
        {"/Windows/0/ListBoxes/1",
         "Description DirPath Hwnd WndNumber ParentHwnd Width Height XLeft YTop UnusedAfterPosition Colours "
         "WindowStyleFlags ExStyleFlags ListBoxStyleFlags DirAttrFlags DirList CustomFont Font FontHandle Tooltip "
         "ControlId ColumnWidth"},
        {"/Windows/1/ListBoxes/0/Font", font},
    };
    // NumberingIo gives every list two records and the project two windows, so each pointer in the
    // table exists.
    Project project;
    NumberingIo numbering;  // texts without a NUL, so no member holds the bytes after a text
    layout::TransferProject(numbering, project);
    const ordered_json document = ordered_json::parse(ExportedProject(project));
    for (const auto& object : objects) {
        SCOPED_TRACE(object.pointer);
        std::string names;
        // items() yields the members in text order, and the names are joined with single blanks to
        // compare with the expected line.
        for (const auto& [name, value] : document.at(ordered_json::json_pointer(object.pointer)).items()) {
            names += (names.empty() ? "" : " ") + name;
        }
        EXPECT_EQ(names, object.names);
    }
}

// Every list of a project at its capacity: 100 windows, the last with 10 background images and 100 controls of
// each kind, neighbours different.
std::unique_ptr<Project> FullListsProject() {
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    // Window 1 comes from the default project, and windows 2 to kMaxWindows are added after it.
    for (int number = 2; number <= kMaxWindows; ++number) EXPECT_TRUE(project->Windows.Add(NewWindow(number)));
    WindowRecord& window = project->Window(kMaxWindows);
    for (int number = 1; number <= kMaxImagesPerWindow; ++number) {
        BackgroundImageRecord image = Positioned(BackgroundImageRecord{}, kMaxWindows, number);
        // The frame colour changes with the image's number, so no two neighbouring images are
        // alike.
        image.Image.FrameColor = Rgb(number, 0, 255 - number);
        EXPECT_TRUE(window.Images.Add(image));
    }
    for (int number = 1; number <= kMaxControlsPerKind; ++number) {
        ButtonRecord button = NewButton(kMaxWindows, number);
        button.Text.AssignCaption("Button " + std::to_string(number));
        // number % kWindowStyleCount moves the set switch along from button to button, and its
        // value is the button's number.
        button.WindowStyleFlags[static_cast<std::size_t>(number % kWindowStyleCount)] = number;
        EXPECT_TRUE(window.Buttons.Add(button));
        StaticRecord control = NewStatic(kMaxWindows, number);
        control.Width = number;
        EXPECT_TRUE(window.Statics.Add(control));
        EditBoxRecord box = NewEditBox(kMaxWindows, number);
        box.ReadOnlyColours.TextColor = Rgb(0, number, 0);
        EXPECT_TRUE(window.EditBoxes.Add(box));
        ListBoxRecord list = NewListBox(kMaxWindows, number);
        // The weights cycle through 0, 100 and on to 900 every ten list boxes.
        list.Font.Weight = 100 * (number % 10);
        EXPECT_TRUE(window.ListBoxes.Add(list));
    }
    return project;
}

// Values at the edges of what the file holds, in fields of every form.
std::unique_ptr<Project> EdgeValuesProject() {
    auto project = std::make_unique<Project>();
    FillDefaultProject(*project);
    WindowRecord& window = project->Window(1);
    // The int32 extremes in signed fields.
    window.XLeft = std::numeric_limits<std::int32_t>::min();
    window.YTop = std::numeric_limits<std::int32_t>::max();
    window.BrushKind = 1;
    window.BrushValue = -1;  // a solid brush whose value is no colour
    // 120 bytes of 0xFF fill the window title, which holds 120, as the refusal of a 121-character
    // title states.
    window.WindowTitle.Assign(std::string(120, '\xFF'));
    // The NULs come first, so the visible text is empty and every byte, blank and tab included,
    // must travel in the "+" member.
    window.DialogFontName.Assign(std::string_view("\0\0\0 \t", 5));
    ButtonRecord& button = window.Button(1);
    // 255 is the top of a byte field.
    button.Font.PitchAndFamily = 255;
    button.UnusedColour = std::numeric_limits<std::int32_t>::min();
    // int32 max in every button style switch, so each one shows as {"NAME": value}.
    button.ButtonStyleFlags.fill(std::numeric_limits<std::int32_t>::max());
    // Ten bytes: blanks, control bytes, the '%' and '*' that the escape form uses, a backslash and
    // a quote that JSON escapes, a NUL, and one byte above 127.
    button.Description.Assign(std::string_view("  \x01\x7F%*\\\"\0\xA0", 10));
    // -1 in every extended style switch of the first static.
    project->Window(1).Static(1).ExStyleFlags.fill(-1);
    return project;
}

TEST(ProjectJson, ExportThenImportGivesTheSameFileByteForByte) {
    Project numbered;
    NumberingIo numbering;
    layout::TransferProject(numbering, numbered);
    // The numbering writes "T" and a number into the designer as well, and the import refuses any
    // designer but the signature, so the numbered project takes DesignerText back.
    numbered.Parameters.Designer = DesignerText;
    auto defaultProject = std::make_unique<Project>();
    FillDefaultProject(*defaultProject);
    const struct {
        const char* what;
        std::string bytes;
    } files[] = {
        {"the shipped default project", FileBytes(GUX_DATA_DIR "/Projects/Default project/Default project.gux")},
        {"the default project", SerializeProject(*defaultProject)},
        {"every list at its capacity", SerializeProject(*FullListsProject())},
        {"every item a value of its own", SerializeProject(numbered)},
        {"values at the edges", SerializeProject(*EdgeValuesProject())},
        {"the small project", SerializeProject(*SmallProject())},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        std::unique_ptr<Project> read;
        // Reading each file first gives the project that the export starts from.
        ASSERT_TRUE(ParseProject(file.bytes, read).Ok());
        const std::string json = ExportedProject(*read);
        std::unique_ptr<Project> imported;
        const FileStatus status = ImportProject(json, imported);
        ASSERT_TRUE(status.Ok()) << status.Reason;
        // The import must give back every byte of the file.
        EXPECT_TRUE(SerializeProject(*imported) == file.bytes);
        // A second export must equal the first text, so nothing drifts over a second round.
        EXPECT_TRUE(ExportedProject(*imported) == json);
        std::istringstream stream(json);
        std::unique_ptr<Project> streamed;
        // The stream overload must give the same bytes as the string one.
        ASSERT_TRUE(ImportProject(stream, streamed).Ok());
        EXPECT_TRUE(SerializeProject(*streamed) == file.bytes);
    }
}

// Stored bytes that only the part after the visible text can carry, and how a text reads.
TEST(ProjectJson, TextsShowTheVisibleTextAndKeepEveryStoredByte) {
    // In the escape form "%HH" is a byte, "*N" makes the previous character N copies in all, and
    // blank padding after the visible text is implied. For example, "Go", a NUL, 141 blanks and
    // "0" give "%00 *141%30": the final digit is escaped because a bare digit would run into the
    // count. A '%' or '*' is itself written as "%25" or "%2A".
    const struct {
        std::string stored;   // blank padded to the field's 260 bytes
        std::string visible;  // as the export writes it
        const char* after;    // the escaped bytes after it, or none
    } cases[] = {
        {"Start", R"("Start")", nullptr},
        {std::string("Start\0", 6), R"("Start")", "%00"},
        {std::string("Stop\0t Application Window", 25), R"("Stop")", "%00t Application Window"},
        {std::string("a  \0", 4), R"("a")", "  %00"},
        {"  leading blanks", R"("  leading blanks")", nullptr},
        {"tab\there \"quoted\" back\\slash", R"("tab\there \"quoted\" back\\slash")", nullptr},
        {std::string(260, 'x'), std::string("\"").append(260, 'x') + "\"", nullptr},
        {std::string(259, ' ') + '\0', R"("")", " *259%00"},
        {std::string(260, '\0'), R"("")", "%00*260"},
        {std::string("Go\0", 3) + std::string(141, ' ') + "0", R"("Go")", "%00 *141%30"},
        {std::string("x\0%*\xFF\xFF\xFF\xFF\xFF", 9), R"("x")", "%00%25%2A%FF*5"},
        {"\x80\x9F\xE9\xFF\x01", "\"\xE2\x82\xAC\xC5\xB8\xC3\xA9\xC3\xBF\\u0001\"", nullptr},
    };
    const std::string indent(10, ' ');  // of a button's members
    // Each stored text goes into the Text of the first button of a default project.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.visible);
        auto project = std::make_unique<Project>();
        FillDefaultProject(*project);
        project->Window(1).Button(1).Text.Assign(c.stored);
        const std::string json = ExportedProject(*project);
        // The expected lines are the Text member, then "Text+" when there are bytes after the
        // text, then "Hwnd", so a "+" member must follow its text directly.
        const std::string lines =
            indent + "\"Text\": " + c.visible + ",\n" + indent +
            (c.after != nullptr ? "\"Text+\": \"" + std::string(c.after) + "\",\n" + indent : "") + "\"Hwnd\"";
        EXPECT_NE(json.find(lines), std::string::npos) << lines;
        std::unique_ptr<Project> imported;
        ASSERT_TRUE(ImportProject(json, imported).Ok());
        // Comparing the whole field checks that all 260 stored bytes come back.
        EXPECT_EQ(imported->Window(1).Button(1).Text, project->Window(1).Button(1).Text);
    }
}

// A change to the default project's export, and the reason the import gives for refusing it.
struct Refusal {
    std::string reason;
    std::function<void(ordered_json&)> change;
};

TEST(ProjectJsonImport, RefusesAFieldWithItsPlaceAndTheReason) {
    using json_pointer = ordered_json::json_pointer;
    const auto set = [](const char* pointer, ordered_json value) {
        // The value is captured by copy, so each change applies to its own fresh document.
        return [pointer, value](ordered_json& document) { document[json_pointer(pointer)] = value; };
    };
    const auto erase = [](const char* parent, const char* key) {
        return [parent, key](ordered_json& document) { document[json_pointer(parent)].erase(key); };
    };
    const auto removeLast = [](const char* list) {
        return [list](ordered_json& document) {
            // Erasing by index removes the last element of the list.
            document[json_pointer(list)].erase(document[json_pointer(list)].size() - 1);
        };
    };
    // The list holding `count` copies of its first record.
    const auto repeat = [](const char* list, std::size_t count) {
        return [list, count](ordered_json& document) {
            ordered_json& records = document[json_pointer(list)];
            // The first record is copied into a temporary before records is overwritten, so the
            // reference from at(0) is never read after the assignment replaces it.
            records = ordered_json(count, ordered_json(records.at(0)));
        };
    };
    // 2147483648 is 2^31, one past the int32 maximum.
    const std::string maxPlusOne = "2147483648 is out of range (-2147483648 to 2147483647)";
    const Refusal refusals[] = {
        // the members of an object
        {"Windows[1].Buttons[1].Colour: unknown field", set("/Windows/0/Buttons/0/Colour", 1)},
        {"Windows[1].XLeft+: unknown field", set("/Windows/0/XLeft+", "%00")},
        {"Parameters.Wallpaper.Image.FrameColor: missing", erase("/Parameters/Wallpaper/Image", "FrameColor")},
        {"Windows: missing", erase("", "Windows")},
        {"Windows[1].Statics[1].Font: must be an object", set("/Windows/0/Statics/0/Font", 3)},
        // numbers
        {"Windows[1].XLeft: " + maxPlusOne, set("/Windows/0/XLeft", 2147483648u)},
        {"Windows[1].YTop: -2147483649 is out of range (-2147483648 to 2147483647)",
         set("/Windows/0/YTop", -2147483649LL)},
        {"Windows[1].Buttons[1].Width: must be a whole number", set("/Windows/0/Buttons/0/Width", 1.5)},
        {"Windows[1].Buttons[1].Height: must be a whole number", set("/Windows/0/Buttons/0/Height", "35")},
        {"Windows[1].Buttons[1].Font.Italic: 256 is out of range (0 to 255)",
         set("/Windows/0/Buttons/0/Font/Italic", 256)},
        {"Windows[1].Statics[1].Font.Quality: -1 is out of range (0 to 255)",
         set("/Windows/0/Statics/0/Font/Quality", -1)},
        {"Windows[1].Buttons[1].UnusedPair: must be a list of 2 whole numbers",
         set("/Windows/0/Buttons/0/UnusedPair", ordered_json::array({2}))},
        {"Windows[1].Statics[1].UnusedFour[3]: must be a whole number",
         set("/Windows/0/Statics/0/UnusedFour/2", nullptr)},
        // colours
        {"Parameters.Wallpaper.Image.FrameColor: \"#FFFF0G\" is not a colour: write \"#RRGGBB\" or a number",
         set("/Parameters/Wallpaper/Image/FrameColor", "#FFFF0G")},
        {"Windows[1].Statics[1].TextColor: \"red\" is not a colour: write \"#RRGGBB\" or a number",
         set("/Windows/0/Statics/0/TextColor", "red")},
        {"Windows[1].BrushValue: a colour is possible only where BrushKind is 1 (a solid colour)",
         set("/Windows/0/BrushValue", "#FFFFFF")},
        // texts
        {"Windows[1].WindowTitle: must be a text", set("/Windows/0/WindowTitle", 5)},
        {"Windows[1].WindowTitle+: must be a text", set("/Windows/0/WindowTitle+", 0)},
        {"Windows[1].WindowTitle: the text is 121 characters long; the field holds 120",
         set("/Windows/0/WindowTitle", std::string(121, 'w'))},
        {"Windows[1].WindowTitle+: stands for more than the 2 bytes there is room for",
         [](ordered_json& document) {
             // 118 visible bytes leave 2 of the title's 120 for the bytes after it, but "%00*3"
             // stands for 3.
             document["/Windows/0/WindowTitle"_json_pointer] = std::string(118, 'w');
             document["/Windows/0/WindowTitle+"_json_pointer] = "%00*3";
         }},
        {"Parameters.Description: the character U+4E2D cannot be stored: project files hold Windows-1252 text",
         set("/Parameters/Description", "\xE4\xB8\xAD")},
        {"Windows[1].DialogFontName+: '%' at character 4 is not followed by two hexadecimal digits",
         set("/Windows/0/DialogFontName+", "%00%0G")},
        {"Windows[1].DialogFontName+: '*' at character 1 repeats nothing", set("/Windows/0/DialogFontName+", "*3")},
        {"Windows[1].DialogFontName+: character 2 is neither printable ASCII nor an escape (%HH)",
         set("/Windows/0/DialogFontName+", "a\tb")},
        // names of files of the project folder
        {"Windows[1].Images[1].Image.ImageFile: \"../x\" is not a plain file name",
         set("/Windows/0/Images/0/Image/ImageFile", "../x")},
        {"Parameters.Wallpaper.Image.ImageFile: \"C:\\Windows\\win\" is not a plain file name",
         set("/Parameters/Wallpaper/Image/ImageFile", "C:\\Windows\\win")},
        {"Parameters.Wallpaper.SmallIconFile: \"nul.ico\" names a device",
         set("/Parameters/Wallpaper/SmallIconFile", "nul.ico")},
        {"Windows[1].CursorFile: \"..\" is not a plain file name", set("/Windows/0/CursorFile", "..")},
        {"Windows[1].Buttons[1].ImageSlots[3].Image.ImageFile: \"\u00E9t\u00E9.\" ends in a dot or a blank",
         set("/Windows/0/Buttons/0/ImageSlots/2/Image/ImageFile", "\u00E9t\u00E9.")},
        {"Windows[1].Statics[1].Image.Image.ImageFile: \"a*\" is not a plain file name",
         set("/Windows/0/Statics/0/Image/Image/ImageFile", "a*")},
        // the designer signature
        {"Parameters.Designer: must be \"Gregori T.Halvorsenkov\", the designer signature that every project file "
         "carries",
         set("/Parameters/Designer", "Gregori t.Halvorsenkov")},
        {"Parameters.Designer: must be \"Gregori T.Halvorsenkov\", the designer signature that every project file "
         "carries",
         set("/Parameters/Designer+", "%00")},
        // switches
        {"Windows[1].WindowStyleFlags[2]: \"WS_FOO\" is not one of the 27 switches of WindowStyleFlags",
         set("/Windows/0/WindowStyleFlags/1", "WS_FOO")},
        {"Windows[1].Buttons[1].ButtonStyleFlags[1]: \"WS_CHILD\" is not one of the 25 switches of ButtonStyleFlags",
         set("/Windows/0/Buttons/0/ButtonStyleFlags/0", "WS_CHILD")},
        {"Windows[1].ExStyleFlags[2]: \"WS_EX_CLIENTEDGE\" is named twice",
         set("/Windows/0/ExStyleFlags/1", {{"WS_EX_CLIENTEDGE", 0}})},
        {"Windows[1].Buttons[1].WindowStyleFlags[1]: must be a switch name, or {\"NAME\": value} for a value other "
         "than 1",
         set("/Windows/0/Buttons/0/WindowStyleFlags/0", 1)},
        {"Windows[1].Buttons[1].WindowStyleFlags[1].WS_CHILD: " + maxPlusOne,
         set("/Windows/0/Buttons/0/WindowStyleFlags/0", {{"WS_CHILD", 2147483648u}})},
        {"Windows[1].DialogStyleFlags: must be a list of the names of the switches that are on",
         set("/Windows/0/DialogStyleFlags", "DS_3DLOOK")},
        // lists
        {"Windows[1].Buttons[1].ImageSlots: must be a list of 4 objects",
         removeLast("/Windows/0/Buttons/0/ImageSlots")},
        {"Windows[1].Buttons: 101 buttons (at most 100 are possible)", repeat("/Windows/0/Buttons", 101)},
        {"Windows[1].Images: 11 background images (at most 10 are possible)", repeat("/Windows/0/Images", 11)},
        {"Windows: 0 windows (1 to 100 are possible)", set("/Windows", ordered_json::array())},
        {"Windows: 101 windows (1 to 100 are possible)", repeat("/Windows", 101)},
        {"Windows[1].EditBoxes[1]: must be an object", set("/Windows/0/EditBoxes", ordered_json::array({7}))},
        {"Windows[1].ListBoxes: must be a list", set("/Windows/0/ListBoxes", ordered_json::object())},
    };
    // The default project with a background image, so that every kind of list has a record to copy.
    auto base = std::make_unique<Project>();
    FillDefaultProject(*base);
    EXPECT_TRUE(base->Window(1).Images.Add(Positioned(BackgroundImageRecord{}, 1, 1)));
    const ordered_json exported = ordered_json::parse(ExportedProject(*base));
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.reason);
        // Each refusal starts from a fresh copy of the export.
        ordered_json document = exported;
        refusal.change(document);
        auto project = std::make_unique<Project>();
        const Project* before = project.get();
        const FileStatus status = ImportProject(document.dump(2), project);
        // Every refusal is reported as a damaged file.
        EXPECT_EQ(status.Kind, FileErrorKind::Damaged);
        EXPECT_EQ(status.Reason, refusal.reason);
        // The pointer still holds the same object, so a refused import does not replace the
        // caller's project.
        EXPECT_EQ(project.get(), before);
    }
}

// The windows are imported while the text is read, yet of two faults the one reported is the one a reader of the
// whole text meets first: text that is not JSON, then the fields in their order, the count of a list before its items.
TEST(ProjectJsonImport, OfTwoFaultsReportsTheOneOfATextReadWhole) {
    auto base = std::make_unique<Project>();
    FillDefaultProject(*base);
    ordered_json exported = ordered_json::parse(ExportedProject(*base));
    // A text where a whole number belongs: a fault inside the first window.
    exported["Windows"][0]["XLeft"] = "left";
    const std::string windowFault = "Windows[1].XLeft: must be a whole number";

    // The windows first, then the parameters with a fault of their own.
    ordered_json windowsFirst;
    // The windows come before the parameters in this text, and the parameters lose their Version.
    // The parameters' fault is reported all the same, because fields are judged in their own
    // order, not in the order of the text.
    windowsFirst["Windows"] = exported["Windows"];
    windowsFirst["Parameters"] = exported["Parameters"];
    windowsFirst["Parameters"].erase("Version");
    ordered_json tooMany = exported;
    // 101 copies of the faulty window, so the fault in the count must win over the fault of the
    // first window.
    tooMany["Windows"] = ordered_json(101, exported["Windows"][0]);
    const std::string text = exported.dump(2);
    const struct {
        const char* what;
        std::string text;
        std::string reason;
    } cases[] = {
        {"a window's fault alone", text, windowFault},
        // Without its last line "}": the text ends after "  ]", at column 4.
        {"text that is not JSON after the window", text.substr(0, text.size() - 2),
         "line " + std::to_string(std::count(text.begin(), text.end() - 2, '\n') + 1) +
             ", column 4: syntax error while parsing object - unexpected end of input; expected '}'"},
        {"a key named twice after the window", text.substr(0, text.size() - 2) + ",\n\"Windows\": []\n}",
         "Windows: named twice"},
        {"a fault of the parameters, which come after the windows", windowsFirst.dump(2),
         "Parameters.Version: missing"},
        {"too many windows, the first faulty", tooMany.dump(2), "Windows: 101 windows (1 to 100 are possible)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Project> project;
        // The string and the stream import must agree on the reason.
        EXPECT_EQ(ImportProject(c.text, project).Reason, c.reason);
        std::istringstream stream(c.text);
        EXPECT_EQ(ImportProject(stream, project).Reason, c.reason);
        // After both refusals the pointer is still empty.
        EXPECT_EQ(project, nullptr);
    }
}

// A text's stored bytes after it are read wherever its object has them, not only right after the text, where an
// export writes them; and a fault in them still comes before the faults of the fields after that text.
TEST(ProjectJsonImport, StoredBytesAfterATextAreTakenAnywhereInItsObject) {
    auto base = std::make_unique<Project>();
    FillDefaultProject(*base);
    base->Window(1).WindowTitle.AssignCaption("Main");
    const ordered_json exported = ordered_json::parse(ExportedProject(*base));
    // The export must write a "WindowTitle+" for this title, so that there is a member to move.
    ASSERT_TRUE(exported["Windows"][0].contains("WindowTitle+"));
    const auto movedToTheEnd = [&exported](const char* key, const ordered_json& value) {
        ordered_json document = exported;
        ordered_json& window = document["Windows"][0];
        // Erasing the key and setting it again puts it last in the ordered object.
        window.erase(key);
        window[key] = value;
        return document.dump(2);
    };

    std::unique_ptr<Project> imported;
    const FileStatus status = ImportProject(movedToTheEnd("WindowTitle+", exported["Windows"][0]["WindowTitle+"]),
                                            imported);
    ASSERT_TRUE(status.Ok()) << status.Reason;
    // With "WindowTitle+" last, the import still gives the same file bytes.
    EXPECT_EQ(SerializeProject(*imported), SerializeProject(*base));

    ordered_json faulty = ordered_json::parse(movedToTheEnd("WindowTitle+", "%0G"));
    // The over-long DialogFontName is a second fault; it comes after the title in field order but
    // before the moved member in the text.
    faulty["Windows"][0]["DialogFontName"] = std::string(65, 'f');
    // The reason names the title's stored bytes because they belong to WindowTitle, which comes
    // before DialogFontName in field order.
    EXPECT_EQ(ImportProject(faulty.dump(2), imported).Reason,
              "Windows[1].WindowTitle+: '%' at character 1 is not followed by two hexadecimal digits");
}

TEST(ProjectJsonImport, RefusesTextThatIsNotOneJsonObjectWithTheLineAndColumn) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"",
         "line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
         "literal"},
        {"{\n  \"Parameters\": {},\n}",
         "line 3, column 1: syntax error while parsing object key - unexpected '}'; "
         "expected string literal"},
        {"{\"Windows\": [] // no comments\n}",
         "line 1, column 16: syntax error while parsing object - invalid "
         "literal; last read: '\"Windows\": [] /'; expected '}'"},
        {"{\"Parameters\": {}, \"Windows\": [{\"Hwnd\": 1, \"Hwnd\": 2}]}", "Windows[1].Hwnd: named twice"},
        {"{\"Parameters\": {}, \"Parameters\": {}}", "Parameters: named twice"},
        {"{\"Parameters\": 1e999}", "number overflow parsing '1e999'"},
        {"[]", "the text must be one JSON object, the project"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<Project> project;
        // Syntax faults carry the parser's line and column. A key named twice is reported at the
        // place of its field, and an overflowing number and a top level that is not an object have
        // reasons of their own.
        const FileStatus status = ImportProject(c.text, project);
        EXPECT_EQ(status.Reason, c.reason);
        // No project comes out of a refused text.
        EXPECT_EQ(project, nullptr);
    }
}

}  // namespace
}  // namespace gux
