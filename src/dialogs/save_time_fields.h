#pragma once

#include <optional>
#include <string_view>

#include "session/ui.h"

namespace gux {

inline constexpr const char* kFieldErrorCaption = "Error";

// The two messages of a numeric field: empty, and unreadable.
struct FieldMessages {
    const char* Fill;      // "Fill the field for ..., please..."
    const char* CheckOut;  // "Check out the field for ..., please..."
};

// Reads the numeric fields of a page when its values are stored, field by field in screen order. The
// first failure shows its message (caption "Error", stop icon) and wins: later fields and checks are
// not looked at, and the failed field is the one to focus.
class SaveTimeFields {
public:
    explicit SaveTimeFields(Ui& ui) : ui_(ui) {}

    // The field's integer, or nothing after a failure (this one or an earlier one).
    std::optional<int> Integer(int fieldId, std::string_view text, const FieldMessages& messages);
    // A range check of the element: when `holds` is false, `message` is shown and the field fails.
    bool Require(int fieldId, bool holds, const char* message);

    [[nodiscard]] bool Ok() const { return !failedField_; }
    // The field to give the focus to after a failure.
    [[nodiscard]] std::optional<int> FailedField() const { return failedField_; }

private:
    void Fail(int fieldId, const char* message);

    Ui& ui_;
    std::optional<int> failedField_;
};

}  // namespace gux
