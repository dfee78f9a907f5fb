/*
 * Reads and writes the menu bars of a project's windows as a JSON file beside the project file.
 * Reading streams the top-level Windows list through ParseJsonDocument and checks each window with
 * the helpers below. Those helpers throw a MenuFault whose reason starts with the failing place,
 * and ReadMenuText turns it into a Damaged FileStatus. Writing builds an ordered_json so members
 * keep a fixed order, then writes the file atomically, or removes it when there are no menus.
 * Texts are UTF-8 in the file and Windows-1252 in the model.
 */
#include "model/menu_file.h"

#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "model/atomic_file.h"
#include "model/capacities.h"
#include "model/file_reading.h"
#include "model/json_document.h"
#include "model/unicode_text.h"
#include "model/windows_1252.h"

namespace gux {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Written by MenuFileText; ReadDocument requires both to match exactly.
constexpr std::string_view kFormatName = "GUX Wizard menus";
constexpr int kFormatVersion = 1;

// A fault of the text, with the place it was found at.
struct MenuFault {
    std::string Reason;
};

// Never returns, so the helpers that call it need no value after a refusal.
[[noreturn]] void Refuse(const std::string& place, std::string_view what) {
    throw MenuFault{place + ": " + std::string(what)};
}

// The members of `object` at `place`: refused when it is no object or names a member not in `known`.
const json& Object(const json& object, const std::string& place, std::initializer_list<std::string_view> known) {
    // Unknown members are refused, not ignored; the object returned is the one passed in.
    if (!object.is_object()) Refuse(place, "must be an object");
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            Refuse(MemberPlace(place, key), "is not a member this file can have");
        }
    }
    return object;
}

