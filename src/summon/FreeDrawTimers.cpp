/*
 * Keeps both free-draw countdowns current and passes their verdicts to the draw logic. Start
 * repairs the stored due times and reads them once; Update then repeats read, judge, show and hand
 * over each frame. The last good due times live in the component, so a key that stops parsing does
 * not disturb a running countdown.
 */
#include "summon/FreeDrawTimers.h"

#include <string>

#include "engine/Element.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "summon/FreeDrawRule.h"

namespace numeria {
namespace {

FreeDrawReceiver* findReceiver(Scene& scene) {
    FreeDrawReceiver* found = nullptr;
    // The search is for the interface, not a concrete class; the first receiver in visiting order
    // is kept.
    scene.root().visit([&](Element& e) {
        if (!found) found = e.getComponent<FreeDrawReceiver>();
    });
    return found;
}

// A key that is missing, empty or not a date text is due now: it is written as now.
void settleKey(FreeDrawKind kind, DateTime now) {
    const TextKey& key = freeDrawKey(kind);
    const std::string text = key.get();
    if (!text.empty() && !Clock::parse(text)) {
        Log::line("FREEDRAW: \"" + std::string(key.text) + "\" holds \"" + text +
                  "\", not a date; the free draw is due now");
    }
    // An empty text is rewritten without a log line, since a first visit has nothing stored yet.
    if (text.empty() || !Clock::parse(text)) key.set(Clock::toText(now));
}

// Reads a key again; a text damaged since scene start keeps the last good value.
DateTime readKey(FreeDrawKind kind, DateTime last) {
    const std::optional<DateTime> parsed = Clock::parse(freeDrawKey(kind).get());
    return parsed ? *parsed : last;
}

void logSetBack(FreeDrawKind kind, const FreeDrawState& state, bool& logged) {
    // Update calls this every frame, so without the flag the same line would be logged each frame.
    // Each kind has its own flag.
    if (!state.beyondPeriod || logged) return;
    logged = true;
    Log::line("FREEDRAW: \"" + std::string(freeDrawKey(kind).text) + "\" is further away than its " +
              std::to_string(freeDrawPeriodDays(kind)) + "-day wait (" + state.line +
              "); the clock was set back, the draw waits for the stored time");
}

}  // namespace

void SummonFreeDraw::Start() {
    generateSummon = findReceiver(scene());
    // One reading of the clock serves both keys, so two missing keys get the same due time.
    const DateTime now = Clock::now();
    settleKey(FreeDrawKind::Normal, now);
    settleKey(FreeDrawKind::Rare, now);
    nextN = readKey(FreeDrawKind::Normal, now);
    nextR = readKey(FreeDrawKind::Rare, now);
}

void SummonFreeDraw::Update() {
    nextN = readKey(FreeDrawKind::Normal, nextN);
    nextR = readKey(FreeDrawKind::Rare, nextR);
    const DateTime now = Clock::now();
    const FreeDrawState normal = freeDrawState(FreeDrawKind::Normal, now, nextN);
    const FreeDrawState rare = freeDrawState(FreeDrawKind::Rare, now, nextR);
    logSetBack(FreeDrawKind::Normal, normal, loggedNormal_);
    logSetBack(FreeDrawKind::Rare, rare, loggedRare_);
    if (textGoldDrawTimer) textGoldDrawTimer->txt().value = normal.line;
    if (textGemDrawTimer) textGemDrawTimer->txt().value = rare.line;
    // The flags are set even when the scene has no timer texts; a missing text costs the display,
    // not the draw.
    freeNormal_ = normal.isFree;
    freeRare_ = rare.isFree;
    if (generateSummon) generateSummon->setFreeDraws(freeNormal_, freeRare_);
}

}  // namespace numeria
