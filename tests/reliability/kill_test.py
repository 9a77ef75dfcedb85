#!/usr/bin/env python3
"""Kills the game with SIGKILL in the middle of what it stores, then restarts it
and checks the store.

Each round runs one scenario with `wakerace script --data-dir DIR`: a circuit
race won (cash and the next level booked), a craft bought in the garage or in
the ring menu, free cash from a rewarded video, a ring race won (score and
level progress). The run is killed either at a random moment of its wall time
or, through the preloaded kill_at_write.so, just before a random one of its
writes to the store files. Then the game starts again on the same folder and
the round checks that:
  - the store opens: no "settings store" error in the log, nothing moved
    aside, and SQLite's integrity check passes;
  - every value stored before the run is still there: sentinel keys written by
    earlier rounds keep their exact values and no key is gone;
  - cash (or score) is either what it was or what it was plus the one reward
    or minus the one price: never lost, never paid twice, and the booking
    comes whole (cash with its unlock key, a price with its craft).

    kill_test.py --wakerace build/rel/wakerace --shim build/rel/tests/kill_at_write.so \\
        --rounds 300 [--seed N] [--keep]
"""
import argparse
import os
import pathlib
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ENTRY = re.compile(r"^(.*) \((int|float|string)\) = (.*)$")
DIFFICULTY_CASH = {0: 1000, 1: 2000, 2: 3000}
UNLOCK_OF_LEVEL = {1: 2, 2: 3, 3: 4, 4: 5, 5: 6, 6: 7, 7: 9}
HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]

MENU_FLAGS = """store set int PrivacyShow 1
store set int SetPlayerName 1
store set int TermsShown 1
"""


class Scenario:
    """A script to kill, the set-up it needs, and what its booking may change."""

    name = ""
    build = "circuit"

    def setup(self, rng, state):
        return ""

    def script(self, rng):
        raise NotImplementedError

    def check(self, before, after):
        """A list of problems with the booking keys, empty when it is whole or absent."""
        return []

    def booked(self, before, after):
        """Whether the run got as far as its booking."""
        return ival(after, self.money_key) != ival(before, self.money_key)

    money_key = "CashDB"


def ival(store, key):
    v = store.get(key)
    return int(v[1]) if v and v[0] == "int" else 0


class RaceWin(Scenario):
    name = "race win"

    def script(self, rng):
        self.level = rng.choice(sorted(UNLOCK_OF_LEVEL))
        self.difficulty = rng.randrange(3)
        return MENU_FLAGS + f"""store set int RaceTypeDb 0
store set int LapNoDb 1
store set int AiRacerNoDb 2
store set int DifficultyDb {self.difficulty}
load {self.level}
until RaceManager.raceStarted == true timeout 10
set #Player:Statistics.passedAllNodes true
trigger enter #Player #FinishLine
until RaceManager._raceState == Complete timeout 8
click @HudCanvas/CompletePanel/Box/Exit
until scene == Menu timeout 3
wait 0.5
"""

    def booked_keys(self):
        letter = "EMH"[self.difficulty]
        return [f"{letter}UnlockedLevel{UNLOCK_OF_LEVEL[self.level]}", "LvlCompleteAdCallDB"]

    def check(self, before, after):
        reward = DIFFICULTY_CASH[self.difficulty]
        cash0, cash1 = ival(before, "CashDB"), ival(after, "CashDB")
        if cash1 not in (cash0, min(cash0 + reward, 2**31 - 1)):
            return [f"CashDB {cash0} -> {cash1}, the reward is {reward}"]
        paid = cash1 != cash0
        problems = []
        for key in self.booked_keys():
            if paid and ival(after, key) != 1:
                problems.append(f"cash paid but {key} = {after.get(key)}")
            if not paid and ival(before, key) != 1 and ival(after, key) == 1:
                problems.append(f"{key} booked without the cash")
        return problems


class Purchase(Scenario):
    """A craft bought for a price: the price and the ownership key go together."""

    price = 0
    owned_key = ""
    money_key = ""

    def setup(self, rng, state):
        self.money = self.price + rng.randrange(0, 3 * self.price)
        return (f"{'build rings' + chr(10) if self.build == 'rings' else ''}"
                f"store set int {self.money_key} {self.money}\nstore delete {self.owned_key}\n")

    def check(self, before, after):
        m0, m1 = ival(before, self.money_key), ival(after, self.money_key)
        owned = ival(after, self.owned_key) == 1
        if (m1, owned) not in ((m0, False), (m0 - self.price, True)):
            return [f"{self.money_key} {m0} -> {m1} with {self.owned_key} owned={owned}"
                    f" (price {self.price})"]
        return []


class GaragePurchase(Purchase):
    name = "garage purchase"
    price, owned_key, money_key = 15000, "BoatTwoPurcahsed", "CashDB"

    def script(self, rng):
        return MENU_FLAGS + """load 0
click @Canvas/MenuPanel/Garage
click @Canvas/BoatSelectionPanel/Next
click @Canvas/BoatSelectionPanel/Buy
wait 0.5
"""