const json* Member(const json& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

const json& Required(const json& object, const std::string& place, std::string_view key) {
    const json* member = Member(object, key);
    if (member == nullptr) Refuse(MemberPlace(place, key), "is missing");
    return *member;
}

// A missing optional text reads as empty, the same as an empty one.
std::string Text(const json& object, const std::string& place, std::string_view key, bool required) {
    const json* member = required ? &Required(object, place, key) : Member(object, key);
    if (member == nullptr) return {};
    if (!member->is_string()) Refuse(MemberPlace(place, key), "must be a text");
    std::optional<std::string> text = Windows1252FromUtf8(member->get_ref<const std::string&>());
    if (!text) Refuse(MemberPlace(place, key), "holds a character that Windows-1252 cannot hold");
    return std::move(*text);
}

bool Flag(const json& object, const std::string& place, std::string_view key) {
    const json* member = Member(object, key);
    if (member == nullptr) return false;
    if (!member->is_boolean()) Refuse(MemberPlace(place, key), "must be true or false");
    return member->get<bool>();
}

int Integer(const json& object, const std::string& place, std::string_view key, int lowest, int highest) {
    const json& member = Required(object, place, key);
    // The range is checked on the 64-bit value before narrowing, so get<int> below always yields a
    // value within lowest..highest. For example, Number 0 is refused as "must be a whole number
    // from 1 to" the capacity.
    if (!member.is_number_integer() || member.get<std::int64_t>() < lowest || member.get<std::int64_t>() > highest) {
        Refuse(MemberPlace(place, key), "must be a whole number from " + std::to_string(lowest) + " to " +
                                            std::to_string(highest));
    }
    return member.get<int>();
}

std::vector<MenuEntry> ReadEntries(const json& list, const std::string& place, int depth);

MenuEntry ReadEntry(const json& value, const std::string& place, int depth) {
    // Bar entries start at depth 1 and each submenu's entries one deeper, so kMaxMenuDepth counts
    // the bar as a level.
    if (depth > kMaxMenuDepth) Refuse(place, "submenus are nested deeper than " + std::to_string(kMaxMenuDepth) + " levels");
    if (!value.is_object()) Refuse(place, "must be an object");
    MenuEntry entry;
    // The kind follows the first key found, in the order Separator, Menu, Item. Object then
    // refuses any member that kind cannot have, so an object with both Separator and Item is
    // refused.
    if (value.contains("Separator")) {
        Object(value, place, {"Separator"});
        // Only the JSON value true is accepted.
        if (value.at("Separator") != true) Refuse(MemberPlace(place, "Separator"), "must be true");
        entry.Kind = MenuEntryKind::Separator;
    } else if (value.contains("Menu")) {
        Object(value, place, {"Menu", "Entries"});
        entry.Kind = MenuEntryKind::Submenu;
        entry.Caption = Text(value, place, "Menu", true);
        entry.Entries = ReadEntries(Required(value, place, "Entries"), MemberPlace(place, "Entries"), depth + 1);
    } else if (value.contains("Item")) {
        Object(value, place, {"Item", "Number", "Shortcut", "Checked", "Disabled", "Exit", "Description"});
        entry.Caption = Text(value, place, "Item", true);
        entry.Number = Integer(value, place, "Number", 1, kMaxMenuItemsPerWindow);
        entry.Shortcut = Text(value, place, "Shortcut", false);
        // An empty shortcut means none; any other must be one that FindMenuShortcut knows.
        if (!entry.Shortcut.empty() && FindMenuShortcut(entry.Shortcut) == nullptr) {
            Refuse(MemberPlace(place, "Shortcut"), "\"" + entry.Shortcut + "\" is not a shortcut a menu item can have");
        }
        // Absent flags read as false.
        entry.Checked = Flag(value, place, "Checked");
        entry.Disabled = Flag(value, place, "Disabled");
        entry.Exit = Flag(value, place, "Exit");
        entry.Description = Text(value, place, "Description", false);
    } else {
        Refuse(place, "must be an \"Item\", a \"Menu\" or a \"Separator\"");
    }
    return entry;
}

std::vector<MenuEntry> ReadEntries(const json& list, const std::string& place, int depth) {
    if (!list.is_array()) Refuse(place, "must be a list");
    std::vector<MenuEntry> entries;
    // Places number items from 1, as in Windows[2].Bar[1].Entries[3].
    for (std::size_t i = 0; i < list.size(); ++i) entries.push_back(ReadEntry(list[i], ItemPlace(place, i + 1), depth));
    return entries;
}

WindowMenu ReadWindowMenu(const json& value, const std::string& place, int windowCount) {
    Object(value, place, {"Window", "Bar"});
    WindowMenu menu;
    menu.Window = Integer(value, place, "Window", 1, kMaxWindows);
    // The capacity check comes first, so a number beyond kMaxWindows is reported with its range
    // rather than as a missing window.
    if (menu.Window > windowCount) Refuse(MemberPlace(place, "Window"), "the project has no such window");
    menu.Bar = ReadEntries(Required(value, place, "Bar"), MemberPlace(place, "Bar"), 1);
    // Faults of the whole bar found by FindMenuFault are reported at the bar's place.
    if (std::optional<std::string> fault = FindMenuFault(menu)) Refuse(MemberPlace(place, "Bar"), *fault);
    return menu;
}

ProjectMenus ReadDocument(std::string_view text, int windowCount) {
    ProjectMenus menus;
    std::set<int> windows;
    std::optional<MenuFault> windowFault;
    // Each window item is read as soon as the parser completes it; after the first fault, later
    // items are skipped and only that fault is kept.
    StreamedList streamed{"Windows", [&](std::size_t number, const json& item) {
                              if (windowFault) return;
                              const std::string place = ItemPlace("Windows", number);
                              try {
                                  WindowMenu menu = ReadWindowMenu(item, place, windowCount);
                                  // A second menu for the same window number is refused.
                                  if (!windows.insert(menu.Window).second) {
                                      Refuse(MemberPlace(place, "Window"), "the window has a menu bar already");
                                  }
                                  menus.Set(std::move(menu));
                              } catch (const MenuFault& fault) {
                                  windowFault = fault;
                              }
                          }};
    std::string problem;
    const std::optional<json> document = ParseJsonDocument(text, streamed, problem);
    // A syntax error or a key named twice is reported with the parser's own reason, which already
    // says where it was found.
    if (!document) throw MenuFault{problem};
    // The empty place makes MemberPlace give the bare key for faults at the top level.
    Object(*document, "", {"Format", "Version", "Windows"});
    if (Required(*document, "", "Format") != kFormatName) {
        Refuse("Format", "must be \"" + std::string(kFormatName) + "\"");
    }
    if (Required(*document, "", "Version") != kFormatVersion) {
        Refuse("Version", "must be " + std::to_string(kFormatVersion) + ": the file was written by a newer GUX Wizard");
    }
    // The streamed list stays in the document as an empty list, so its type can still be checked
    // here; a Windows member that is no list was never streamed.
    if (!Required(*document, "", "Windows").is_array()) Refuse("Windows", "must be a list");
    // The kept window fault is thrown only now, so a wrong Format, Version or Windows type is
    // reported ahead of it.
    if (windowFault) throw *windowFault;
    return menus;
}

ordered_json EntryDocument(const MenuEntry& entry) {
    ordered_json value;
    switch (entry.Kind) {
    case MenuEntryKind::Separator:
        value["Separator"] = true;
        break;
    case MenuEntryKind::Submenu: {
        value["Menu"] = Utf8FromWindows1252(entry.Caption);
        ordered_json entries = ordered_json::array();
        for (const MenuEntry& inner : entry.Entries) entries.push_back(EntryDocument(inner));
        value["Entries"] = std::move(entries);
        break;
    }
    // Items write every member, defaults included, although reading treats all but Item and Number
    // as optional.
    case MenuEntryKind::Item:
        value["Item"] = Utf8FromWindows1252(entry.Caption);
        value["Number"] = entry.Number;
        value["Shortcut"] = entry.Shortcut;
        value["Checked"] = entry.Checked;
        value["Disabled"] = entry.Disabled;
        value["Exit"] = entry.Exit;
        value["Description"] = Utf8FromWindows1252(entry.Description);
        break;
    }
    return value;
}

}  // namespace

