#!/usr/bin/env python3
"""A new game played end to end, as a player plays it, through the program itself.

Runs `numeria --screenshot FINAL --script -` and talks its line protocol through a
pipe: one command a line, one answer a line. From the logo it plays the opening's
dialogs and both tutorial battles (the guide's lines tapped through, the skill button
in the second), draws at the summoning circle, then plays the story chapters' eight
battles each from the quest map with their dialogs, up to the last chapter's
to-be-continued popup (game progress 21). On the way it buys a card in the shop,
enhances the starter at home, spends its gems on rare draws and equips the guardian of
the highest grade, trains that one on the levels already won, passes every grade exam
of the academy (E to S: the wins and the right answers each needs are earned on the
map), and merges eight fragments of one species at the summoning circle.

Every question is read from the battle's question band and answered on the pad; the
guardian's skill is used whenever its gauge is full; a won battle's +50% video is
watched, a lost one is revived by video once, and a level that is still lost is tried
again after training on the levels below it. Last, the game is started again on the
same data folder and must go from the cover to the city.

It fails (exit 1) on any `error:` answer, on a scene that does not come when it should,
on a battle it cannot win after training, on a grade, a purchase, an enhancement or a
merge that does not show on the screen, on a save file that does not read back (the
game logs each one it has to set aside), and on a chapter after which game.ksv does not
hold the game progress the chapter leads to (21 at the end, and after the restart). A picture of every scene and popup on the way,
taken once the screen transition has opened, is kept in SHOTS_DIR.

usage: e2e.py NUMERIA SHOTS_DIR [--seed N]
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time


class Failure(Exception):
    pass


# A fixed start of the game's wall clock, so that days, weeks and the energy clock fall
# the same way on every run (the clock is moved on by the script, never by real time).
CLOCK_START = "2026-03-02T09:00:00"


class Game:
    def __init__(self, binary, shots, seed, data=None, shot_count=0, clock=CLOCK_START):
        self.binary = binary
        self.seed = seed
        self.shots = shots
        self.shot_count = shot_count
        self.commands = 0
        self.battles = 0
        self.data = data or tempfile.mkdtemp(prefix="numeria-e2e-")
        os.makedirs(shots, exist_ok=True)
        self.errors = open(os.path.join(self.data, "e2e-stderr.txt"), "a")
        command = [binary, "--screenshot", os.path.join(shots, "zz-final.png"), "--script", "-",
                   "--data-dir", self.data, "--seed", str(seed)]
        if clock:
            command += ["--clock", clock]
        self.proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=self.errors, text=True, bufsize=1)
        self.pictured = set()
        # The levels won so far, in the order they were first won: the training ladder.
        self.ladder = []
        self.rung = 0  # the ladder's level the equipped guardian trains on next

    def said(self):
        """What the game logged so far (its log is echoed on standard error)."""
        self.errors.flush()
        with open(os.path.join(self.data, "e2e-stderr.txt")) as f:
            return f.read()

    def ask(self, line):
        self.commands += 1
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        if not answer:
            raise Failure(f"the game ended while answering {line!r}")
        return answer.rstrip("\n")

    def do(self, line):
        answer = self.ask(line)
        if answer.startswith("error:"):
            raise Failure(f"{line!r} answered {answer!r} in {self.scene()}")
        return answer

    def scene(self):
        return self.ask("scene")

    def shown(self, element):
        return self.ask("shown " + element) == "true"

    def text(self, element):
        return self.do("text " + element)

    def run(self, seconds):
        self.do(f"run {seconds}")

    def shot(self, what):
        self.shot_count += 1
        name = f"{self.shot_count:03d}-{what}.png"
        self.do("shot " + os.path.join(self.shots, name))

    def first_shot(self, what):
        """A picture of something met for the first time only."""
        if what not in self.pictured:
            self.pictured.add(what)
            self.shot(what)

    def transition_open(self):
        """The scene's transition overlay has opened and faded away."""
        return not self.shown("Transition/animatorOpen") and not self.shown("Transition/animatorClose")

    def settle(self, seconds=6):
        """Waits for the scene's transition to open (a scene that keeps it closed, or
        never had one, after `seconds`)."""
        for _ in range(int(seconds * 10)):
            if self.transition_open():
                return
            self.run(0.1)

    def wait_scene(self, scene, seconds=10):
        for _ in range(int(seconds * 10)):
            if self.scene() == scene:
                self.settle()
                return
            self.run(0.1)
        raise Failure(f"no {scene} after {seconds} s; still in {self.scene()}")

    def quit(self, keep=False):
        try:
            self.ask("quit")
            self.proc.stdin.close()
            self.proc.wait(timeout=60)
        finally:
            if self.proc.poll() is None:
                self.proc.kill()
            self.errors.close()
            if not keep:
                shutil.rmtree(self.data, ignore_errors=True)

    # [SECTION] Story dialogs

    def tell(self, name, skip_after=None, shots=True):
        """Taps the dialog box until the dialog scene ends; one picture of its start.
        With skip_after, the skip button after that many taps."""
        self.settle()
        self.run(0.5)
        if shots:
            self.shot(f"dialog-{name}")
        for n in range(20000):
            if skip_after is not None and n == skip_after and self.scene() == "DialogScene":
                self.do("tap buttonSkip")
                self.run(0.5)
            if self.scene() != "DialogScene":
                return
            for popup in ("popupTobeContinue", "popupGradeUp", "popupChapter1"):
                if self.shown(popup) and shots and popup not in self.popups_seen:
                    self.popups_seen.add(popup)
                    self.run(0.5)
                    self.shot("popup-" + popup)
            if self.shown("DialogBox"):
                self.do("tap DialogBox")
            self.run(0.05)
        raise Failure(f"the dialog {name} never ended")

    popups_seen = set()

    # [SECTION] Battles

    def read_answer(self):
        op = self.text("QuestionBand/Operation")
        try:
            a = int(self.text("QuestionBand/Number1"))
            b = int(self.text("QuestionBand/Number2"))
        except ValueError:
            return None
        if op == "+":
            return a + b
        if op == "-":
            return a - b
        if op == "\u00d7":
            return a * b
        if op == "\u00f7" and b != 0:
            return a // b if a * b >= 0 else -(abs(a) // abs(b))
        return None

    def answer_once(self):
        right = self.read_answer()
        if right is None:
            self.run(0.1)
            return
        for digit in str(abs(right)):
            self.do("tap AnswerPad/Button" + digit)
        if right < 0:
            self.do("tap AnswerPad/ButtonMinus")
        if self.text("QuestionBand/Answer") != str(right):
            # Typed while the last hit still played: clear it and try again.
            for _ in range(8):
                if not self.text("QuestionBand/Answer"):
                    break
                self.do("tap AnswerPad/ButtonDelete")
            self.run(0.1)
            return
        self.do("tap AnswerPad/ButtonOK")
        for _ in range(40):
            if not self.text("QuestionBand/Answer") or self.shown("PopupResult"):
                return
            self.run(0.1)

    def fight(self, name, tutorial=None, shots=True):
        """One battle from its start screen to its result; True for a win. A won
        battle's +50% video is watched; a lost one is revived by video once."""
        self.battles += 1
        self.run(1.0)
        if shots:
            self.shot(f"battle-{name}-start")
        self.do("press PressStartBattle")
        self.run(3.5)
        if tutorial is not None:
            if not self.shown("ShowTutorial"):
                raise Failure("the tutorial's guide does not show")
            self.shot(f"battle-{name}-guide")
            for _ in range(400):
                if not self.shown("ShowTutorial"):
                    break
                if tutorial == 1 and self.shown("ArrowSkill"):
                    self.run(0.5)
                    self.shot(f"battle-{name}-skill")
                    self.do("tap ButtonUseSkill")
                    break
                self.do("tap TutorialPanel")
                self.run(0.1)
        revived = False
        for n in range(6000):
            if self.shown("PopupResult"):
                self.run(1.0)
                if self.text("TextLevelEnd") == "BATTLE WIN!":
                    break
                if revived or not (self.shown("ButtonRewardRevive") and "Revive" in self.text("TextRewardOrRevive")):
                    break
                # A lost fight goes on after a video, against the enemies as they stood.
                if shots:
                    self.shot(f"battle-{name}-lost")
                revived = True
                self.do("ads reward")
                self.do("tap ButtonRewardRevive")
                for _ in range(200):
                    if not self.shown("PopupResult"):
                        break
                    self.run(0.1)
                if self.shown("PopupResult"):
                    break  # the day's revives are used up: the button no longer acts
                self.run(3.5)
                continue
            if tutorial is None and self.shown("ButtonUseSkill"):
                self.do("tap ButtonUseSkill")  # the gauge is full: the guardian's skill
            self.answer_once()
            if n == 6 and shots:
                self.shot(f"battle-{name}-fight")
        else:
            raise Failure(f"the battle {name} never ended")
        self.run(1.0)
        won = self.text("TextLevelEnd") == "BATTLE WIN!"
        if won and tutorial is None and "+50%" in self.text("TextRewardOrRevive"):
            # Half the rewards again for a video (the button stays dim once the day's
            # five are used up, and then does nothing).
            self.do("ads reward")
            self.do("tap ButtonRewardRevive")
            self.run(0.5)
            if shots:
                self.first_shot("battle-video")
            self.run(3.0)  # the stand-in network's video plays to its end, then pays
        if shots:
            self.shot(f"battle-{name}-result")
            if self.shown("BoxLevelup"):
                self.shot(f"battle-{name}-levelup")
        return won


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    seed = int(argv[argv.index("--seed") + 1]) if "--seed" in argv else 7
    started = time.time()
    game = Game(argv[1], argv[2], seed)
    try:
        play(game)
    except Failure as failure:
        print(f"e2e: FAILED: {failure}")
        game.shot("failure") if game.proc.poll() is None else None
        print("e2e: 0 passed, 1 failed")
        return 1
    finally:
        commands, battles = game.commands, game.battles
        if game.proc.poll() is None and not game.proc.stdin.closed:
            game.quit()
    print(f"e2e: {commands} commands, {battles} battles, {game.shot_count} pictures, "
          f"{time.time() - started:.1f} s")
    print("e2e: 1 passed, 0 failed")
    return 0


