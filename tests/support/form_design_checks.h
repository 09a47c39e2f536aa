// Checks shared by the window design suites: sample design values, names, containers, and the
// controls that other windows reach by name.
#pragma once

#include "platform/ui/form.h"

#include <QString>
#include <vector>

namespace testing_support {

struct DesignProp {
    const char* name;
    QString value;
};

// One control's kind, its container (the form's own name for the window itself) and a few of
// its design values, as the by-name property access gives them.
struct DesignSample {
    const char* name;
    const char* kind;
    const char* container;
    std::vector<DesignProp> props;
};

// A colour as the by-name property access writes it.
QString colourText(unsigned colour);

void expectDesignSamples(const ui::Form& form, const std::vector<DesignSample>& samples);

// No name is used twice, and every container is declared before what it holds.
void expectUniqueNamesWithContainersFirst(const ui::Form& form);

// A control placed inside a frame or picture box lies within it (timers have no place).
void expectControlsWithinTheirContainers(const ui::Form& form);

// Reads a file of control names, one a line ('#' starts a comment line), and expects each on the
// form. Returns how many names the file held, so that a test can tell an empty file from a pass.
int expectNamedControlsExist(const ui::Form& form, const QString& namesFile);

}  // namespace testing_support
