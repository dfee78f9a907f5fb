/*
 * Each SaveTimeFields call returns early once any field has failed. Fail both shows the message
 * and records the field, and that record is what makes Ok false.
 */
#include "dialogs/save_time_fields.h"

#include "dialogs/integer_field.h"

namespace gux {

std::optional<int> SaveTimeFields::Integer(int fieldId, std::string_view text, const FieldMessages& messages) {
    if (!Ok()) return std::nullopt;
    // Only the first kNumericFieldLength characters are read; anything after them is ignored.
    text = text.substr(0, std::min(text.size(), kNumericFieldLength));
    if (text.empty()) {
        Fail(fieldId, messages.Fill);
        return std::nullopt;
    }
    const std::optional<int> value = ParseFreeInteger(text);
    if (!value) Fail(fieldId, messages.CheckOut);
    return value;
}

bool SaveTimeFields::Require(int fieldId, bool holds, const char* message) {
    if (!Ok()) return false;
    if (!holds) Fail(fieldId, message);
    return holds;
}

void SaveTimeFields::Fail(int fieldId, const char* message) {
    ui_.ShowMessage(message, kFieldErrorCaption, MessageStyle::Error);
    failedField_ = fieldId;
}

}  // namespace gux