def note(game, what):
    print(f"e2e: {what} ({game.battles} battles, {game.commands} commands)", flush=True)


def play(game):
    game.wait_scene("CoverScene", 120)
    game.shot("cover")
    game.do("press clickFromCover")
    game.wait_scene("DialogScene", 120)
    game.tell("begining")
    game.wait_scene("BattleScene")
    if not game.fight("tutorial-basics", tutorial=0):
        raise Failure("the first tutorial battle was lost")
    game.do("tap ButtonResult")
    game.wait_scene("DialogScene")
    game.tell("after-tutorial")
    game.wait_scene("BattleScene")
    if not game.fight("tutorial-skill", tutorial=1):
        raise Failure("the skill tutorial battle was lost")
    game.do("tap ButtonResult")
    game.wait_scene("DialogScene")
    game.tell("summon-phi")
    game.wait_scene("CityScene")
    game.shot("city")
    check_saves(game)

    summon_draw(game)
    for n, chapter in enumerate(CHAPTERS[:min(CHAPTER_COUNT, 3)]):
        play_chapter(game, n, chapter)
        check_saves(game)
    note(game, "three chapters played")
    shop_purchase(game, ["Divide Slime"])
    check_saves(game)
    enhance(game)
    check_saves(game)
    grade_exam(game, "E", "D")
    check_saves(game)
    # The gems spent on rare draws; the guardian of the highest grade equipped and
    # trained on the levels won so far until it wins the last of them.
    rare_draws(game)
    if equip_best(game, shots=True):
        train_up(game)
    check_saves(game)
    if CHAPTER_COUNT > 3:
        play_chapter(game, 3, CHAPTERS[3])
        check_saves(game)
        grade_exam(game, "D", "C")
        play_chapter(game, 4, CHAPTERS[4])
        check_saves(game)
        note(game, "five chapters played")
        grade_exam(game, "C", "B")
        grade_exam(game, "B", "A")
        merge_fragments(game)
        check_saves(game)
        grade_exam(game, "A", "S")
        check_saves(game)
        rare_draws(game)
        if equip_best(game):
            train_up(game)
    for n, chapter in enumerate(CHAPTERS[5:CHAPTER_COUNT], start=5):
        play_chapter(game, n, chapter)
        check_saves(game)
    if CHAPTER_COUNT == len(CHAPTERS):
        if "popupTobeContinue" not in game.popups_seen:
            raise Failure("the last chapter ended without its to-be-continued popup")
        check_progress(game, 21)
    restart(game)


