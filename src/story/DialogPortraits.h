// DialogPortraits: the five portrait components of the dialog scene, and its two
// picture holders.
//
// A portrait shows or hides its element by scale (shown (1,1,1), Phi's (-1,1,1), so
// that he faces the others; hidden (0,0,0)) and puts one of its pictures on its own
// image: one picture per expression of its character, or per look of the exam student.
// An expression changes the picture only: on a hidden portrait it stays hidden, and the
// next show shows the new picture. Whether a shown portrait is in view is the dialog
// player's business (it slides the portraits in and out by their animator flags).
//
// The pictures are set by the scene from the sprite catalogue; a character has exactly
// the expressions that the catalogue names for it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PictureHolder.h"
#include "story/StoryScript.h"

namespace numeria {

class Element;
struct Image;

inline constexpr int kFaceCount = 9;  // the values of story::Face
inline constexpr int kLookCount = 5;  // the values of story::Look

std::string_view faceName(story::Face face);  // "Normal", "Smile", ...
std::string_view lookName(story::Look look);  // "E" .. "A"

class DialogPortrait : public Component {
public:
    Element* objectDisable = nullptr;  // the portrait's element, scaled by show and hide
    Image* image = nullptr;            // the component's own image, taken in Awake

    void Awake() override;
    void show();
    void hide();

    std::string_view character() const { return character_; }
    Vec3 showScale() const { return showScale_; }

protected:
    DialogPortrait(std::string_view character, Vec3 showScale) : character_(character), showScale_(showScale) {}
    void put(const std::string& picture);

private:
    std::string_view character_;
    Vec3 showScale_;
};

// Phi, Beth, the professor and Vector: a picture per expression.
class CharacterPortrait : public DialogPortrait {
public:
    std::array<std::string, kFaceCount> pictures;  // by story::Face; "" where it has none

    bool hasExpression(story::Face face) const { return !pictures[static_cast<std::size_t>(face)].empty(); }
    // Puts the expression's picture on; false, and nothing changes, when it has none.
    bool setExpression(story::Face face);

    void expressionNormal() { setExpression(story::Face::Normal); }
    void expressionSmile() { setExpression(story::Face::Smile); }
    void expressionSad() { setExpression(story::Face::Sad); }
    void expressionShock() { setExpression(story::Face::Shock); }
    void expressionShy() { setExpression(story::Face::Shy); }
    void expressionFocus() { setExpression(story::Face::Focus); }
    void expressionAngry() { setExpression(story::Face::Angry); }
    void expressionSerious() { setExpression(story::Face::Serious); }
    void expressionWounded() { setExpression(story::Face::Wounded); }

protected:
    using DialogPortrait::DialogPortrait;
};

class CharPhiNormal final : public CharacterPortrait {
public:
    CharPhiNormal() : CharacterPortrait("Phi", {-1, 1, 1}) {}
};
class CharBethNormal final : public CharacterPortrait {
public:
    CharBethNormal() : CharacterPortrait("Beth", {1, 1, 1}) {}
};
class CharProfNormal final : public CharacterPortrait {
public:
    CharProfNormal() : CharacterPortrait("Prof", {1, 1, 1}) {}
};
class CharVectorNormal final : public CharacterPortrait {
public:
    CharVectorNormal() : CharacterPortrait("Vector", {1, 1, 1}) {}
};

// The one portrait slot of the exam students, in changing looks. The scene gives its
// image Student D's picture, which the D exam's talks keep.
class CharStudentD final : public DialogPortrait {
public:
    CharStudentD() : DialogPortrait("Student", {1, 1, 1}) {}

    std::array<std::string, kLookCount> pictures;  // by story::Look

    void setLook(story::Look look) { put(pictures[static_cast<std::size_t>(look)]); }
    void changeStudentE() { setLook(story::Look::E); }
    void changeStudentD() { setLook(story::Look::D); }
    void changeStudentC() { setLook(story::Look::C); }
    void changeStudentB() { setLook(story::Look::B); }
    void changeStudentA() { setLook(story::Look::A); }
};

// The card shown when the story gives a guardian card, and the enemy portrait.
class ShowDialogGetCard final : public PictureHolder {
public:
    ShowDialogGetCard() : PictureHolder("ShowDialogGetCard") {}
};
class ShowDialogEnemy1 final : public PictureHolder {
public:
    ShowDialogEnemy1() : PictureHolder("ShowDialogEnemy1") {}
};

}  // namespace numeria