class RingPurchase(Purchase):
    name = "ring menu purchase"
    build = "rings"
    price, owned_key, money_key = 2500, "car1", "Score"

    def script(self, rng):
        return """build rings
store set int TermsShown 1
load 1
click @Canvas/MenuPanel/Play
click @Canvas/ShipSelectionPanel/Next
click @Canvas/ShipSelectionPanel/Buy
wait 0.5
"""


class FreeCash(Scenario):
    name = "free cash"

    def script(self, rng):
        return MENU_FLAGS + """load 0
click @Canvas/MenuPanel/FreeCash
until call RewardBasedVideoAd.IsShowing == true timeout 1
until call RewardBasedVideoAd.IsShowing == false timeout 6
wait 0.5
"""

    def check(self, before, after):
        c0, c1 = ival(before, "CashDB"), ival(after, "CashDB")
        if c1 not in (c0, min(c0 + 5000, 2**31 - 1)):
            return [f"CashDB {c0} -> {c1}, a video pays 5000"]
        return []


class RingRaceWin(Scenario):
    name = "ring race win"
    build = "rings"
    points = 105
    money_key = "Score"

    def setup(self, rng, state):
        return "build rings\nstore delete levelslockAA\n"

    def script(self, rng):
        scene = ROOT / "tests" / "scenes" / "ring_race_small.json"
        return f"""build rings
load {scene}
set GameManager.PlayerCars[0] resources/PlayerVehicles/Speeder
activate @Manager true
frames 1
call GameManager.skipvideobtn
wait 6.2
trigger enter #Player @Rings/R0
trigger enter #Player @Finish
wait 0.2
"""

    def check(self, before, after):
        s0, s1 = ival(before, "Score"), ival(after, "Score")
        won = s1 != s0
        if s1 not in (s0, s0 + self.points):
            return [f"Score {s0} -> {s1}, the win pays {self.points}"]
        if won != (ival(after, "levelslockAA") == 2):
            return [f"Score {s0} -> {s1} but levelslockAA = {after.get('levelslockAA')}"]
        return []


SCENARIOS = [RaceWin, GaragePurchase, RingPurchase, FreeCash, RingRaceWin]