CHAPTER_COUNT = int(os.environ.get("E2E_CHAPTERS", "6"))
TRAINING = int(os.environ.get("E2E_TRAINING", "6"))  # training battles after a lost level

# The six story stages: the map flag, and the game progress after the chapter.
CHAPTERS = [
    ("flagStage1_grassland", 6),
    ("flagStage2_forest", 9),
    ("flagStage3_river", 12),
    ("flagStage4_desert", 15),
    ("flagStage5_ruins", 18),
    ("flagStage6_volcano", 21),
]


SAVE_FILES = ["player.ksv", "game.ksv", "guardian.ksv"]  # the ones a new game writes at once


def check_saves(game):
    """Every save the game read so far read back (it logs each one it had to set aside),
    and the save files stand in the data folder."""
    for line in game.said().splitlines():
        if line.startswith("SAVE:") and ("damaged" in line or "cannot" in line):
            raise Failure(f"a save file did not read back: {line}")
    missing = [f for f in SAVE_FILES if not os.path.exists(os.path.join(game.data, f))]
    if missing:
        raise Failure(f"no save file {', '.join(missing)} in the data folder")


def saved_record(path, class_name):
    """The Int32 members of a save file whose root record is one class of Int32 members
    (as game.ksv's GameData is), by name: the MS-NRBF class record's member names, their
    types, the library id, then the values."""
    with open(path, "rb") as f:
        data = f.read()

    def string_at(at):  # a length-prefixed string, its length in 7-bit groups
        length, shift = 0, 0
        while True:
            byte = data[at]
            at += 1
            length |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                return data[at:at + length].decode("utf-8"), at + length

    name = class_name.encode()
    at = data.find(bytes([len(name)]) + name)
    if at < 0 or data[at - 5] != 5:  # ClassWithMembersAndTypes, then its object id
        raise Failure(f"{os.path.basename(path)} holds no {class_name} record")
    _, at = string_at(at)
    (count,) = struct.unpack_from("<i", data, at)
    at += 4
    names = []
    for _ in range(count):
        member, at = string_at(at)
        names.append(member)
    kinds, codes = data[at:at + count], data[at + count:at + 2 * count]
    if any(k != 0 for k in kinds) or any(c != 8 for c in codes):
        raise Failure(f"{os.path.basename(path)}: {class_name} has members other than Int32")
    at += 2 * count + 4  # the types, then the library id
    return dict(zip(names, struct.unpack_from(f"<{count}i", data, at)))


