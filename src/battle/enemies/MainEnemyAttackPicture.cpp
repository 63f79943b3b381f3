// MainEnemy's normal-attack picture: the table's picture for the key of the enemy that
// comes in, and the legendary enemies' weapons.
#include "battle/enemies/EnemyAttackPictures.h"
#include "battle/enemies/MainEnemy.h"
#include "engine/Element.h"
#include "engine/PictureHolder.h"

namespace numeria {

void MainEnemy::setEnemyNormalAttack(std::string_view enemyName) {
    const std::optional<EnemyAttackPicture> picture = enemyAttackPictureFor(enemyName);
    if (!picture) return;  // the holder keeps the last picture set (or the scene's)
    if (attackEnemyNormal) attackEnemyNormal->setSprite(picture->sprite);
    switch (picture->weapon) {
        case EnemyWeapon::BunBones:
            // The bones stay for the rest of the scene; the special attack swaps their sprite.
            for (Element* bone : {bunBone1, bunBone2}) {
                if (!bone) continue;
                bone->scale = {1, 1, 1};
                bone->img().sprite = picture->sprite;
            }
            break;
        case EnemyWeapon::BlazonWeapon:
            if (blazonWeapon) blazonWeapon->scale = {-1, 1, 1};
            break;
        case EnemyWeapon::None: break;
    }
}

}  // namespace numeria
