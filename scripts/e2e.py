#!/usr/bin/env python3
"""A new game played end to end, as a player plays it, through the program itself.

Runs `numeria --screenshot FINAL --script -` and talks its line protocol through a
pipe: one command a line, one answer a line. From the logo it plays the opening's
dialogs and both tutorial battles (the guide's lines tapped through, the skill button
in the second), draws at the summoning circle, then plays the first story chapters'
eight battles each from the quest map with their dialogs (a lost fight revived by
video, the level before won again for experience before the next try), buys a card in
the shop, enhances the starter at home, passes the first grade exam in the academy,
spends its gems on rare draws and equips the strongest guardian by its detail.
Every question is read from the battle's question band and answered on the pad; the
guardian's skill is used whenever its gauge is full. Last, the game is started again on
the same data folder and must go from the cover to the city.

It fails (exit 1) on any `error:` answer, on a scene that does not come when it should,
on a battle it cannot win in a few tries, and on a save file that does not read back
(the game logs each one it has to set aside). A picture of every scene and popup on
the way is kept in SHOTS_DIR.

usage: e2e.py NUMERIA SHOTS_DIR [--seed N]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time


class Failure(Exception):
    pass


class Game:
    def __init__(self, binary, shots, seed, data=None, shot_count=0):
        self.binary = binary
        self.seed = seed
        self.shots = shots
        self.shot_count = shot_count
        self.commands = 0
        self.data = data or tempfile.mkdtemp(prefix="numeria-e2e-")
        os.makedirs(shots, exist_ok=True)
        self.errors = open(os.path.join(self.data, "e2e-stderr.txt"), "a")
        self.proc = subprocess.Popen(
            [binary, "--screenshot", os.path.join(shots, "zz-final.png"), "--script", "-",
             "--data-dir", self.data, "--seed", str(seed)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.errors, text=True, bufsize=1)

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

    def wait_scene(self, scene, seconds=10):
        for _ in range(int(seconds * 10)):
            if self.scene() == scene:
                self.run(0.8)  # the transition opens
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

    def tell(self, name, skip_after=None):
        """Taps the dialog box until the dialog scene ends; one picture of its start.
        With skip_after, the skip button after that many taps."""
        self.run(1.0)
        self.shot(f"dialog-{name}")
        for n in range(20000):
            if skip_after is not None and n == skip_after and self.scene() == "DialogScene":
                self.do("tap buttonSkip")
                self.run(0.5)
            if self.scene() != "DialogScene":
                return
            if self.shown("popupTobeContinue"):
                self.shot("popup-to-be-continued")
                self.wait_scene("CityScene", 30)
                return
            if self.shown("DialogBox"):
                self.do("tap DialogBox")
            self.run(0.05)
        raise Failure(f"the dialog {name} never ended")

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

    def fight(self, name, tutorial=None):
        """One battle from its start screen to its result; True for a win."""
        self.run(1.0)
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
        revives = 0
        for n in range(6000):
            if self.shown("PopupResult"):
                self.run(1.0)
                if self.text("PopupResultTitle") == "BATTLE WIN!" or revives == 5:
                    break
                if not (self.shown("ButtonRewardRevive") and "Revive" in self.text("TextRewardOrRevive")):
                    break
                # A lost fight goes on after a video, against the enemies as they stood.
                if revives == 0:
                    self.shot(f"battle-{name}-lost")
                revives += 1
                self.do("ads reward")
                self.do("tap ButtonRewardRevive")
                for _ in range(200):
                    if not self.shown("PopupResult"):
                        break
                    self.run(0.1)
                self.run(3.5)
                continue
            if tutorial is None and self.shown("ButtonUseSkill"):
                self.do("tap ButtonUseSkill")  # the gauge is full: the guardian's skill
            self.answer_once()
            if n == 6:
                self.shot(f"battle-{name}-fight")
        else:
            raise Failure(f"the battle {name} never ended")
        self.run(1.0)
        title = self.text("PopupResultTitle")
        self.shot(f"battle-{name}-result")
        return title == "BATTLE WIN!"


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
        commands = game.commands
        if game.proc.poll() is None and not game.proc.stdin.closed:
            game.quit()
    print(f"e2e: {commands} commands, {game.shot_count} pictures, {time.time() - started:.1f} s")
    print("e2e: 1 passed, 0 failed")
    return 0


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
    shop_purchase(game, ["Divide Slime"])
    check_saves(game)
    enhance(game)
    check_saves(game)
    grade_exam(game, "E", "D")
    check_saves(game)
    # The gems spent on rare draws, the strongest guardian (by its detail) equipped.
    rare_draws(game)
    equip_strongest(game)
    check_saves(game)
    if CHAPTER_COUNT > 3:
        for n, chapter in enumerate(CHAPTERS[3:CHAPTER_COUNT], start=3):
            play_chapter(game, n, chapter)
            check_saves(game)
    restart(game)


# The starter alone, grown on the way, does not yet outlast the Desert's boss.
CHAPTER_COUNT = int(os.environ.get("E2E_CHAPTERS", "3"))
TRAINING = int(os.environ.get("E2E_TRAINING", "2"))  # wins on the level before, after a loss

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


def restart(game):
    """The game started again on the same data folder goes from the cover straight to
    the city: the saved progress read back."""
    data, count = game.data, game.shot_count
    game.quit(keep=True)
    again = Game(game.binary, game.shots, game.seed, data=data, shot_count=count)
    try:
        again.wait_scene("CoverScene", 120)
        again.do("press clickFromCover")
        for _ in range(600):
            if again.scene() in ("CityScene", "DialogScene"):
                break
            again.run(0.1)
        if again.scene() != "CityScene":
            raise Failure(f"after a restart the cover led to {again.scene()}, not the city")
        again.run(1.0)
        again.shot("city-after-restart")
        check_saves(again)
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
    game.do("tap MenuEnhance")
    game.run(0.5)
    game.shot("home-enhance")
    filled = [n for n in range(1, 13) if game.do(f"sprite ShowEnhanceSlot{n}") != "iconBlankGuardian"]
    if len(filled) < 3:
        raise Failure(f"only {len(filled)} guardians to enhance with")
    gold = int(game.text("CurrencyHeader/textGold"))
    for slot in (filled[0], filled[-2], filled[-1]):
        game.do(f"tap EnhanceSlot{slot}")
        game.run(0.2)
        if not game.shown("boxPopupSelectEnhance"):
            raise Failure(f"the enhance slot {slot} asks nothing")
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


def grade_exam(game, grade, next_grade):
    """The academy's grade exam, once its requirement is met: its talk, then its battle."""
    to_city(game)
    game.do("clock +3600")  # energy for the exam
    game.do("tap ToAcademy")
    game.wait_scene("AcademyScene")
    game.run(1.5)  # the academy opens slowly
    game.shot(f"academy-{grade}")
    for attempt in range(4):
        if attempt:
            game.do("clock +86400")
            game.run(0.5)
        game.do("tap buttonStartExam")
        game.run(0.3)
        if not game.shown("ButtonYes"):
            raise Failure("the exam does not open: " + game.text("ExamReqDesc"))
        game.shot(f"academy-{grade}-confirm")
        game.do("tap ButtonYes")
        for _ in range(100):
            if game.scene() in ("DialogScene", "BattleScene"):
                break
            game.run(0.1)
        if game.scene() == "DialogScene":
            # The exam talks have no lines of their own yet: the skip button ends them.
            game.tell(f"exam-{grade}", skip_after=20)
        game.wait_scene("BattleScene")
        won = game.fight(f"exam-{grade}-{attempt}")
        game.do("tap ButtonResult")
        for _ in range(100):
            if game.scene() not in ("BattleScene",):
                break
            game.run(0.1)
        if game.scene() == "DialogScene":
            game.tell(f"exam-{grade}-after", skip_after=20)
        if won:
            break
        to_city(game)
        game.do("tap ToAcademy")
        game.wait_scene("AcademyScene")
    else:
        raise Failure(f"the {grade} exam was lost four times")
    to_city(game)
    game.do("tap ToAcademy")
    game.wait_scene("AcademyScene")
    game.run(1.5)
    game.shot(f"academy-{next_grade}")
    if next_grade not in game.text("ExamTitle") and next_grade not in game.text("ExamReqDesc"):
        raise Failure(f"the academy does not show grade {next_grade} after the exam: {game.text('ExamTitle')}")
    game.do("press goToCity")
    game.wait_scene("CityScene")


