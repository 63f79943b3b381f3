/*
 * Turns stored progress and the scene key into an event key, checking the opening before the exam.
 */
#include "story/StoryEventChoice.h"

#include "data/StoryStep.h"
#include "story/StoryScript.h"

namespace numeria {

std::string chooseStoryEvent(int progress, std::string_view curScene) {
    if (progress >= 0 && !isOpeningOver(progress)) return std::string(storyEventName(*storyStepOf(progress)));
    if (curScene == story::kExamEvent) return std::string(story::kExamEvent);
    const auto step = storyStepOf(progress);
    // Without a step, or once finished, the caller's key returns unchanged.
    if (step && *step != StoryStep::StoryFinished) return std::string(storyEventName(*step));
    return std::string(curScene);
}

}  // namespace numeria
