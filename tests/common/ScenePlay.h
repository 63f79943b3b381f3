// ScenePlay: plays a scene through the driver and reports the element look-ups that
// found nothing.
//
// Every screen has one test that starts it, taps through its main panels and then finds
// no "SCENE: <scene> has no element <name>" line in the log: a builder that forgot a
// part, or a controller that looks for a name no builder makes, fails there.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/Driver.h"
#include "engine/Scene.h"

namespace numeria {

inline std::vector<std::string> missingElementLines(const Driver& d) {
    std::vector<std::string> missing;
    for (const std::string& line : d.logLines())
        if (line.rfind("SCENE: ", 0) == 0 && line.find(" has no element ") != std::string::npos) missing.push_back(line);
    return missing;
}

// Taps each element in turn, a few frames apart; a tap the scene refuses fails the test.
inline void tapThrough(Driver& d, std::initializer_list<std::string_view> elements, double pause = 0.3) {
    for (const std::string_view element : elements) {
        const Result tapped = d.tap(element);
        ASSERT_TRUE(tapped) << tapped.error;
        d.runFor(pause);
    }
}

// No look-up of the play so far missed. A build without the check would let this pass
// whatever the scenes do, so such a build fails here instead.
inline void expectNoMissingElement(const Driver& d) {
    ASSERT_TRUE(kReportsMissingElements) << "this build leaves the element check out (NUMERIA_SCENE_CHECKS is off)";
    std::string report;
    for (const std::string& line : missingElementLines(d)) report += "\n  " + line;
    EXPECT_TRUE(report.empty()) << "look-ups that found nothing:" << report;
}

}  // namespace numeria
