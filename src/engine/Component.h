// Component: game behaviour attached to an element.
//
// Lifecycle, fixed and tested: when a scene is built, Awake() of every component runs
// (tree order), then Start() of every component, all before any Update(). Update() runs
// once a frame in tree order. OnDestroy() runs when the scene ends. A component added
// to a running scene gets Awake() and Start() just before its first Update().
//
// Partners are found by type once, at Start (scene().findObjectOfType<T>()), and kept
// for the scene's life: no component outlives its scene.
#pragma once

#include "engine/Routine.h"

namespace numeria {

class Element;
class Scene;
struct AdEvent;

class Component {
public:
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    // Rewarded-video network events, delivered at the start of a frame. A component
    // that takes them says so, so that an event no one in the scene takes is noticed.
    virtual void OnAdEvent(const AdEvent&) {}
    virtual bool takesAdEvents() const { return false; }

    Element& element() const { return *element_; }
    Scene& scene() const;

    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();
    bool isRunning(RoutineHandle handle) const;

private:
    friend class Element;
    friend class Scene;
    enum class Stage { New, Awake, Started, Destroyed };
    Element* element_ = nullptr;
    Stage stage_ = Stage::New;
};

}  // namespace numeria