def check_progress(game, expected):
    """The game progress saved in game.ksv (the driver answers once a frame's saves are
    on disk, so the file stands as the game left it)."""
    saved = saved_record(os.path.join(game.data, "game.ksv"), "GameData")["progress"]
    if saved != expected:
        raise Failure(f"game.ksv holds game progress {saved}, not {expected}")


def restart(game):
    """The game started again on the same data folder goes from the cover straight to
    the city: the saved progress read back."""
    data, count = game.data, game.shot_count
    game.quit(keep=True)
    again = Game(game.binary, game.shots, game.seed, data=data, shot_count=count, clock="2026-09-01T09:00:00")
    try:
        again.wait_scene("CoverScene", 120)
        again.do("press clickFromCover")
        for _ in range(600):
            if again.scene() in ("CityScene", "DialogScene"):
                break
            again.run(0.1)
        if again.scene() != "CityScene":
            raise Failure(f"after a restart the cover led to {again.scene()}, not the city")
        again.settle()
        again.shot("city-after-restart")
        check_saves(again)
        if CHAPTER_COUNT:
            check_progress(again, CHAPTERS[CHAPTER_COUNT - 1][1])
    finally:
        again.quit()


def to_city(game):
    if game.scene() == "CityScene":
        return
    game.do("press toCity" if game.scene() == "MapScene" else "press goToCity")
    game.wait_scene("CityScene")


def summon_draw(game):
    game.do("tap ToSummon")
    game.wait_scene("SummonScene")
    game.shot("summon")
    game.do("ads reward")  # the free draw's video plays to its end
    game.do("tap buttonNormalSummon")
    for _ in range(150):
        if game.shown("drawSummonButton") or game.shown("PopupOffer"):
            break
        if game.shown("PopupVideo") or _ == 10:
            game.shot("summon-video") if _ == 10 else None
        game.run(0.1)
    if game.shown("PopupOffer"):
        raise Failure("the draw was refused: " + game.text("ConfirmationOffer"))
    game.shot("summon-process")
    game.do("tap drawSummonButton")
    game.run(2.5)
    game.shot("summon-result")
    game.do("tap buttonBackResult")
    game.run(0.5)
    game.do("tap BackToCity")
    game.wait_scene("CityScene")


