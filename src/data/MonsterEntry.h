// MonsterEntry: one row of the monster catalogue, and the raw tables.
//
// The monster catalogue is the fixed table of every monster that can stand in one of a
// battle's three enemy slots, found by its enemy key (the text handed over in
// "sel_enemy1" to "sel_enemy3"). The catalogue exists once per enemy slot; the
// three copies agree except for the rows that only some slots hold and a few cells that
// differ by slot. They are kept here as one table and two small per-slot tables, all in
// MonsterTable.cpp:
//
//   monsterTable()          every row, one per line: slot 1's values where slot 1 holds
//                           the row, else the row's first form ("legendBun" in slot 2,
//                           "tutorMinusCyclop" in slot 3);
//   monsterSlotHoldings()   the rows that only some slots hold, and which;
//   monsterSlotCells()      the cells that a slot holds differently from the table;
//   monsterSecondForms()    the special pictures that the battle swaps into slot 3.
//
// MonsterCatalogue.h assembles the three slot copies from these and answers lookups;
// nothing else should read the raw tables (tests do, to check them against the design).
//
// Texts are views of string literals of the table, so they live for the whole program.
// Choices stay texts, as everywhere in the game: `type` is "+", "-", "×", "÷" or "=",
// `shadow` is "XS", "S", "M", "L" or "blank" (the blank sprite), `move` is "normal" or
// "frontback".
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace numeria {

class MonsterEntry {
public:
    std::string_view key;                     // enemy key; compared exactly (ordinal, case-sensitive)
    std::optional<int> id;                    // species id of the "preview" picture; none = blank sprite ("blank")
    std::string_view name;                    // display name, written to "enN_name"
    std::string_view type;                    // operator symbol "+", "-", "×", "÷", or "=" for none
    int hp;                                   // maximum HP
    int atk;                                  // damage of the normal attack
    int spd;                                  // attack countdown, seconds between two normal attacks
    int exp;                                  // exp for defeating it
    int gold;                                 // gold for defeating it
    int strong;                               // operator code it is strong with: 1 "+", 2 "-", 3 "×", 4 "÷", 9 none
    int weak;                                 // operator code it is weak against (same codes)
    int grade;                                // 1 to 5 = "D" to "S"
    std::string_view shadow;                  // "XS", "S", "M", "L"; "blank" = the blank sprite
    float scale;                              // = 1 // uniform picture scale: 1, 1.1 or 1.3 (z stays 1)
    float offsetY;                            // = 0 // vertical shift on every screen, scene units
    std::optional<float> smallScreenOffsetY;  // further shift on a small screen; none = no shift
    std::string_view move;                    // idle style: "normal" or "frontback"
    std::optional<int> poolNumber;            // 1 to 144 for the "random" draw; none = outside the pool

    constexpr MonsterEntry(std::string_view key_, std::optional<int> id_, std::string_view name_,
                           std::string_view type_, int hp_, int atk_, int spd_, int exp_, int gold_,
                           int strong_, int weak_, int grade_, std::string_view shadow_, float scale_,
                           float offsetY_, std::optional<float> smallScreenOffsetY_,
                           std::string_view move_, std::optional<int> poolNumber_)
        : key(key_), id(id_), name(name_), type(type_), hp(hp_), atk(atk_), spd(spd_), exp(exp_),
          gold(gold_), strong(strong_), weak(weak_), grade(grade_), shadow(shadow_), scale(scale_),
          offsetY(offsetY_), smallScreenOffsetY(smallScreenOffsetY_), move(move_),
          poolNumber(poolNumber_) {}

    bool operator==(const MonsterEntry&) const = default;
};

// A row that only some slots hold; every row not listed here is held by all three.
struct MonsterSlotHolding {
    std::string_view key;
    std::array<bool, 3> heldBySlot;  // [0] slot 1, [1] slot 2, [2] slot 3
};

// The cells of one row that one slot holds differently from monsterTable(). A cell left
// empty keeps the table's value; no override ever clears an optional cell.
struct MonsterCells {
    std::optional<int> hp{};
    std::optional<int> atk{};
    std::optional<int> exp{};
    std::optional<int> gold{};
    std::optional<std::string_view> shadow{};
    std::optional<float> scale{};
    std::optional<float> offsetY{};
    std::optional<float> smallScreenOffsetY{};
    std::optional<std::string_view> move{};
};

struct MonsterSlotCells {
    int slot;  // 1, 2 or 3
    std::string_view key;
    MonsterCells cells;
};

// A legendary enemy's second form: the picture that the battle puts into slot 3 when
// that enemy's HP first falls to half its maximum (setBunSPForm and
// setBlazonSPForm): getGuardianSprite(speciesId, category).
struct MonsterSecondForm {
    std::string_view key;       // the enemy key in "sel_enemy3"
    int speciesId;
    std::string_view category;  // picture category, "special"
    std::string_view operation; // the set-up operation that shows it
};

// The raw tables (MonsterTable.cpp).
std::span<const MonsterEntry> monsterTable();
std::span<const MonsterSlotHolding> monsterSlotHoldings();
std::span<const MonsterSlotCells> monsterSlotCells();
std::span<const MonsterSecondForm> monsterSecondForms();

}  // namespace numeria
