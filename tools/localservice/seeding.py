"""The demo accounts' data, made once per data folder: the demo account the run command logs in with
and a second one to send scans to, each with its own card, client cards with labels, and for each
client card two full scans on different days, a stress test, a one-finger series and an environment
run. Their finger pictures are glow frames that the program's command draws (the generator of its
tests and benchmarks) from shapes chosen here: each person has a glow of their own (size, width and
brightness of the band, how ragged it is, arcs without glow on some fingers), which each finger and
each day varies a little, as real ones do. The command then calculates them like any experiment, so
every value of the demo experiments is computed by the program's analysis; only the pictures are
made up.

The experiments are dated in the week before the service's first start over the data folder (the
second account's before the start that made it), each card's second full scan within the hour before
it, so that the Tracker page, which opens on today, shows the cards' latest scans and a wider range
their history. They are calculated in the background when the service starts (or, with on-demand
seeding, when first asked for); their files stay in the data folder."""

import json
import os
import random
import time

from .calculation import lasting_failure
from .store import DEMO_LOGIN, SECOND_LOGIN, SECOND_PASSWORD

# The demo experiments were taken with the emulated camera.
DEMO_CHIP = "E30A51C7000000000000EE01"
DEMO_DEVICE = "device{type=EMULATOR|chipid=%cid%" + DEMO_CHIP + "}"
# The day the demo experiments of the first stores began (2023-11-14 22:13 UTC), from which a
# store seeded then has the days of its pictures counted.
DEMO_START = 1700000000
DAY = 86400

CARDS = (("Anna Berg", 1, "1984-05-17", "Family"),
         ("Karl Ek", 0, "1979-11-02", "Clients"),
         ("Mira Holm", 1, "", "Follow-up"),
         ("Otto Lind", 0, "1990-01-30", None))
# A card's label fills its row in the card list, so each label's hue lies well apart from the
# selection's blue (the themes' Highlight): a label in that blue made two rows look selected.
LABELS = (("Family", 0x2E7D32), ("Clients", 0x8E24AA), ("Follow-up", 0xF9A825))
EXPERIMENT_LABELS = (("Before training", 0xC62828),)

# The second account, to which the demo account can send scans: its own card and clients.
SECOND_ACCOUNT = {"fname": "Demo", "lname": "Colleague", "sex": 0, "birthday": "1985-06-12",
                  "account": "Second demo account"}
SECOND_CARDS = (("Ines Falk", 1, "1987-03-09", "Clients"),
                ("Jon Sand", 0, "1975-08-21", None))
SECOND_LABELS = (("Clients", 0x8E24AA),)
# Colours that stores made before were seeded with, by label name: such a label, still of that
# name and colour, takes its colour of today (one the user changed keeps the user's).
FORMER_LABEL_COLOURS = (("Clients", 0x1565C0),)

FULL_SCAN, STRESS_TEST, ONE_FINGER, ENVIRONMENT = 2, 4, 8, 1
# Per card: (kind, day after the card's first, length in seconds); the two full scans a week
# apart.
PLAN = ((FULL_SCAN, 0, 754), (STRESS_TEST, 1, 1260), (ONE_FINGER, 2, 95),
        (ENVIRONMENT, 3, 600), (FULL_SCAN, 7, 812))
LAST_DAY = max(day for _, day, _ in PLAN)
# Between the cards' latest scans, and between the latest and the start.
CARD_STEP = 900


def demo_created(now, number, day, cards=len(CARDS)):
    """When a card's experiment of the plan's day was taken, for a first start at now (epoch
    seconds), the card being the number-th of so many: the card's last day is the start's, its
    scan CARD_STEP seconds apart from the other cards' and from the start; an experiment of an
    earlier day as many days before that."""
    return now - (LAST_DAY - day) * DAY - CARD_STEP * (cards - number)
# An environment run measures a frame every this many seconds.
ENVIRONMENT_STEP = 10


