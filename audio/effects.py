"""One recipe for each sound effect.

Friendly sounds keep to the notes C D E G A, which belong to the keys of the menu, route and
battle music. Unfriendly ones step outside them. `level` is in decibels from the common effect
loudness: whatever is heard all the time, or many at once, sits lower.
"""

from synth import (RATE, bell, bubble, drum, hiss, lowpass, marimba, metal, mix, pluck, room, run,
                   scatter, shape, struck, syllable, tine, tone, wood)

EFFECTS = {}


def effect(name, level=0):
    def register(recipe):
        EFFECTS[name] = (recipe, level)
        return recipe

    return register


# Controls


@effect("按钮点击_3", level=-6)
def button():
    """One round tap on a woodblock."""
    return room(mix((0, 1, wood("G5", 0.1)), (0, 0.5, marimba("G4", 0.11))), 0.06, 0.2)


@effect("点击错误_1", level=-3)
def refusal():
    """Two dull falling notes: a shake of the head."""
    notes = mix((0, 1, pluck("Eb4", 0.2)), (0.11, 1.1, pluck("Bb3", 0.3)))
    return room(lowpass(notes, 1500), 0.06, 0.25)


@effect("气泡声", level=-4)
def bubble_pop():
    """The long press in the tutorial's hint completes."""
    return room(bubble(520, 0.14), 0.08, 0.25)


@effect("翻书声_2", level=-5)
def page_turn():
    """A handbook page lifts, crackles and settles."""
    lift = shape(hiss([1200, 2400, 3600, 2000], 0.24, 1.3), [0, 0.3, 0.5, 1, 0.1])
    crackle = scatter(lambda pitch, length: struck(hiss(pitch, length)), 6, 0.16, 2500, 5000, 0.02)
    return mix((0, 0.7, lift), (0.02, 0.6, crackle), (0.23, 1.3, struck(hiss(800, 0.12, 1.8))))


# The board


@effect("雷爆炸", level=1)
def explosion():
    """A burst paper bag over a big drum, and crumbs. Short, since mines go off in chains."""
    blast = struck(hiss([1500, 450, 260, 160], 0.7, 2.2), 0.003)
    crumbs = scatter(wood, 8, 0.35, 700, 1900, 0.04)
    return room(mix((0, 0.8, drum(75, 0.55)), (0, 1.6, blast), (0.1, 0.09, crumbs)), 0.15, 0.5)


@effect("插旗提示", level=-2)
def flag_planted():
    """A peg goes in and its pennant springs up."""
    notes = run(pluck, "D5 A5", 0.07, 0.35)
    return room(mix((0, 0.7, wood("D4")), (0.02, 1, notes)), 0.12, 0.4)


@effect("遗物效果_1", level=-4)
def relic_triggered():
    """A quick glint. Also arms a long press, so it is among the most heard."""
    return room(mix((0, 0.7, tine("E5", 0.25)), (0.045, 1, tine("A5", 0.4))), 0.15, 0.4)


@effect("颜料混")
def pen_stroke():
    """The pen: a wet splat, then a nib dragged through the ink."""
    splat = struck(hiss([1900, 500, 350], 0.25, 1.2))
    drops = scatter(bubble, 9, 0.4, 220, 620, 0.08)
    nib = shape(hiss([1400, 3000, 1700, 3400], 0.36, 0.5), [0, 1, 0.2, 0.9, 0])
    return room(mix((0, 1.2, splat), (0, 0.5, drum(130, 0.2)), (0.04, 0.6, drops), (0.16, 0.3, nib)))


@effect("橡皮擦", level=-1)
def eraser_rub():
    """The eraser: four rubs, to and fro, each with a little squeak."""

    def rub(start, end):
        squeak = tone([start * 0.6, end * 0.6], 0.14, (1, 0.3))
        return shape(hiss([start, end], 0.14, 1.3) + 0.13 * squeak, [0, 1, 0.8, 0])

    return mix((0, 0.9, rub(900, 1500)), (0.14, 0.8, rub(1250, 750)),
               (0.28, 1, rub(950, 1650)), (0.42, 0.6, rub(1250, 700)))