def shop_purchase(game, names):
    """Buys the named cards in the card store, each found on its page by its name."""
    to_city(game)
    game.do("tap ToShop")
    game.wait_scene("ShopScene")
    game.shot("shop")
    game.do("tap ButtonCardStore")
    game.run(0.5)
    game.shot("shop-card-store")
    for name in names:
        for _ in range(3):
            slot = next((n for n in range(1, 6) if game.text(f"ShopCardName{n}") == name), None)
            if slot:
                break
            game.do("tap ShopArrowRight")
            game.run(0.3)
        else:
            raise Failure(f"no card {name} in the store")
        gold = int(game.text("CurrencyHeader/textGold"))
        game.do(f"tap ShopSlot{slot}")
        game.run(0.3)
        game.shot("shop-confirm")
        game.do("tap ButtonYesBuy")
        game.run(0.5)
        if int(game.text("CurrencyHeader/textGold")) >= gold:
            raise Failure(f"buying {name} charged nothing")
    game.shot("shop-bought")
    game.do("tap BackToCity")
    game.wait_scene("CityScene")


def enhance(game):
    """Enhances the equipped starter (the grid's first slot) with the two guardians
    that came last (the card just bought and the one before it)."""
    to_city(game)
    game.do("tap ToHome")
    game.wait_scene("HomeScene")
    game.shot("home")
    game.do("tap MenuEquip")
    game.run(0.5)
    game.shot("home-equip-tab")
    game.do("tap MenuEnhance")
    game.run(0.5)
    game.shot("home-enhance")
    filled = [n for n in range(1, 13) if game.do(f"sprite ShowEnhanceSlot{n}") != "iconBlankGuardian"]
    if len(filled) < 3:
        raise Failure(f"only {len(filled)} guardians to enhance with")
    gold = int(game.text("CurrencyHeader/textGold"))
    for n, slot in enumerate((filled[0], filled[-2], filled[-1])):
        game.do(f"tap EnhanceSlot{slot}")
        game.run(0.2)
        if not game.shown("boxPopupSelectEnhance"):
            raise Failure(f"the enhance slot {slot} asks nothing")
        if n == 0:
            game.shot("home-enhance-pick")
        game.do("tap ButtonYesSelectEnhance")
        game.run(0.2)
    game.shot("home-enhance-picked")
    game.do("tap ShowEnhanceButton")
    game.run(1.0)
    if not game.shown("PopupSuccess"):
        raise Failure("no enhancement: " + game.text("textEnhanceCost"))
    game.shot("home-enhance-success")
    if int(game.text("CurrencyHeader/textGold")) >= gold:
        raise Failure("the enhancement charged nothing")
    game.do("tap ButtonCloseSuccess")
    game.run(0.3)


# [SECTION] Academy

GRADES = "EDCBAS"


def academy(game):
    """The academy, its exam panel filled; the player's grade as the panel shows it."""
    to_city(game)
    game.do("clock +3600")  # energy for the exam
    game.do("tap ToAcademy")
    game.wait_scene("AcademyScene")
    game.run(0.5)  # the panel is filled a second after the scene starts
    return game.text("ExamTitle").rsplit(" ", 1)[-1]


def exam_needs(game):
    """What the academy's panel says is still missing for the next exam, or None when
    the exam is open: wins ("wins", count) or right answers per operator
    ("answers", [+, -, x, /], the count each needs)."""
    want = game.text("ExamReqDesc")
    have = game.text("ExamCurrent")
    number = int("".join(c for c in want if c.isdigit()) or 0)
    if "WIN" in want:
        wins = int(have.rsplit(" ", 1)[-1])
        return None if wins >= number else ("wins", number - wins)
    counts = [int(part.split(":")[1].split()[0]) for part in have.split("\\n")[1].split("(")[1:]]
    return None if min(counts) >= number else ("answers", counts, number)