def person(name):
    """A person's glow: the base shape and how each finger departs from it."""
    rng = random.Random("demo-person|" + name)
    base = {"halfWidth": rng.uniform(56, 66), "halfLength": rng.uniform(74, 86),
            "band": rng.uniform(19, 27), "brightness": rng.uniform(165, 205),
            "fade": rng.uniform(110, 150), "raggedMin": 0.8,
            "raggedSpread": rng.uniform(0.15, 0.55)}
    fingers = []
    for _ in range(10):
        gaps = []
        if rng.random() < 0.3:
            gaps.append([rng.randrange(360), rng.uniform(8, 30)])
        fingers.append({"band": rng.uniform(0.85, 1.15), "brightness": rng.uniform(-15, 15),
                        "gaps": gaps})
    return base, fingers


def shape(name, day, finger, extra=0):
    """The glow of a person's finger on a day (extra: a further variation within the day)."""
    base, fingers = person(name)
    own = fingers[finger]
    rng = random.Random("demo-day|%s|%d|%d|%d" % (name, day, finger, extra))
    return {"halfWidth": round(base["halfWidth"] * rng.uniform(0.97, 1.03), 3),
            "halfLength": round(base["halfLength"] * rng.uniform(0.97, 1.03), 3),
            "band": round(base["band"] * own["band"] * rng.uniform(0.9, 1.1), 3),
            "brightness": round(min(250, base["brightness"] + own["brightness"]
                                    + rng.uniform(-10, 10))),
            "fade": round(base["fade"] + rng.uniform(-10, 10)),
            "raggedMin": base["raggedMin"],
            "raggedSpread": round(max(0.05, base["raggedSpread"] + rng.uniform(-0.1, 0.1)), 3),
            "gaps": own["gaps"]}


def seed_of(*parts):
    return random.Random("demo-seed|" + "|".join(str(p) for p in parts)).randrange(1 << 31)