@effect("游戏胜利", level=1)
def victory():
    """The waltz's three rising steps, a skip, and a strummed chord."""
    return room(mix((0, 0.7, run(tine, "E5 G5 C6", 0.12, 0.6)), (0, 0.5, run(pluck, "C4 E4 G4", 0.12, 0.5)),
                    (0.42, 0.6, tine("D6", 0.4)), (0.54, 0.9, tine("E6", 1.3)),
                    (0.54, 0.5, run(pluck, "C3 G3 E4 G4 C5", 0.022, 1.5)),
                    (0.8, 0.16, run(tine, "G6 C7", 0.1, 0.8))), 0.25, 1.1)


@effect("时间倒流_2")
def rewind():
    """A clock ticks, races from 0.5 s, and time is sucked back at 1.5 s, as the scene changes."""
    ticks, time, gap = [(0, 0.8, wood("A5")), (0.25, 0.8, wood("E5"))], 0.5, 0.14
    while time < 1.45:
        ticks.append((time, 0.55, wood((660, 880)[len(ticks) % 2] * (0.7 + 0.6 * time), 0.06)))
        time, gap = time + gap, max(gap * 0.87, 0.035)
    backwards = room(run(bell, "A5 E5 C5 A4", 0.06, 1.6), 0.3)[::-1]
    return room(mix(*ticks, (0, 0.3, backwards[-round(1.5 * RATE):]), (1.5, 0.5, tine("A5", 0.7))))


# Items and coins


@effect("喝药水", level=-1)
def potion():
    """Three gulps and a glow."""
    gulps = run(bubble, "A3 C4 E4", 0.12, 0.17)
    return room(mix((0, 1, gulps), (0.05, 0.2, scatter(bubble, 6, 0.3, 600, 1100, 0.05)),
                    (0.38, 0.3, run(tine, "G5 C6", 0.06, 0.45))), 0.12, 0.4)


@effect("碎甲弹", level=-1)
def shield_shatters():
    """A plate cracks and its pieces scatter."""
    return room(mix((0, 1, struck(hiss([2600, 1200], 0.13, 1.8))), (0, 0.6, metal(410, 0.3)),
                    (0, 0.5, drum(150, 0.15)), (0.05, 0.25, scatter(metal, 9, 0.33, 1300, 2900, 0.15))))


@effect("复刻卷", level=-2)
def copy_scroll():
    """A scroll unrolls; a figure is played, and then its copy."""
    figure = run(marimba, "G5 D6", 0.06, 0.25)
    unroll = shape(hiss([1200, 3200], 0.17), [0, 1, 0.4, 0.9, 0])
    return room(mix((0, 0.4, unroll), (0.13, 1, figure), (0.34, 0.65, figure)), 0.15, 0.4)


@effect("获得金币_3", level=-8)
def coin():
    """One coin lands in the purse. They arrive by the dozen."""
    return mix((0, 0.6, metal("E6", 0.08)), (0.035, 1, bell("A6", 0.22)))


@effect("购买成功", level=-1)
def purchase():
    """Coins on the counter and a pleased chord."""
    return room(mix((0, 0.7, wood("C4", 0.12)), (0, 0.3, scatter(metal, 5, 0.15, 1900, 2900, 0.12)),
                    (0.14, 0.6, run(tine, "G5 C6 E6", 0.055, 0.6)), (0.14, 0.5, pluck("C5", 0.5))))


@effect("魔法敲打")
def relic_upgraded():
    """One hammer blow, and sparks that rise."""
    return room(mix((0, 0.8, metal("D5", 0.5)), (0, 0.7, drum(160, 0.15)),
                    (0.12, 0.4, run(tine, "A5 D6 E6 G6 A6", 0.055, 0.55))), 0.22, 0.8)


# The route


@effect("移动", level=-5)
def move():
    """The marker hops across paper."""
    step = mix((0, 1, struck(hiss(1100, 0.07, 1.5))), (0, 0.8, wood("E4", 0.1)))
    landing = mix((0, 1, struck(hiss(1400, 0.07, 1.5))), (0, 0.8, wood("A4", 0.12)))
    return room(mix((0, 0.75, step), (0.13, 1, landing)), 0.06, 0.25)


@effect("萤辉值变化", level=-7)
def light_changed():
    """The firefly flickers. It neither rises nor falls, as the light may do either."""
    glow = tone("E6", 0.45) + 0.7 * tone(1330, 0.45) + 0.6 * tone("A5", 0.45)
    return room(shape(glow, [0, 1, 0.6, 0.3, 0.1, 0]), 0.25, 0.5)


