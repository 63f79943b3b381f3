// The card store's stock, one row per offer, in the order the store lists them.
//
// Columns: species id, name, grade, the lowest player grade that sees the row, skill,
// skill text, price, currency. The texts are the store's own, character for character
// ("Mutiply Fungi", "Imune", "actived", "Actived", the two blanks in row 1).
#include <array>
#include <string>

#include "shop/ShopOffers.h"

namespace numeria {
namespace {

// Plain pointers to literals let the whole table be a compile-time constant;
// getListGuardianStoreCard turns rows into Guardian objects on each call. The array's length is
// kShopOfferCount, so the constant must change along with the rows: too many do not compile, and
// too few would leave rows at the end with null texts, which the grade comparison cannot take.
struct OfferRow {
    int id;
    const char* name;
    // The card's own grade, which plays no part in who sees the row: species 161 is an "S" card
    // that a player of grade "E" is already offered.
    const char* grade;
    // Must be one of the letters in kGradeRanks. A letter not listed there would rank -1, below
    // every player grade, and the row would be shown to all known grades.
    const char* from;
    const char* skill;
    const char* skillDesc;
    // A positive amount in the row's currency; ShopCard negates it when it charges the player.
    int price;
    // Exactly "Gem" or "Gold": ShopCard compares the text to choose the icon and colour and to
    // test the balance, and with another spelling the offer could never pass as affordable.
    const char* costType;
};

// clang-format off
constexpr std::array<OfferRow, kShopOfferCount> kOffers = {{
    //  id  name                 grade from skill                    skill text                                                                                 price    currency
    {161, "Legend Bun",         "S", "E", "Dark Bone",              "Gives 50% Normal Attack every 2s,  give 300% Normal Damage after effect end.",            3000,   "Gem"},
    {153, "Plus Sea Dragon",    "S", "S", "Ocean Storm",            "Attack Up 50% damage during skill actived. Gives 300% Normal damage after effect.",       2200,   "Gem"},
    {159, "Multiply Nessie",    "S", "S", "Speed Recovery",         "Heal 25% Max HP.",                                                                        600000, "Gold"},
    {150, "Minus Mantis",       "S", "E", "Rapid Slash",            "Damage 150% Normal Attack.",                                                              2100,   "Gem"},
    {  8, "Supreme Calcu",      "A", "E", "Supreme Defence",        "Imune Attack for 10s.",                                                                   250000, "Gold"},
    {142, "Minus Tyrano",       "A", "S", "Killer Bite",            "Damage 200% Normal Attack, have a chance instant kill the enemy.",                        1200,   "Gem"},
    { 19, "Multiply Cyclop",    "A", "E", "Eye Laser",              "Damage 250% Normal Attack.",                                                              150000, "Gold"},
    {125, "Plus Tricera",       "A", "A", "Spike Roll",             "Damage 250% Normal Attack.",                                                              1100,   "Gem"},
    { 11, "Multiply Ninja",     "A", "E", "Gigant Shuriken",        "Attack Up 70% during skill Actived.",                                                     1000,   "Gem"},
    {124, "Divide Scorpion",    "A", "B", "Poison Smoke",           "Gives 20% Normal Attack every 2s.",                                                       1000,   "Gem"},
    {132, "Divide Big Robot",   "A", "S", "Super Power Reprogram",  "Attack Up 100% during skill Actived.",                                                    150000, "Gold"},
    {110, "Minus Rhino",        "A", "A", "Horn Rush",              "Damage 250% Normal Attack.",                                                              150000, "Gold"},
    {119, "Multiply Crab",      "A", "C", "Cross Pincer",           "Damage 300% Normal Attack.",                                                              150000, "Gold"},
    {107, "Multiply Turtle",    "B", "A", "Turtle Shell",           "Reduce 60% Damage Received during skill activated.",                                      600,    "Gem"},
    {101, "Plus Snake",         "B", "E", "Snake Bite",             "Damage 170% Normal Attack.",                                                              600,    "Gem"},
    { 10, "Minus Cat",          "B", "E", "Cat Paw",                "Damage 300% Normal Attack.",                                                              35000,  "Gold"},
    { 93, "Plus Spider",        "B", "S", "Spider Web",             "Slow down enemy attack 2s during skill actived.",                                         20000,  "Gold"},
    { 83, "Multiply Cactus",    "B", "B", "Needle Armor",           "Give 100% Damage Back to enemy when attacked, during skill activated.",                   20000,  "Gold"},
    { 89, "Plus Ant",           "B", "B", "Ant Bite",               "Damage 100% Normal Attack.",                                                              20000,  "Gold"},
    { 76, "Divide Bird",        "B", "E", "Feather Rain",           "Damage 200% Normal Attack.",                                                              20000,  "Gold"},
    { 86, "Minus Big Slime",    "B", "C", "Slime Sleep",            "Heal 10% Max HP.",                                                                        20000,  "Gold"},
    { 80, "Divide Toad",        "B", "D", "Toad Kick",              "Damage 150% Normal Attack.",                                                              200,    "Gem"},
    { 69, "Plus Bomb",          "C", "B", "Explode",                "Damage 400% Normal Attack, but receive 10% Max HP as damaged.",                           10000,  "Gold"},
    { 55, "Mutiply Fungi",      "C", "C", "Regeneration Spore",     "Heal 3 HP every 2s during skill activated.",                                              100,    "Gem"},
    { 59, "Multiply Fish",      "C", "A", "Tail Slap",              "Damage 200% Normal Attack.",                                                              8000,   "Gold"},
    { 61, "Plus Mole",          "C", "C", "Double Claw",            "Damage 200% Normal Attack.",                                                              8000,   "Gold"},
    { 67, "Multiply Robot",     "C", "D", "Power Reprogram",        "Add 15 more damage during skill activated.",                                              8000,   "Gold"},
    { 43, "Multiply Dog",       "C", "E", "Dog Paw",                "Damage 200% Normal Attack.",                                                              8000,   "Gold"},
    { 51, "Multiply Bee",       "C", "D", "Bee Sting",              "Damage 100% Normal Attack.",                                                              8000,   "Gold"},
    { 28, "Divide Tadpole",     "D", "A", "Bubble Slap",            "Damage 100% Normal Attack.",                                                              5000,   "Gold"},
    { 34, "Minus Bat",          "D", "B", "Absorb Bite",            "Damage 50% Normal Attack + Heal 3 HP.",                                                   5000,   "Gold"},
    { 30, "Minus Worm",         "D", "C", "Tail Drill",             "Damage 100% Normal Attack.",                                                              5000,   "Gold"},
    { 38, "Minus Rock",         "D", "D", "Hard Stone",             "Reduce 50% Damage Received during skill activated.",                                      5000,   "Gold"},
    { 24, "Divide Seed",        "D", "D", "Leaf Growth",            "Add 5 more damage during skill activated.",                                               5000,   "Gold"},
    {  3, "Divide Slime",       "D", "E", "Slime Rest",             "Heal 5 HP.",                                                                              5000,   "Gold"},
}};
// clang-format on

// The grade "E" list's own price.
constexpr int kSnakeSpecies = 101;
// Replaces the 600 of the species' row for a player of grade "E" only; from "D" upwards the row's
// own price holds. The currency is still taken from the row, so this is an amount in Gem.
constexpr int kSnakePriceAtE = 700;

// The position is the rank, lowest first, from "E" = 0 to "S" = 5. The filter compares these
// positions, so the order is part of the store's rules: swapping two letters changes which offers
// a player sees.
constexpr std::array<std::string_view, 6> kGradeRanks = {"E", "D", "C", "B", "A", "S"};

}  // namespace

// Gives grades an order that their letters do not have by themselves, as "S" stands above "A". "B"
// gives 3. Used for the player's grade and for the rows, so both are measured on the same scale.
int shopGradeRank(std::string_view grade) {
    for (std::size_t rank = 0; rank < kGradeRanks.size(); ++rank)
        if (kGradeRanks[rank] == grade) return static_cast<int>(rank);
    // No match, which includes the empty text and lower-case letters, since the comparison is
    // exact. Callers must test for this before using the result as a rank.
    return -1;
}

// Builds the list from the table on each call and hands it over by value, so a caller may keep or
// change it freely, but pointers into it last only as long as its own copy. The lists are
// cumulative: "E" sees 10 rows and each further grade 5 more, up to all 35 for "S". At five to a
// page that is 2 pages for "E" and 7 for "S".
std::vector<Guardian> getListGuardianStoreCard(std::string_view grade) {
    const int rank = shopGradeRank(grade);
    std::vector<Guardian> offers;
    // An unknown grade gets an empty list and no error; ShopCard takes the empty list as its cue
    // to log the grade.
    if (rank < 0) return offers;
    for (const OfferRow& row : kOffers) {
        // Keeps the rows whose lowest grade is at or below the player's. For a "C" player, rank 2,
        // a row from "B" (3) is skipped, while rows from "C" (2) and "D" (1) stay.
        if (shopGradeRank(row.from) > rank) continue;
        // A fresh object for each row, so nothing carries over from the row before. Only the
        // fields set below come from the table; the others keep the values a new Guardian starts
        // with.
        Guardian offer;
        offer.id = row.id;
        offer.name = row.name;
        offer.grade = row.grade;
        offer.skill = row.skill;
        offer.skillDesc = row.skillDesc;
        // Both conditions must hold: the same species costs 600 for a "D" player, and other
        // species cost an "E" player what their row says. Since the price is settled here, the
        // page, the confirmation text and the charge all agree on it.
        offer.price = (grade == "E" && row.id == kSnakeSpecies) ? kSnakePriceAtE : row.price;
        offer.costType = row.costType;
        // Appending keeps the table's order, and ShopCard finds an offer by its position in this
        // list. Moving a row, or changing its lowest grade, therefore shifts the offers after it
        // to other slots and pages. The object is moved out and not used again in this pass.
        offers.push_back(std::move(offer));
    }
    return offers;
}

}  // namespace numeria
