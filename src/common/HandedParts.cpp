// The builders' check of the parts they hand over (see HandedParts.h).
#include "common/HandedParts.h"

#include "engine/Log.h"
#include "engine/Scene.h"

namespace numeria {

void checkHanded(Scene& scene, const HandedParts& parts) {
    if (!kReportsMissingElements) return;
    for (const std::string& name : parts.missing())
        Log::line("SCENE: " + scene.name() + " has no element " + name + " (not handed over)");
}

}  // namespace numeria
