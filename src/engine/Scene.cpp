/*
 * Drives the components of one element tree through their lifecycle and passes frames, sound time
 * and ad events to them. The stage kept in each component decides what it gets next: awakeAndStart
 * brings those present to Started, update does the same for later arrivals, and destroy ends each
 * one once.
 */
#include "engine/Scene.h"

#include "engine/Ads.h"
#include "engine/Log.h"

namespace numeria {

Scene::Scene(std::string name, Engine& engine, const FrameTime& time)
    : name_(std::move(name)), engine_(engine), root_(std::make_unique<Element>(name_)), routines_(time) {
    root_->attach(this);
}

Scene::~Scene() { destroy(); }

Element* Scene::find(std::string_view name) {
    Element* found = root_->find(name);
    // emplace reports an insertion only the first time, which limits the log to one line per name.
    if (kReportsMissingElements && !found && reportedMissing_.emplace(name).second)
        Log::line("SCENE: " + name_ + " has no element " + std::string(name));
    return found;
}

void Scene::awakeAndStart() {
    // Collecting first lets Awake and Start add components without disturbing the walk; the added
    // ones stay New until update reaches them. Every collected component is awake before the first
    // Start.
    std::vector<Component*> all;
    root_->visit([&](Element& e) {
        for (const auto& c : e.components()) all.push_back(c.get());
    });
    for (Component* c : all) {
        c->stage_ = Component::Stage::Awake;
        c->Awake();
    }
    for (Component* c : all) {
        c->stage_ = Component::Stage::Started;
        c->Start();
    }
}

void Scene::update() {
    root_->visitWithComponents([&](Element& e) {
        // Index loop: Update() may add components to this element.
        for (std::size_t i = 0; i < e.components().size(); ++i) {
            Component* c = e.components()[i].get();
            if (c->stage_ == Component::Stage::New) {
                c->stage_ = Component::Stage::Awake;
                c->Awake();
            }
            // Not an else: a New component gets Awake, Start and its first Update in the same
            // pass.
            if (c->stage_ == Component::Stage::Awake) {
                c->stage_ = Component::Stage::Started;
                c->Start();
            }
            c->Update();
        }
    });
}

void Scene::advanceSounds(float seconds) {
    root_->visitWithSounds([&](Element& e) {
        if (e.sound) e.sound->advance(seconds);
    });
}

bool Scene::deliver(const AdEvent& event) {
    bool taken = false;
    root_->visitWithComponents([&](Element& e) {
        for (std::size_t i = 0; i < e.components().size(); ++i) {
            Component& c = *e.components()[i];
            // Once taken is true the question is skipped, but OnAdEvent still goes to every
            // component visited.
            taken = taken || c.takesAdEvents();
            c.OnAdEvent(event);
        }
    });
    return taken;
}

void Scene::destroy() {
    if (destroyed_) return;
    // Set first, so a call from within OnDestroy, or the destructor after an explicit destroy,
    // returns at once.
    destroyed_ = true;
    routines_.clear();
    root_->visit([&](Element& e) {
        for (const auto& c : e.components()) {
            if (c->stage_ != Component::Stage::Destroyed) {
                c->stage_ = Component::Stage::Destroyed;
                c->OnDestroy();
            }
        }
    });
    // Routines started by OnDestroy() never run.
    routines_.clear();
}

}  // namespace numeria
