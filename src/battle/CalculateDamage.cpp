// The right answer's way to the enemy, in its simplest form.
//
// For now a right answer animates the guardian's attack, counts itself and the streak,
// and, while the battle clock runs, the hit box "closes" 0.1 s later, which frees the
// answer lock and asks the next question. The damage itself (abilities, the enemy's
// factor and immunity, the hit picture that writes the enemy's HP and the hit box over
// the enemy) replaces this when the damage rules and the hit boxes are built. With the
// clock stopped no hit picture starts, so nothing frees the lock, as in the full game.
#include "battle/Calculate.h"
#include "battle/CounterTime.h"
#include "battle/Question.h"

namespace numeria {

void Calculate::damage() {
    animateAttack();
    if (operators >= kOpPlus && operators <= kOpDivide) ++answerTRUE[operators - 1];
    ++streaksTRUE;
    if (counterTime && counterTime->startCounter) startRoutine(closeHitBoxAfter(0.1f));
}

Routine Calculate::closeHitBoxAfter(float seconds) {
    co_await wait(seconds);
    hitBoxClosed();
}

}  // namespace numeria