def demo_recipe(name, kind, day, created, length):
    """What the command draws for a demo experiment: finger pictures, or the frames of a run."""
    if kind == ENVIRONMENT:
        frames = []
        for n in range(length // ENVIRONMENT_STEP + 1):
            # The glow drifts slowly over the run.
            frame = shape(name, day, 2, n // 6)
            frames.append({"time": created + n * ENVIRONMENT_STEP, "finger": 2,
                           "seed": seed_of(name, day, "run", n), "shape": frame})
        return {"frames": frames}
    fingers = {FULL_SCAN: list(range(10)), STRESS_TEST: [8, 3], ONE_FINGER: [1] * 5}[kind]
    return {"fingers": [{"finger": finger, "seed": seed_of(name, day, kind, n),
                         "shape": shape(name, day, finger, n if kind == ONE_FINGER else 0),
                         "text": ("%d" % n if kind == ONE_FINGER else "") + DEMO_DEVICE}
                        for n, finger in enumerate(fingers)]}


def seed_cards(db, login, cards, labels, experiment_labels, demo_experiments, now, days=0):
    """Gives an account its labels and client cards, each card the experiments of the plan
    (unless demo_experiments is off); days sets the people's days apart from another account's.
    Inside the caller's transaction."""
    ids = {}
    for name, color in labels:
        ids[name] = db.execute(
            "INSERT INTO labels (login, isexp, name, color) VALUES (?, 0, ?, ?)",
            (login, name, color)).lastrowid
    for name, color in experiment_labels:
        db.execute("INSERT INTO labels (login, isexp, name, color) VALUES (?, 1, ?, ?)",
                   (login, name, color))
    for number, (name, sex, birthday, label) in enumerate(cards):
        card = db.execute(
            "INSERT INTO cards (login, fname, sex, birthday, comments, label)"
            " VALUES (?, ?, ?, ?, '', ?)",
            (login, name, sex, birthday, ids.get(label, 0))).lastrowid
        if not demo_experiments:
            continue
        for kind, day, length in PLAN:
            created = demo_created(now, number, day, len(cards))
            db.execute(
                "INSERT INTO experiments (login, cardid, exptype, comments, chipid,"
                " created, explength, expdata, demo) VALUES (?, ?, ?, '', ?, ?, ?, '', ?)",
                (login, card, kind, DEMO_CHIP, created, length,
                 json.dumps(demo_recipe(name, kind, days + number * 9 + day, created,
                                        length))))


def recolour_demo_labels(db, login, labels):
    """Gives the account's demo labels that still have a colour they were once seeded with their
    colour of today; inside the caller's transaction."""
    today = dict(labels)
    for name, former in FORMER_LABEL_COLOURS:
        if name in today:
            db.execute("UPDATE labels SET color = ? WHERE login = ? AND isexp = 0 AND name = ?"
                       " AND color = ?", (today[name], login, name, former))


def own_card(db, login):
    """The card of the account's own person, which a login looks for; inside the caller's
    transaction."""
    if not db.execute("SELECT id FROM cards WHERE login = ?", (login,)).fetchall():
        account = db.execute("SELECT fname, lname FROM accounts WHERE login = ?",
                             (login,)).fetchone()
        name = " ".join(part for part in (account["fname"], account["lname"]) if part)
        db.execute("INSERT INTO cards (login, fname) VALUES (?, ?)", (login, name or login))


def seed(store, demo_experiments=True, now=None):
    """Gives a new store its demo data, dated before now (epoch seconds, the present unless
    given); an older store gets what it lacks (the accounts' own cards, the second account with
    its cards and experiments, the pictures of demo experiments made before they had any, the
    colours of today for the demo labels left as they were seeded)."""
    now = int(time.time()) if now is None else now
    second = store.account(SECOND_LOGIN) is None
    if second:
        store.add_account(SECOND_LOGIN, SECOND_PASSWORD, **SECOND_ACCOUNT)
    with store.lock, store.db:
        db = store.db
        own_card(db, DEMO_LOGIN)
        if store.fresh:
            seed_cards(db, DEMO_LOGIN, CARDS, LABELS, EXPERIMENT_LABELS, demo_experiments, now)
        own_card(db, SECOND_LOGIN)
        if second:
            seed_cards(db, SECOND_LOGIN, SECOND_CARDS, SECOND_LABELS, (), demo_experiments, now,
                       days=len(CARDS) * 9)
        recolour_demo_labels(db, DEMO_LOGIN, LABELS)
        recolour_demo_labels(db, SECOND_LOGIN, SECOND_LABELS)
        # Demo experiments of an older store, seeded before they had pictures.
        for row in db.execute(
                "SELECT e.id, e.exptype, e.created, e.explength, c.fname FROM experiments e"
                " JOIN cards c ON c.id = e.cardid WHERE e.login = ? AND e.demo = ''"
                " AND e.expdata = '' AND e.exptype IN (1, 2, 4, 8) AND NOT EXISTS"
                " (SELECT 1 FROM fingers f WHERE f.expid = e.id)", (DEMO_LOGIN,)).fetchall():
            created = row["created"] or DEMO_START
            recipe = demo_recipe(row["fname"], row["exptype"], (created - DEMO_START) // DAY, created,
                             row["explength"] or 600)
            db.execute("UPDATE experiments SET demo = ?, calcerror = '' WHERE id = ?",
                       (json.dumps(recipe), row["id"]))


def missing_files(store):
    """The demo experiments whose data file is not (yet) there, and whose calculation did not
    fail for a reason of the experiment's."""
    return [row["id"] for row in store.execute(
        "SELECT id, login, calcerror FROM experiments WHERE demo != '' ORDER BY id")
        if not lasting_failure(row["calcerror"])
        and not os.path.exists(store.file_path(row["login"], row["id"], "lvd"))]