def grade_exam(game, grade, next_grade):
    """The academy's grade exam for `next_grade`: first its requirement earned on the
    map (wins or right answers, by training), then its talk and its battle, tried again
    after more training when lost. Checked: the academy shows the new grade after it."""
    for attempt in range(80):
        shown = academy(game)
        if shown != grade:
            raise Failure(f"the academy shows grade {shown}, expected {grade}")
        needs = exam_needs(game)
        if needs is None:
            break
        if attempt == 0:
            game.shot(f"academy-{grade}")
        note(game, f"the {next_grade} exam needs {needs}")
        go_to_map(game)
        earn(game, needs)
    else:
        raise Failure(f"the requirement of the {next_grade} exam was never met")
    game.shot(f"academy-{grade}-open")
    for attempt in range(8):
        if attempt:
            game.do("clock +86400")  # the next day: the day's revives again
            academy(game)
        game.do("tap buttonStartExam")
        game.run(0.3)
        if not game.shown("ButtonYes"):
            raise Failure("the exam does not open: " + game.text("ExamReqDesc"))
        if attempt == 0:
            game.shot(f"academy-{grade}-confirm")
        game.do("tap ButtonYes")
        for _ in range(100):
            if game.scene() in ("DialogScene", "BattleScene"):
                break
            game.run(0.1)
        if game.scene() == "DialogScene":
            game.tell(f"exam-{next_grade}", shots=attempt == 0)
        game.wait_scene("BattleScene")
        won = game.fight(f"exam-{next_grade}-{attempt}", shots=attempt == 0)
        game.do("tap ButtonResult")
        for _ in range(100):
            if game.scene() not in ("BattleScene",):
                break
            game.run(0.1)
        if game.scene() == "DialogScene":
            game.tell(f"exam-{next_grade}-after")
        if won:
            break
        note(game, f"the {next_grade} exam lost: training")
        go_to_map(game)
        train(game, TRAINING * 2)
    else:
        raise Failure(f"the {next_grade} exam was lost eight times")
    shown = academy(game)
    game.shot(f"academy-{next_grade}")
    if shown != next_grade:
        raise Failure(f"the academy does not show grade {next_grade} after the exam: {game.text('ExamTitle')}")
    note(game, f"grade {next_grade}")
    game.do("press goToCity")
    game.wait_scene("CityScene")


# Map levels to earn right answers on: their questions' shares of +, -, x and / (as
# the stage popup lists them) and their three enemies' HP together.
ANSWER_LEVELS = {
    ("flagStage5_ruins", 6): ((25, 25, 25, 25), 2340),
    ("flagStage5_ruins", 8): ((15, 15, 35, 35), 3220),
    ("flagStage4_desert", 8): ((50, 0, 0, 50), 1900),
    ("flagStage4_desert", 7): ((0, 50, 0, 50), 1150),
    ("flagStage4_desert", 6): ((30, 30, 0, 40), 1080),
    ("flagStage3_river", 7): ((25, 25, 50, 0), 1040),
}


def earn(game, needs):
    """Battles on the map towards an exam's requirement: wins on the ladder's top, or
    right answers on the won level that asks most of the operators still short."""
    if needs[0] == "wins":
        train(game, min(needs[1] + 2, 40))
        return
    counts, number = needs[1], needs[2]
    short = [max(0, number - c) for c in counts]
    levels = [lv for lv in ANSWER_LEVELS if lv in game.ladder] or game.ladder[-1:]

    def worth(lv):
        rates, hp = ANSWER_LEVELS.get(lv, ((25, 25, 25, 25), 1))
        return sum(r * s for r, s in zip(rates, short)) * hp
    flag, level = max(levels, key=worth)
    for _ in range(15):
        if not battle_level(game, flag, level, "answers", shots=False):
            train(game, TRAINING)


# [SECTION] Summoning circle

def rare_draws(game):
    """Rare draws while the gems last."""
    to_city(game)
    game.do("tap ToSummon")
    game.wait_scene("SummonScene")
    for n in range(10):
        if int(game.text("CurrencyHeader/textGem")) < int(game.text("textCostGemRare")):
            break
        game.do("ads reward")
        game.do("tap buttonRareSummon")
        for _ in range(150):
            if game.shown("drawSummonButton") or game.shown("PopupOffer"):
                break
            game.run(0.1)
        if game.shown("PopupOffer"):
            if "slot" in game.text("ConfirmationOffer").lower():
                break  # the collection is full
            raise Failure("the rare draw was refused: " + game.text("ConfirmationOffer"))
        game.do("tap drawSummonButton")
        game.run(2.5)
        game.shot(f"summon-rare-{n + 1}")
        game.do("tap buttonBackResult")
        game.run(0.5)
    game.do("tap BackToCity")
    game.wait_scene("CityScene")


