#pragma once

#include <string>

namespace gux {

enum class FileErrorKind {
    None,
    NotFound,           // there is no such file
    NoPermission,       // the file is there, but the user may not read it
    CannotOpen,         // not a file, locked, or cannot be created
    CannotWrite,        // an input/output error while writing or replacing
    Damaged,            // the bytes do not form a project the model can hold
    SignatureMismatch,  // the designer signature or the Designer field is wrong
};

// The outcome of a file operation: errors are values with a reason a person can read (UTF-8 text, which keeps
// every letter of a path).
struct [[nodiscard]] FileStatus {
    FileErrorKind Kind = FileErrorKind::None;
    std::string Reason;

    static FileStatus Success() { return {}; }
    static FileStatus Failure(FileErrorKind kind, std::string reason) { return {kind, std::move(reason)}; }
    [[nodiscard]] bool Ok() const { return Kind == FileErrorKind::None; }
};

}  // namespace gux
