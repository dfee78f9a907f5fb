/*
 * A test double for gux::Ui. Each call that would ask the user records what it was asked into
 * shown, dialogs or pickers, then pops the next scripted answer from the deque for its kind. A
 * test fills the answer deques before it drives the code under test, then compares the recorded
 * vectors afterwards. A call that finds its deque empty throws std::logic_error naming what was
 * asked, so an unscripted prompt fails the test instead of getting a default answer. ChooseColour
 * and PickColourFromImage both draw from colourAnswers, so their answers must be queued in the
 * order the calls happen.
 */
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/unicode_text.h"
#include "session/ui.h"

// A Ui that answers from a script and records every message and dialog it was shown.
class ScriptedUi : public gux::Ui {
public:
    // One call to ShowMessage. The defaulted == compares all three fields, so a test can compare
    // the whole shown vector against an expected list.
    struct Shown {
        std::string Text;
        std::string Caption;
        gux::MessageStyle Style;
        friend bool operator==(const Shown&, const Shown&) = default;
        // Readable in a failed comparison; "\r" shown as such.
        friend void PrintTo(const Shown& shown, std::ostream* out) {
            // The lambda takes text by value and edits its copy. After each replacement the search
            // resumes at at + 2, past the two inserted characters. For example, "a\rb" prints as
            // a, backslash, r, b.
            const auto visible = [](std::string text) {
                for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 2)) {
                    text.replace(at, 1, "\\r");
                }
                return text;
            };
            *out << "{\"" << visible(shown.Text) << "\", \"" << shown.Caption << "\", style "
                 << static_cast<int>(shown.Style) << "}";
        }
    };
    // One RunNameDialog call with a copy of its entries. It has no ==, so tests compare its fields
    // one by one.
    struct DialogRun {
        gux::NameDialogKind Kind;
        std::vector<std::string> Entries;
        std::string Preselected;
    };
    // A picker or common dialog that was opened: what it was and the title it had.
    struct PickerRun {
        std::string What;
        std::string Title;
        friend bool operator==(const PickerRun&, const PickerRun&) = default;
    };

    // Each deque is consumed front first, one answer per call of its kind, in call order.
    std::deque<gux::NameDialogOutcome> dialogAnswers;
    std::deque<gux::Answer> questionAnswers;
    std::deque<std::string> descriptionAnswers;
    std::deque<std::optional<int>> listAnswers;
    std::deque<std::optional<gux::RectangleSize>> rectangleAnswers;
    std::deque<std::optional<std::int32_t>> colourAnswers;
    std::deque<std::optional<gux::LogFont>> fontAnswers;
    std::deque<std::optional<std::filesystem::path>> fileAnswers;
    // The records are appended in call order and never cleared here. A test that reuses a
    // ScriptedUi sees earlier calls too.
    std::vector<Shown> shown;
    std::vector<DialogRun> dialogs;
    std::vector<PickerRun> pickers;

    gux::Answer ShowMessage(std::string_view text, std::string_view caption, gux::MessageStyle style) override {
        shown.push_back({std::string(text), std::string(caption), style});
        // Only the Question, StopQuestion and Choice styles consume an answer. Other styles are
        // still recorded but return Ok and leave questionAnswers untouched.
        if (style != gux::MessageStyle::Question && style != gux::MessageStyle::StopQuestion &&
            style != gux::MessageStyle::Choice) {
            return gux::Answer::Ok;
        }
        // The question's text goes into the error, so a missing answer says which question was
        // asked.
        return Next(questionAnswers, "question: " + std::string(text));
    }

    gux::NameDialogOutcome RunNameDialog(gux::NameDialogKind kind, const std::vector<std::string>& entries,
                                         std::string_view preselected) override {
        dialogs.push_back({kind, entries, std::string(preselected)});
        return Next(dialogAnswers, "name dialog");
    }

    std::string AskControlDescription(gux::ElementKind kind) override {
        // Title here holds the element kind's number as text, not a title.
        pickers.push_back({"description", std::to_string(static_cast<int>(kind))});
        return Next(descriptionAnswers, "description picker");
    }
    std::optional<int> PickFromList(gux::ListPicker picker, std::string_view title,
                                    std::optional<int> preselected) override {
        // What encodes the picker's number and its preselection. For example, picker 2
        // preselecting 5 records "list 2 preselected 5", and no preselection records "none".
        pickers.push_back({"list " + std::to_string(static_cast<int>(picker)) + " preselected " +
                               (preselected ? std::to_string(*preselected) : "none"),
                           std::string(title)});
        return Next(listAnswers, "list picker");
    }
    std::optional<gux::RectangleSize> PickBoundingRectangle() override {
        pickers.push_back({"bounding rectangle", ""});
        return Next(rectangleAnswers, "bounding rectangle picker");
    }
    // The initial colour argument is ignored. The answer comes only from colourAnswers.
    std::optional<std::int32_t> ChooseColour(std::string_view title, std::int32_t) override {
        pickers.push_back({"colour", std::string(title)});
        return Next(colourAnswers, "colour chooser");
    }
    std::optional<gux::LogFont> ChooseFont(const gux::LogFont&) override {
        pickers.push_back({"font", ""});
        return Next(fontAnswers, "font chooser");
    }
    std::optional<std::filesystem::path> ChooseFileToOpen(std::string_view title, std::string_view filter) override {
        pickers.push_back({"file " + std::string(filter), std::string(title)});
        return Next(fileAnswers, "file dialog");
    }
    // The image path is recorded as UTF-8 in Title. The answer is taken from colourAnswers, the
    // same queue ChooseColour uses.
    std::optional<std::int32_t> PickColourFromImage(const std::filesystem::path& file) override {
        pickers.push_back({"colour from image", gux::Utf8FromPath(file)});
        return Next(colourAnswers, "colour from image picker");
    }

private:
    // Moves the front answer out, then pops it. On an empty deque it throws before touching
    // front(). For example, an unscripted ChooseFont gives "unexpected font chooser".
    template <class T>
    static T Next(std::deque<T>& answers, const std::string& what) {
        if (answers.empty()) throw std::logic_error("unexpected " + what);
        T answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }
};