def merge_fragments(game):
    """Earns eight fragments of one species on a boss level and merges them at the
    summoning circle; checked: the merged guardian stands in the collection."""
    for attempt in range(40):
        held = fragments(game)
        ready = [f for f in held if f[2] >= 8]
        if ready:
            break
        # The boss level with the most of its fragments held already.
        bosses = [(flag, 8) for flag, _ in CHAPTERS if (flag, 8) in game.ladder]
        go_to_map(game)
        for _ in range(10):
            flag, level = bosses[min(4, len(bosses) - 1)]
            if not battle_level(game, flag, level, "fragments", shots=False):
                train(game, TRAINING)
    else:
        raise Failure("never eight fragments of one species")
    page, slot, count, name = ready[0]
    before = [g["name"] for g in guardians(game)].count(name)
    to_city(game)
    game.do("tap ToSummon")
    game.wait_scene("SummonScene")
    game.do("tap buttonFragments")
    game.run(0.5)
    for _ in range(page - 1):
        game.do("tap ArrowFragmentRight")
        game.run(0.3)
    game.do(f"tap fragmentSlot{slot}")
    game.run(0.3)
    game.shot("summon-fragments")
    game.do("tap ShowButtonSummonFragment")
    game.run(0.5)
    if not game.shown("fragmentPopup"):
        raise Failure(f"no merge of {name}: {game.text('textFragmentCount' + str(slot))} fragments")
    game.shot("summon-merge")
    game.run(4.0)
    game.shot("summon-merge-result")
    if not game.text("FragmentResultName").startswith(name):
        raise Failure(f"the merge of {name} gave {game.text('FragmentResultName')}")
    game.do("tap ButtonCloseFragmentPopup")
    game.run(0.3)
    game.do("tap buttonBackFragment")
    game.run(0.3)
    game.do("tap BackToCity")
    game.wait_scene("CityScene")
    after = [g["name"] for g in guardians(game)].count(name)
    if after != before + 1:
        raise Failure(f"the merged {name} is not in the collection ({before} before, {after} after)")
    note(game, f"{name} merged")


def fragments(game):
    """The fragments held: (page, slot, count, species name), as the fragment screen
    shows them."""
    to_city(game)
    game.do("tap ToSummon")
    game.wait_scene("SummonScene")
    game.do("tap buttonFragments")
    game.run(0.5)
    held = []
    for page in range(1, 20):
        for slot in range(1, 13):
            if not game.shown(f"fragmentSlot{slot}"):
                continue
            game.do(f"tap fragmentSlot{slot}")
            count = int("".join(c for c in game.text(f"textFragmentCount{slot}") if c.isdigit()) or 0)
            held.append((page, slot, count, game.text("FragmentGuardianName")))
        shown_page = game.text("selectedPage")
        game.ask("tap ArrowFragmentRight")
        game.run(0.3)
        if game.text("selectedPage") == shown_page:
            break
    game.do("tap buttonBackFragment")
    game.run(0.3)
    game.do("tap BackToCity")
    game.wait_scene("CityScene")
    return held


# [SECTION] Home: the collection

GRADE_RANK = {"cardGradeD": 1, "cardGradeC": 2, "cardGradeB": 3, "cardGradeA": 4, "cardGradeS": 5}


def strength(status, additional):
    """HP times ATK as the detail shows them: ": HP\n: SP\n: TIME\n: ATK", with the
    ability bonuses beside them as " + (N)" or " - (N)"."""
    def numbers(text, signed):
        out = []
        for line in text.split("\\n"):
            digits = "".join(c for c in line if c.isdigit())
            value = int(digits) if digits else 0
            out.append(-value if signed and "-" in line else value)
        return out + [0] * (4 - len(out))
    base, extra = numbers(status, False), numbers(additional, True)
    return (base[0] + extra[0]) * (base[3] + extra[3])


def open_equip(game):
    to_city(game)
    game.do("tap ToHome")
    game.wait_scene("HomeScene")
    game.do("tap MenuEquip")
    game.run(0.5)


def leave_home(game):
    game.do("press goToCity" if game.ask("shown BackToCity") != "true" else "tap BackToCity")
    game.wait_scene("CityScene")


def guardians(game, stay=False):
    """Every guardian of the collection as its detail shows it, page by page."""
    open_equip(game)
    out = []
    for page in range(1, 40):
        for n in range(1, 13):
            if game.do(f"sprite ShowEnhanceSlot{n}") == "iconBlankGuardian":
                continue
            game.do(f"tap SlotSelect{n}")
            out.append({"page": page, "slot": n, "name": game.text("selectedGuardianName"),
                        "grade": GRADE_RANK.get(game.do("sprite ShowCardGrade"), 0),
                        "equipped": game.do("sprite ButtonEquip") == "equipDisabled",
                        "strength": strength(game.text("selectedGuardianStatus"),
                                             game.text("selectedGuardianStatusAdditional"))})
        shown_page = game.text("selectedPage")
        game.ask("tap ArrowRight")
        game.run(0.3)
        if game.text("selectedPage") == shown_page:
            break
    if not stay:
        leave_home(game)
    return out


