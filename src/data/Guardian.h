// Guardian: one row of the species catalogue.
//
// A plain record: public fields in this declaration order, and one constructor that
// takes all seventeen values in the same order. The catalogue itself (163 rows, the row
// with id n at position n) and its two views are in GuardianCatalogue.h. The card shop
// fills the same record with offers of its own; those are not catalogue rows.
//
// Operator codes (`strong`, `weak`): 1 "+", 2 "-", 3 "×", 4 "÷"; a species of every
// operator ("=") has 5 in both. `weak` is the partner of `strong`: + with -, × with ÷.
#pragma once

#include <string>
#include <utility>

namespace numeria {

struct Guardian {
    int id = 0;               // species id, 0 to 162: the row's position in the catalogue
    std::string name;         // display name; no two species share one
    std::string grade;        // "D", "C", "B", "A" or "S"
    std::string typeIcon;     // operator symbol "+", "-", "×", "÷", or "=" for every operator
    int hp = 0;               // base HP, 10 to 120
    int sp = 0;               // skill cost: the size of the skill gauge, 10 to 50
    int atk = 0;              // base attack, 1 to 12
    float time = 0.0f;        // base battle time in seconds, a whole number 50 to 150
    int strong = 0;           // operator code the species is strong with
    int weak = 0;             // operator code the species is weak against
    std::string skill;        // name of the species' skill
    std::string skillDesc;    // the skill as described to the player
    std::string skillType;    // "Direct" or "Effect"; shown only, nothing branches on it
    int price = 0;            // in the currency of costType; no rule reads it
    std::string costType;     // "Gold", "Gem" or "gem"
    std::string habitat;      // a stage name ("Grassland" ... "Portal") or "UNKNOWN"
    std::string desc;         // flavour text, one to three lines separated by '\n'

    Guardian() = default;
    Guardian(int id_, std::string name_, std::string grade_, std::string typeIcon_, int hp_, int sp_,
             int atk_, float time_, int strong_, int weak_, std::string skill_, std::string skillDesc_,
             std::string skillType_, int price_, std::string costType_, std::string habitat_,
             std::string desc_)
        : id(id_), name(std::move(name_)), grade(std::move(grade_)), typeIcon(std::move(typeIcon_)),
          hp(hp_), sp(sp_), atk(atk_), time(time_), strong(strong_), weak(weak_),
          skill(std::move(skill_)), skillDesc(std::move(skillDesc_)), skillType(std::move(skillType_)),
          price(price_), costType(std::move(costType_)), habitat(std::move(habitat_)),
          desc(std::move(desc_)) {}

    bool operator==(const Guardian&) const = default;
};

}  // namespace numeria
