/*
 * Writes MenuItemSelected, the single subroutine of the menu handler source. It is a select over
 * the windows of ProjectMenus, with an inner select on the item number. Each item's block shows
 * its menu path, caption, shortcut and description, a warning for exit items, and the check and
 * enable calls the user may make. A project without menus gets no text at all, which is the case
 * HandlerSourceKind::OnlyWithMenus describes.
 */
#include "generator/menu_handlers.h"

#include "generator/handler_source_parts.h"

namespace gux {
namespace {

constexpr std::string_view kBlockPrefix = "\t\t\t\t!";
constexpr ManagementCall kMenuItemCalls[] = {{"CheckGUXMenuItem", ",on)"}, {"EnableGUXMenuItem", ",on)"}};

void WriteItemBlock(TextFileWriter& writer, const WindowMenu& menu, const MenuEntry& item) {
    writer.Line("\t\t\t\tcase(", item.Number, ")");
    writer.Line(kBlockRule);
    writer.Line("\t\t\t\t!  Put here your handler/subroutine for menu item #", item.Number);
    writer.Line(kBlockPrefix, "  ", MenuItemPath(menu, item.Number));
    writer.Line("\t\t\t\t!  Item caption:");
    writer.Line(kBlockPrefix, "  <<", item.Caption, ">>");
    // An empty shortcut is written as the word none, so the line is never left blank after the
    // label.
    writer.Line("\t\t\t\t!  Shortcut: ", item.Shortcut.empty() ? std::string_view("none") : item.Shortcut);
    writer.Line("\t\t\t\t!  Item description:");
    writer.Line(kBlockPrefix, "  == ", item.Description);
    writer.Line(kBlockPrefix);
    // Exit items get two extra lines warning that, after the handler runs, the item closes window
    // #1 and with it the application.
    if (item.Exit) {
        writer.Line("\t\t\t\t!  Remember, please, that after this code runs");
        writer.Line("\t\t\t\t!  this item will close window #1 (and the application).");
    }
    WriteManagementComment(writer, "subroutines", {kMenuItemCalls}, menu.Window, item.Number, "menu item");
    writer.Line(kBlockRule);
}

}  // namespace

void WriteMenuHandlers(const ProjectMenus& menus, TextFileWriter& writer) {
    // Returning before the header leaves the whole output empty, so a project without menus gets
    // an empty text for this source.
    if (menus.Empty()) return;
    WriteSubroutineHeader(writer, {"subroutine MenuItemSelected(WndNumber,ItemNumber)",
                                   "integer*4 WndNumber,ItemNumber",
                                   {"! Purpose - handler for the items of the windows' menu bars, called when",
                                    "!           an item is clicked or its shortcut is pressed"},
                                   {
                                       "!\t\t       WndNumber     - current window number",
                                       "!\t\t       ItemNumber    - current menu item number",
                                   }});
    writer.Line("\tselect case(WndNumber)");
    for (const WindowMenu& menu : menus.Windows) {
        writer.Line("\t\tcase(", menu.Window, ")");
        writer.Line("\t\t\tselect case(ItemNumber)");
        // Numbers 1 through MenuItemCount are probed in order, and any number FindMenuItem does
        // not resolve is skipped. For example, a count of 3 with no item 2 gives cases 1 and 3
        // only.
        for (int number = 1; number <= MenuItemCount(menu); ++number) {
            if (const MenuEntry* item = FindMenuItem(menu, number)) WriteItemBlock(writer, menu, *item);
        }
        writer.Line("\t\t\tend select");
    }
    writer.Line("\tend select");
    WriteSubroutineEnd(writer);
}

}  // namespace gux