def equip_best(game, shots=False):
    """Equips the guardian of the highest grade, the strongest of that grade by its
    detail; True when that is another than the one equipped."""
    every = guardians(game, stay=True)
    best = max(every, key=lambda g: (g["grade"], g["strength"]))
    changed = not best["equipped"]
    if changed:
        for _ in range(40):
            if int(game.text("selectedPage").split()[1]) <= best["page"]:
                break
            game.do("tap ArrowLeft")
            game.run(0.3)
        game.do(f"tap SlotSelect{best['slot']}")
        if game.text("selectedGuardianName") != best["name"]:
            raise Failure(f"the slot of {best['name']} shows {game.text('selectedGuardianName')}")
        game.do("tap ButtonEquip")
        game.run(0.3)
        if game.do("sprite ButtonEquip") != "equipDisabled":
            raise Failure(f"{best['name']} was not equipped")
        if shots:
            game.shot("home-equip")
        note(game, f"{best['name']} equipped")
        game.rung = 0  # a new guardian starts its training at the bottom
    leave_home(game)
    return changed


# [SECTION] Quest map

def go_to_map(game):
    if game.scene() == "MapScene":
        return
    to_city(game)
    game.do("tap ToMap")
    game.wait_scene("MapScene")
    game.first_shot("map")


def start_level(game, flag, level):
    """The map's battle button on a stage's level, with the energy full again."""
    game.do("clock +3600")  # an hour away: the energy has come back
    go_to_map(game)
    game.do("tap " + flag)
    game.run(0.3)
    if level != 1:
        game.do(f"tap buttonLevel{level}")
    game.first_shot("map-" + flag.split("_")[-1])
    game.do("tap buttonBattle")


def battle_level(game, flag, level, name, shots=True):
    """One battle of a map level, its dialogs told; back on the map (or in the dialog
    or the city that comes after it). True for a win; a won level joins the ladder."""
    start_level(game, flag, level)
    game.run(0.3)
    for _ in range(100):
        if game.scene() in ("DialogScene", "BattleScene"):
            break
        game.run(0.1)
    if game.scene() == "DialogScene":
        game.tell(f"{name}-before", shots=shots)
    game.wait_scene("BattleScene")
    won = game.fight(name, shots=shots)
    game.do("tap ButtonResult")
    for _ in range(100):
        if game.scene() in ("DialogScene", "MapScene", "CityScene"):
            break
        game.run(0.1)
    if won and (flag, level) not in game.ladder:
        game.ladder.append((flag, level))
    if game.scene() == "MapScene":
        game.settle()
    return won


def train(game, battles):
    """Battles on the levels won so far: a win moves the training one level up the
    ladder (to its top at most, the level won last), a loss two down."""
    for _ in range(battles):
        top = len(game.ladder) - 1
        game.rung = max(0, min(game.rung, top))
        flag, level = game.ladder[game.rung]
        if battle_level(game, flag, level, "training", shots=False):
            game.rung = min(game.rung + 1, top)
        else:
            game.rung = max(0, game.rung - 2)
        if game.scene() != "MapScene":
            go_to_map(game)


def train_up(game):
    """Trains a newly equipped guardian from the ladder's foot until it wins its top."""
    go_to_map(game)
    for _ in range(400):
        top = len(game.ladder) - 1
        if game.rung >= top:
            break
        train(game, 1)
    note(game, "trained to the top of the ladder")


def win_level(game, flag, level, name):
    """Fights one level until it is won, from the map; its dialogs told on the way;
    after a loss the guardian trains on the levels won before."""
    for attempt in range(12):
        if attempt or level == 8:
            game.do("clock +86400")  # the next day: the day's five revives again
        won = battle_level(game, flag, level, f"{name}-{attempt}" if attempt else name, shots=attempt < 2)
        if won:
            return
        game.wait_scene("MapScene")
        # Grow on the levels won before the next try, as a player would.
        if game.ladder:
            game.rung = len(game.ladder) - 1
            train(game, TRAINING * (1 + attempt // 3))
    raise Failure(f"{name} was lost twelve times")


def play_chapter(game, n, chapter):
    flag, progress_after = chapter
    stage = flag.split("_")[-1]
    for level in range(1, 9):
        win_level(game, flag, level, f"{stage}-{level}")
        for _ in range(100):
            if game.scene() in ("DialogScene", "MapScene", "CityScene"):
                break
            game.run(0.1)
        if level < 8:
            game.wait_scene("MapScene")
    game.wait_scene("DialogScene")
    game.tell(f"{stage}-after-boss")
    game.wait_scene("CityScene")
    game.shot(f"city-after-{stage}")
    check_progress(game, progress_after)
    note(game, f"{stage} won")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
