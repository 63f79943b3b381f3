/*
 * Finds story rows by linear search and returns pointers into the script's own vectors, valid only
 * while those stay unchanged.
 */
#include "story/StoryScript.h"

namespace numeria::story {

const Step* Block::step(int number) const {
    for (const Step& s : steps)
        if (s.number == number) return &s;
    return nullptr;
}

const Event* Script::event(std::string_view key, std::string_view grade) const {
    const Event* otherGrades = nullptr;
    for (const Event& e : events) {
        if (e.event != key) continue;
        if (key != kExamEvent) return &e;
        if (e.grade == grade) return &e;
        // Kept rather than returned, since an exact grade in a later row must win.
        if (e.grade == kOtherGrades) otherGrades = &e;
    }
    return otherGrades;
}

const Block* Script::block(std::string_view event, std::string_view location) const {
    for (const Block& b : blocks)
        if (b.event == event && b.location == location) return &b;
    return nullptr;
}

const Script& gameStoryScript() {
    // Built on the first call, then shared by later ones.
    static const Script script{gameStoryEvents(), gameStoryBlocks()};
    return script;
}

}  // namespace numeria::story
