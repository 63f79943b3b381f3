// AcademyScene: the builder of the academy ("AcademyScene"): the grade exam, the free
// match and the custom training (see AcademyMenu.h and TouchControllerAcademy.h).
#pragma once

namespace numeria {

class Scene;

void buildAcademyScene(Scene& scene);

}  // namespace numeria
