// Runs a check under the C, a German and a French locale: a comma is the
// decimal mark in both, and French groups thousands with a blank.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace ovtest {

// Runs `check` once under each locale, as Qt sets it from the environment.
template <typename Check>
void UnderEveryLocale(Check check)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    for (const char *name : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        // The install script generates these; a machine without them can not
        // show the fault, so missing ones fail rather than pass unseen.
        ASSERT_NE(std::setlocale(LC_ALL, name), nullptr) << name << " is not installed";
        SCOPED_TRACE(name);
        check();
    }
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace ovtest
