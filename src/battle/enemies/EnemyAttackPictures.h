// EnemyAttackPictures: the picture an enemy strikes with, chosen by its enemy key.
//
// Every time an enemy comes in, the enemy side puts the normal-attack picture of its key
// on the attack picture holder (AttackEnemyNormal); the attack countdown shows that
// element for each blow. The keys of the 35 operator families are an operator prefix
// ("plus", "minus", "multi", "divide") and the family word ("plusSlime"); 32 families
// strike with one picture whatever the operator, three (the crystals, the big crystals
// and the scorpions) with one picture an operator. A few single keys have a picture of
// their own, and the two legendary enemies also bring their weapons into view.
//
// Keys are compared exactly (case-sensitive). A key without a picture ("random",
// "endless", "blank", three of the legend dragons, anything unknown) changes nothing:
// the holder keeps the picture it has.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace numeria {

// What else comes into view with the picture.
enum class EnemyWeapon {
    None,
    BunBones,      // the two bones of "legendBun", shown and given the picture's sprite
    BlazonWeapon,  // the weapon of "legendMultiDragon", shown mirrored
};

struct EnemyAttackPicture {
    std::string_view sprite;
    EnemyWeapon weapon = EnemyWeapon::None;
};

// The picture of an enemy key; none when the key has no picture.
std::optional<EnemyAttackPicture> enemyAttackPictureFor(std::string_view enemyKey);

// The tables themselves (EnemyAttackPictureTable.cpp), for their checks.
inline constexpr std::string_view kOperatorPrefixes[] = {"plus", "minus", "multi", "divide"};

struct FamilyAttackPicture {
    std::string_view family;  // the key after its operator prefix
    std::string_view sprite;  // shared by the four operators
};
struct OperatorFamilyAttackPicture {
    std::string_view family;
    std::string_view sprites[4];  // in the order of kOperatorPrefixes
};
struct KeyAttackPicture {
    std::string_view key;
    EnemyAttackPicture picture;
};

std::span<const FamilyAttackPicture> familyAttackPictures();
std::span<const OperatorFamilyAttackPicture> operatorFamilyAttackPictures();
std::span<const KeyAttackPicture> keyAttackPictures();

}  // namespace numeria