std::filesystem::path MenuFilePath(const std::filesystem::path& projectFile) {
    std::filesystem::path file = projectFile;
    // The extension is dropped and the suffix appended, so the menu file's name follows the
    // project file's name.
    file.replace_extension();
    file += PathFromUtf8(kMenuFileSuffix);
    return file;
}

std::string MenuFileText(const ProjectMenus& menus) {
    ordered_json document;
    document["Format"] = kFormatName;
    document["Version"] = kFormatVersion;
    ordered_json windows = ordered_json::array();
    for (const WindowMenu& menu : menus.Windows) {
        ordered_json window;
        window["Window"] = menu.Window;
        ordered_json bar = ordered_json::array();
        for (const MenuEntry& entry : menu.Bar) bar.push_back(EntryDocument(entry));
        window["Bar"] = std::move(bar);
        windows.push_back(std::move(window));
    }
    document["Windows"] = std::move(windows);
    // Two-space indenting and a closing newline.
    return document.dump(2) + "\n";
}

FileStatus ReadMenuText(std::string_view text, int windowCount, ProjectMenus& menus) {
    try {
        // The assignment runs only when ReadDocument returns, so a refused text leaves `menus` as
        // it was.
        menus = ReadDocument(text, windowCount);
        return FileStatus::Success();
    } catch (const MenuFault& fault) {
        return FileStatus::Failure(FileErrorKind::Damaged, fault.Reason);
    }
}

FileStatus ReadMenuFile(const std::filesystem::path& projectFile, int windowCount, ProjectMenus& menus) {
    const std::filesystem::path file = MenuFilePath(projectFile);
    std::error_code error;
    // A missing file is no error: the project simply has no menus, so `menus` is cleared. Only a
    // failure to check whether the file exists is reported.
    if (!std::filesystem::exists(file, error)) {
        if (error) return FileStatus::Failure(FileErrorKind::CannotOpen, error.message());
        menus = {};
        return FileStatus::Success();
    }
    const std::optional<std::string> bytes = ReadFileBytes(file);
    if (!bytes) return FileStatus::Failure(FileErrorKind::CannotOpen, "the file cannot be read");
    return ReadMenuText(*bytes, windowCount, menus);
}

FileStatus WriteMenuFile(const std::filesystem::path& projectFile, const ProjectMenus& menus) {
    const std::filesystem::path file = MenuFilePath(projectFile);
    // With no menus the file is removed instead; removing a file that does not exist reports no
    // error, so saving a project that never had menus succeeds.
    if (!menus.Empty()) return WriteFileAtomically(file, MenuFileText(menus));
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) return FileStatus::Failure(FileErrorKind::CannotWrite, error.message());
    return FileStatus::Success();
}

}  // namespace gux