@effect("风吹过", level=-4)
def wind():
    """A gust carries the player into a battle or an event."""
    swell = [0, 0.5, 1, 0.8, 0.4, 0.15, 0]
    return mix((0, 1, shape(hiss([350, 800, 1100, 600, 350], 1.0, 1.3), swell)),
               (0.05, 0.4, shape(hiss([700, 1300, 1500, 900], 0.95, 0.15), swell)))


@effect("铃铛", level=-2)
def door_bell():
    """The bell over a stall or a tavern door swings to rest."""
    return room(mix((0, 1, bell("E6", 0.6)), (0.09, 0.7, bell("G6", 0.6)),
                    (0.21, 0.5, bell("E6", 0.7)), (0.35, 0.25, bell("G6", 0.7))))


@effect("敲打铁砧", level=-1)
def anvil():
    """The smith strikes twice and lets the hammer bounce."""
    blow = mix((0, 1, metal("A5", 0.55)), (0, 0.7, wood(240, 0.07)))
    return room(mix((0, 0.85, blow), (0.27, 1, blow), (0.39, 0.25, blow)))


@effect("打开箱子", level=-1)
def chest():
    """A latch, a creaking hinge, the lid falling back, and a gleam."""
    creak = mix(*[(0.3 * (i / 22) ** 0.75, 1, wood(430 + 12 * i, 0.03)) for i in range(22)])
    return room(mix((0, 0.5, metal(950, 0.08)), (0, 0.7, wood(330)), (0.09, 0.35, creak),
                    (0.42, 0.9, wood(190, 0.2)), (0.46, 0.3, run(tine, "C6 D6 G6", 0.07, 0.6))))


# Curses and sufferings


@effect("汇聚起来", level=-2)
def curse_gathers():
    """Swells for exactly the 1.3 s until the curse bursts."""
    growth = [0.03, 0.12, 0.25, 0.45, 0.75, 1]
    drone = sum(tone([low, low * 1.15, low * 1.5], 1.3, (1, 0.5, 0.3, 0.15)) for low in (147, 156, 208))
    return room(shape(0.25 * drone + hiss([300, 600, 2200], 1.3, 0.9), growth), 0.15, 0.4)


@effect("邪恶爆开", level=1)
def curse_bursts():
    """A dark gong on a tritone."""
    return room(mix((0, 0.7, drum(65, 0.6)), (0, 0.9, struck(hiss([2400, 500, 250], 0.6, 1.5))),
                    (0, 0.5, metal("Eb3", 1.4)), (0, 0.45, bell("A3", 1.4)),
                    (0.05, 0.22, struck(tone(["Eb5", "A4"], 1.1, (1, 0.3)), 0.03))), 0.3, 1.0)


@effect("净化1", level=-1)
def purified():
    """A harp sweeps up into the light."""
    breath = shape(hiss([2000, 5500], 0.5), [0, 1, 0.5, 0])
    return room(mix((0, 0.7, run(pluck, "G4 A4 C5 E5 G5 A5", 0.04, 0.6)), (0, 0.08, breath),
                    (0.25, 0.5, bell("C6", 0.8))), 0.28, 0.9)


@effect("放弃净化", level=-2)
def purity_refused():
    """The same harp falls back, out of key."""
    fall = lowpass(run(pluck, "G5 Eb5 C5 Ab4 F#4", 0.055, 0.45), 2200)
    return room(mix((0, 0.8, fall), (0.28, 0.8, marimba("C4", 0.55))), 0.2, 0.6)


# The speakers' voice: five syllables, played in turn while a line is typed.


@effect("拟声词_2", level=-6)
def voice_ba():
    return syllable(["G4", "A4", "A4"], (950, 1500))


@effect("拟声词_3", level=-6)
def voice_bi():
    return syllable(["C5", "D5", "D5"], (450, 2900), 0.09)


@effect("拟声词_4", level=-6)
def voice_bo():
    return syllable(["A4", "G4", "G4"], (600, 950), 0.115)


@effect("拟声词_5", level=-6)
def voice_be():
    return syllable(["A4", "C5", "C5"], (700, 2200))


@effect("拟声词_6", level=-6)
def voice_bu():
    return syllable(["D5", "C5", "A4"], (420, 900), 0.12)
