/*
 * Routes a component's routine calls to its scene, reached through the element, so none of them
 * works in a constructor, before adopt() has set that pointer.
 */
#include "engine/Component.h"

#include "engine/Element.h"
#include "engine/Scene.h"

namespace numeria {

Scene& Component::scene() const { return *element_->scene(); }

RoutineHandle Component::startRoutine(Routine routine) { return scene().routines().start(std::move(routine), this); }
void Component::stopRoutine(RoutineHandle handle) { scene().routines().stop(handle); }
void Component::stopAllRoutines() { scene().routines().stopAll(this); }
bool Component::isRunning(RoutineHandle handle) const { return scene().routines().isRunning(handle); }

}  // namespace numeria
