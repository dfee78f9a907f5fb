#pragma once

#include "model/default_project.h"
#include "model/records.h"

// The shipped default project, made once: the smallest project the benchmarks measure.
inline const gux::Project& DefaultProject() {
    static const gux::Project project = [] {
        gux::Project filled;
        gux::FillDefaultProject(filled);
        return filled;
    }();
    return project;
}