class Driver:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.dir = pathlib.Path(tempfile.mkdtemp(prefix="wakerace-kill-"))
        self.data = self.dir / "data"
        self.data.mkdir()
        self.sentinels = {}
        self.log_seen = 0
        self.durations = {}
        self.write_counts = {}
        self.kills = {"time": 0, "write": 0}
        self.failures = []
        self.outcomes = {}  # scenario: [kills after its booking, kills before it]

    # Running the game.
    def run_script(self, text, env=None, name="step"):
        path = self.dir / f"{name}.scenario"
        path.write_text(text)
        cmd = [self.args.wakerace, "script", "--data-dir", str(self.data), str(path)]
        return subprocess.Popen(cmd, cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True, env={**os.environ, **(env or {})})

    def preload(self, extra):
        """The shim in front of whatever is preloaded already (the sanitize preset's GL)."""
        present = os.environ.get("LD_PRELOAD", "")
        return {"LD_PRELOAD": self.args.shim + (":" + present if present else ""), **extra}

    def complete(self, text, name="step", env=None):
        p = self.run_script(text, env, name)
        out, err = p.communicate(timeout=300)
        return p.returncode, out, err

    def read_store(self, build):
        """Starts the game again as a player would (its first scene, a second of it) and
        reads the store it then has."""
        prefix = "build rings\n" if build == "rings" else ""
        code, out, err = self.complete(prefix + "load 0\nwait 1\nprint store\n", "read")
        if code != 0:
            raise RuntimeError(f"the store could not be read: {err.strip()}")
        store = {}
        for line in out.splitlines():
            m = ENTRY.match(line)
            if m:
                store[m.group(1)] = (m.group(2), m.group(3))
        return store

    def store_errors(self):
        log = self.data / "wakerace.log"
        if not log.exists():
            return []
        lines = log.read_text(errors="replace").splitlines()
        new, self.log_seen = lines[self.log_seen:], len(lines)
        return [l for l in new if "settings store" in l]

    def integrity(self, build):
        problems = []
        for f in self.data.iterdir():
            if ".corrupt-" in f.name:
                problems.append(f"a store was moved aside: {f.name}")
        db = self.data / f"{build}.settings.sqlite"
        if db.exists():
            con = sqlite3.connect(f"file:{db}?mode=ro", uri=True)
            try:
                result = con.execute("PRAGMA integrity_check").fetchone()[0]
            finally:
                con.close()
            if result != "ok":
                problems.append(f"integrity check of {db.name}: {result}")
        return problems

    # One round.
    def prepare(self, scenario):
        text = "build rings\n" if scenario.build == "rings" else ""
        key = f"KillSentinel{len(self.sentinels)}"
        value = "".join(self.rng.choice("abcxyz019 ✓") for _ in range(12))
        self.sentinels[(scenario.build, key)] = value
        text += f'store set string {key} "{value}"\n' + scenario.setup(self.rng, None)
        code, _, err = self.complete(text, "setup")
        if code != 0:
            raise RuntimeError(f"set-up of {scenario.name} failed: {err.strip()}")

    def measure(self, scenario, script):
        """A full run without a kill: its wall time and its number of store writes. It must
        book what the scenario is about, whole."""
        counts = self.dir / "writes"
        env = self.preload({"WR_STORE_WRITES_FILE": str(counts)})
        before = self.read_store(scenario.build)
        start = time.monotonic()
        code, out, err = self.complete(script, "measure", env)
        if code != 0:
            raise RuntimeError(f"{scenario.name} fails without a kill:\n{out}{err}")
        self.durations[scenario.name] = time.monotonic() - start
        self.write_counts[scenario.name] = int(counts.read_text())
        after = self.read_store(scenario.build)
        problems = scenario.check(before, after)
        if problems or not scenario.booked(before, after):
            raise RuntimeError(f"{scenario.name} without a kill books nothing or not whole: "
                               f"{problems}")

    def kill_once(self, scenario, script):
        if self.rng.random() < 0.5:
            mode, at = "write", self.rng.randint(1, max(1, self.write_counts[scenario.name]))
            p = self.run_script(script, self.preload({"WR_KILL_AT_WRITE": str(at)}), "killed")
            p.communicate(timeout=300)
        else:
            mode, at = "time", self.rng.uniform(0, self.durations[scenario.name])
            p = self.run_script(script, None, "killed")
            time.sleep(at)
            p.send_signal(signal.SIGKILL)
            p.communicate(timeout=300)
        self.kills[mode] += 1
        return f"{mode} {at:.3f}" if mode == "time" else f"write {at}"

    def round(self, n):
        pool = [c for c in SCENARIOS if not self.args.only or c.name in self.args.only]
        scenario = self.rng.choice(pool)()
        self.prepare(scenario)
        script = scenario.script(self.rng)
        if scenario.name not in self.durations:
            self.measure(scenario, script)
            self.prepare(scenario)
        self.store_errors()
        before = self.read_store(scenario.build)
        where = self.kill_once(scenario, script)
        after = self.read_store(scenario.build)
        problems = self.store_errors() + self.integrity(scenario.build)
        for (build, key), value in self.sentinels.items():
            if build != scenario.build:
                continue
            got = after.get(key)
            if got != ("string", '"' + value + '"' if " " in value else value):
                problems.append(f"sentinel {key} = {got}, stored {value!r}")
        for key in before:
            if key not in after:
                problems.append(f"{key} is gone")
        problems += scenario.check(before, after)
        tally = self.outcomes.setdefault(scenario.name, [0, 0])
        tally[0 if scenario.booked(before, after) else 1] += 1
        if problems:
            self.failures.append((n, scenario.name, where, problems))
            print(f"round {n}: {scenario.name}, killed at {where}:", file=sys.stderr)
            for p in problems:
                print("  " + p, file=sys.stderr)

    def run(self):
        try:
            for n in range(1, self.args.rounds + 1):
                self.round(n)
                if n % 50 == 0:
                    print(f"  {n} rounds, {len(self.failures)} failed", flush=True)
        finally:
            if self.args.keep or self.failures:
                print(f"kept {self.dir}", file=sys.stderr)
            else:
                shutil.rmtree(self.dir, ignore_errors=True)
        print(f"kill test: {self.args.rounds} rounds, {self.kills['time']} kills at a random "
              f"moment, {self.kills['write']} before a store write")
        for name, (after, before) in sorted(self.outcomes.items()):
            print(f"  {name}: {before + after} kills, {before} before its booking, {after} after")
        print(f"{self.args.rounds - len(self.failures)} passed, {len(self.failures)} failed")
        return 1 if self.failures else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--wakerace", required=True)
    ap.add_argument("--shim", required=True, help="kill_at_write.so")
    ap.add_argument("--rounds", type=int, default=8)
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--keep", action="store_true", help="keep the data folder")
    ap.add_argument("--only", action="append", metavar="SCENARIO",
                    help="run only this scenario (repeatable): " +
                         ", ".join(c.name for c in SCENARIOS))
    args = ap.parse_args()
    args.wakerace = str(pathlib.Path(args.wakerace).resolve())
    args.shim = str(pathlib.Path(args.shim).resolve())
    if args.seed is None:
        args.seed = random.randrange(1 << 30)
    print(f"kill test: seed {args.seed}")
    return Driver(args).run()


if __name__ == "__main__":
    sys.exit(main())
