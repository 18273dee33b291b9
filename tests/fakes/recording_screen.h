// SPDX-License-Identifier: GPL-3.0-or-later
// A Screen that records which part each change told it of, for checking what a face is told.
#pragma once

#include <vector>

#include "screen.h"

namespace zorbelio::fakes {

class RecordingScreen final : public Screen {
public:
    explicit RecordingScreen(Language language = Language::italian) : Screen(language) {}

    std::vector<Part> changes;

protected:
    void showChange(Part part) override { changes.push_back(part); }
};

}  // namespace zorbelio::fakes