def rare_draws(game):
    """Rare draws while the gems last."""
    to_city(game)
    game.do("tap ToSummon")
    game.wait_scene("SummonScene")
    game.run(1.0)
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
            raise Failure("the rare draw was refused: " + game.text("ConfirmationOffer"))
        game.do("tap drawSummonButton")
        game.run(2.5)
        game.shot(f"summon-rare-{n + 1}")
        game.do("tap buttonBackResult")
        game.run(0.5)
    game.do("tap BackToCity")
    game.wait_scene("CityScene")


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


def equip_strongest(game):
    """Looks at each guardian's detail on the first page and equips the strongest."""
    to_city(game)
    game.do("tap ToHome")
    game.wait_scene("HomeScene")
    game.do("tap MenuEquip")
    game.run(0.5)
    best, best_slot = -1, None
    for n in range(1, 13):
        if game.do(f"sprite ShowEnhanceSlot{n}") == "iconBlankGuardian":
            continue
        game.do(f"tap SlotSelect{n}")
        value = strength(game.text("selectedGuardianStatus"), game.text("selectedGuardianStatusAdditional"))
        if value > best:
            best, best_slot = value, n
    game.do(f"tap SlotSelect{best_slot}")
    game.shot("home-equip")
    game.do("tap ButtonEquip")
    game.run(0.3)
    game.do("press goToCity" if game.ask("shown BackToCity") != "true" else "tap BackToCity")
    game.wait_scene("CityScene")


def start_level(game, flag, level):
    """The map's battle button on a stage's level, with the energy full again."""
    game.do("clock +3600")  # an hour away: the energy has come back
    if game.scene() != "MapScene":
        to_city(game)
        game.do("tap ToMap")
        game.wait_scene("MapScene")
    game.run(0.5)
    game.do("tap " + flag)
    game.run(0.3)
    if level != 1:
        game.do(f"tap buttonLevel{level}")
    game.do("tap buttonBattle")


def win_level(game, flag, level, name):
    """Fights one level until it is won, from the map; its dialogs told on the way."""
    for attempt in range(6):
        if attempt or level == 8:
            game.do("clock +86400")  # the next day: the day's five revives again
        start_level(game, flag, level)
        game.run(0.3)
        for _ in range(100):
            if game.scene() in ("DialogScene", "BattleScene"):
                break
            game.run(0.1)
        if game.scene() == "DialogScene":
            game.tell(f"{name}-before")
        game.wait_scene("BattleScene")
        won = game.fight(f"{name}-{attempt}" if attempt else name)
        game.do("tap ButtonResult")
        game.run(0.5)
        if won:
            return
        game.wait_scene("MapScene")
        # Grow on the stage's earlier levels before the next try, as a player would.
        for _ in range(TRAINING):
            if level > 1:
                win_level(game, flag, level - 1, f"{name}-training")
                game.wait_scene("MapScene")
    raise Failure(f"{name} was lost six times")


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

if __name__ == "__main__":
    sys.exit(main(sys.argv))
