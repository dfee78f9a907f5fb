#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/ui.h"

// A Ui that answers from a script and records every message and dialog it was shown.
class ScriptedUi : public gux::Ui {
public:
    struct Shown {
        std::string Text;
        std::string Caption;
        gux::MessageStyle Style;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    struct DialogRun {
        gux::NameDialogKind Kind;
        std::vector<std::string> Entries;
        std::string Preselected;
    };

    std::deque<gux::NameDialogOutcome> dialogAnswers;
    std::deque<gux::Answer> questionAnswers;
    std::vector<Shown> shown;
    std::vector<DialogRun> dialogs;

    gux::Answer ShowMessage(std::string_view text, std::string_view caption, gux::MessageStyle style) override {
        shown.push_back({std::string(text), std::string(caption), style});
        if (style != gux::MessageStyle::Question && style != gux::MessageStyle::StopQuestion) return gux::Answer::Ok;
        if (questionAnswers.empty()) throw std::logic_error("unexpected question: " + std::string(text));
        const gux::Answer answer = questionAnswers.front();
        questionAnswers.pop_front();
        return answer;
    }

    gux::NameDialogOutcome RunNameDialog(gux::NameDialogKind kind, const std::vector<std::string>& entries,
                                         std::string_view preselected) override {
        dialogs.push_back({kind, entries, std::string(preselected)});
        if (dialogAnswers.empty()) throw std::logic_error("unexpected name dialog");
        const gux::NameDialogOutcome outcome = dialogAnswers.front();
        dialogAnswers.pop_front();
        return outcome;
    }
};
