#!/usr/bin/env python3
"""What a stranger on the network, or a hostile file, does to a build of the game.

Runs each attack against the programs in BIN (quillor-torvel, quillor-torvel-script),
on 127.0.0.1 only, every wait bounded, and prints one line a figure:
    attack: figure
Usage: bench/network_attacks.py BIN [--quick] [--only=NAME,...]
(python3 only; --quick: fewer and shorter; --only: those attacks alone, by the name after attack_)
"""
import os
import re
import signal
import socket
import subprocess
import sys
import tempfile
import time

BIN = sys.argv[1]
QUICK = "--quick" in sys.argv
GAME = os.path.join(BIN, "quillor-torvel")
RUNNER = os.path.join(BIN, "quillor-torvel-script")
work = tempfile.mkdtemp(prefix="torvel-attacks-")
ENV = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=work, XDG_CONFIG_HOME=work,
           XDG_STATE_HOME=work, XDG_DATA_HOME=work)


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def alive(proc):
    return proc.poll() is None


class Host:
    def __init__(self, stderr_path=None):
        self.err_path = stderr_path or os.path.join(work, "host-%d.err" % time.monotonic_ns())
        self.err = open(self.err_path, "wb")
        self.proc = subprocess.Popen([GAME, "--host", "0", "--listen", "127.0.0.1", "--language", "ru"],
                                     stdout=subprocess.DEVNULL, stderr=self.err, env=ENV)
        self.port = None
        self.code = None  # a build that makes a join code names it after the port
        deadline = time.time() + 10
        while time.time() < deadline and self.port is None:
            m = re.search(rb"waiting for an opponent on port (\d+)(, join code (\d{6}))?",
                          open(self.err_path, "rb").read())
            if m:
                self.port = int(m.group(1))
                self.code = m.group(3)
            time.sleep(0.05)
        time.sleep(0.5)  # the window's first paint

    def hello(self, rest=b""):
        """The hello of a guest that was given the code (in an older build, which has none, its hello)."""
        if self.code:
            return b"hello 3 ru " + self.code + rest + b"\n"
        return b"hello 2 ru" + rest + b"\n"

    def stranger_hello(self):
        """A well-formed hello of this build's version, without the code."""
        return b"hello 3 ru\n" if self.code else b"hello 2 ru\n"

    def lines(self):
        return open(self.err_path, "rb").read().decode("utf-8", "replace").splitlines()

    def stop(self):
        if alive(self.proc):
            self.proc.kill()
        self.proc.wait()
        self.err.close()


def connect(port, timeout=5):
    s = socket.create_connection(("127.0.0.1", port), timeout=timeout)
    return s


def settle(proc, seconds=1.0):
    time.sleep(seconds)
    return rss_mib(proc.pid)


def attack_bad_connections(count):
    h = Host()
    before = settle(h.proc)
    lines_before = len(h.lines())
    for i in range(count):
        try:
            s = connect(h.port)
            if i % 2:
                s.sendall(b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")
            s.close()
        except OSError:
            pass
        if i % 100 == 99:
            time.sleep(0.05)
    after = settle(h.proc, 2.0)
    stderr_lines = len(h.lines()) - lines_before
    h.stop()
    print(f"{count} bad connections: host RSS {before:.1f} -> {after:.1f} MiB (+{after - before:.1f}), "
          f"{stderr_lines} lines on standard error, host alive: {alive(h.proc) or 'until killed'}")


def attack_never_reading(seconds):
    h = Host()
    before = settle(h.proc)
    s = connect(h.port)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    s.sendall(h.hello())
    burst = b"click Button2\nclick Button6\n" * 500
    s.setblocking(False)
    sent = 0
    end = time.time() + seconds
    while time.time() < end:
        try:
            sent += s.send(burst[sent % len(burst):])  # whole lines only, a partial send goes on where it stopped
        except BlockingIOError:
            time.sleep(0.01)
        except OSError:
            break
    peak = rss_mib(h.proc.pid)
    s.close()
    time.sleep(0.5)
    reason = [l for l in h.lines() if "читает" in l or "соединение закрыто" in l]
    h.stop()
    print(f"guest that clicks and never reads, {seconds} s: host RSS {before:.1f} -> {peak:.1f} MiB "
          f"(+{peak - before:.1f}), {sent / 1e6:.1f} MB sent, "
          f"{'dropped: ' + reason[-1] if reason else 'never dropped'}")


def attack_slowloris():
    h = Host()
    slow = connect(h.port)
    slow.sendall(b"h")
    time.sleep(11)
    try:
        slow.sendall(b"e")
    except OSError:
        pass
    real = connect(h.port)
    real.sendall(h.hello())
    real.settimeout(3)
    got = b""
    try:
        while b"digest" not in got and b"bye" not in got:
            chunk = real.recv(65536)
            if not chunk:
                break
            got += chunk
    except OSError:
        pass
    verdict = "joined" if b"digest" in got else ("told busy" if "другим соперником" in got.decode("utf-8", "replace") else "nothing")
    real.close()
    slow.close()
    h.stop()
    print(f"slowloris (a byte, no hello) then a real guest at 11 s: the real guest {verdict}")


def attack_sigpipe():
    r, w = os.pipe()
    os.close(r)  # a reader that is gone
    proc = subprocess.Popen([GAME, "--host", "0", "--listen", "127.0.0.1"], stdout=subprocess.DEVNULL,
                            stderr=w, env=ENV)
    os.close(w)
    time.sleep(2)
    status = proc.poll()
    if status is None:
        proc.kill()
        proc.wait()
        print("host with standard error a closed pipe: alive after 2 s")
    else:
        print(f"host with standard error a closed pipe: ended with status {status}")


def attack_bidi_reason():
    h = Host()
    s = connect(h.port)
    s.sendall(h.hello())
    time.sleep(0.3)
    s.sendall("bye \u202eexe.txt \u009b31m\n".encode())
    time.sleep(0.5)
    s.close()
    time.sleep(0.3)
    text = "\n".join(h.lines())
    h.stop()
    raw = "\u202e" in text or "\u009b" in text
    print(f"a guest's bye with U+202E and U+009B: {'shown raw on standard error' if raw else 'replaced'}")


def attack_bye_then_back():
    h = Host()
    a = connect(h.port)
    a.sendall(h.hello())
    time.sleep(0.3)
    a.sendall(b"bye\n")
    b = connect(h.port)
    a.close()
    b.sendall(h.hello())
    b.settimeout(3)
    got = b""
    try:
        while b"digest" not in got and b"bye" not in got:
            chunk = b.recv(65536)
            if not chunk:
                break
            got += chunk
    except OSError:
        pass
    b.close()
    h.stop()
    print(f"a guest back at once after its bye: {'taken' if b'digest' in got else 'refused'}")


def attack_reconnect():
    h = Host()
    a = connect(h.port)
    a.sendall(h.hello())
    a.settimeout(3)
    got = b""
    try:
        while b"digest" not in got:
            got += a.recv(65536)
    except OSError:
        pass
    seat = re.search(rb"seat ([0-9a-f]+)", got)
    a.close()  # a dropped link, no bye
    time.sleep(0.5)
    if not seat:
        h.stop()
        print("a dropped guest comes back: no place to come back to (the battle is lost)")
        return
    b = connect(h.port)
    b.sendall(h.hello(b" " + seat.group(1) + b" 0"))
    b.settimeout(3)
    back = b""
    try:
        while b"digest" not in back and b"bye" not in back:
            back += b.recv(65536)
    except OSError:
        pass
    b.close()
    h.stop()
    again = re.search(rb"seat ([0-9a-f]+)", back)
    verdict = ("refused" if not again or b"digest" not in back
               else "resumed its place" if again.group(1) == seat.group(1) else "taken as a new guest")
    print(f"a dropped guest (no move made) comes back with its token: {verdict}")


def timed(cmd, seconds, stdin=None):
    """Runs cmd for at most seconds; its status (None when it was still running) and peak RSS in MiB."""
    proc = subprocess.Popen(cmd, stdin=stdin or subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, env=ENV)
    peak = 0.0
    end = time.time() + seconds
    while time.time() < end and alive(proc):
        try:
            peak = max(peak, rss_mib(proc.pid))
        except (FileNotFoundError, ProcessLookupError):
            break
        time.sleep(0.05)
    running = alive(proc)
    if running:
        proc.kill()
    err = proc.communicate()[1].decode("utf-8", "replace").strip().splitlines()
    return (None if running else proc.returncode), peak, (err[0][:90] if err else "")


def attack_files():
    for what, cmd in [("--replay /dev/zero", [GAME, "--replay", "/dev/zero"]),
                      ("quillor-torvel-script /dev/zero", [RUNNER, "/dev/zero"])]:
        status, peak, err = timed(cmd, 4)
        print(f"{what}: {'still running after 4 s' if status is None else 'status %d' % status}, "
              f"peak RSS {peak:.0f} MiB; {err}")
    fifo = os.path.join(work, "pipe")
    os.mkfifo(fifo)
    for what, cmd in [("--replay FIFO", [GAME, "--replay", fifo]), ("--record FIFO", [GAME, "--record", fifo])]:
        status, _, err = timed(cmd, 3)
        print(f"{what}: {'hangs (killed after 3 s)' if status is None else 'status %d: %s' % (status, err)}")
    long = os.path.join(work, "long.journal")
    with open(long, "w") as f:
        f.write("click Newgame\n" + "x" * (100 * 1024) + "\n")
    status, _, err = timed([RUNNER, long], 5)
    print(f"a 100 KiB journal line: status {status}: {err}")
    name = os.path.join(work, "name.scn")
    with open(name, "wb") as f:
        f.write(b"click Newgame\nclick gold400\ntype EditName1 " + b"\x80" * 20000 + b"\nshow EditName1\n")
    out = subprocess.run([RUNNER, name], capture_output=True, env=ENV).stdout
    m = re.search(rb"EditName1.text=(.*)", out)
    kept = len(m.group(1).replace(b"\\x80", b"\x80")) if m else -1
    print(f"type EditName1 with 20,000 bytes of 0x80: {kept} bytes kept")


def attack_resume_and_saved_games():
    """--resume on what is no journal, on a player's own journal, and a window that plays nothing."""
    fifo = os.path.join(work, "resume-pipe")
    os.mkfifo(fifo)
    for what, cmd, seconds in [("--resume FIFO", [GAME, "--resume", fifo], 3),
                               ("--resume /dev/zero", [GAME, "--resume", "/dev/zero"], 2)]:
        status, peak, err = timed(cmd, seconds)
        print(f"{what}: {'still running after %d s' % seconds if status is None else 'status %d' % status}, "
              f"peak RSS {peak:.0f} MiB; {err}")
    # A player's own journal: a battle under way, then notes of the player's.
    scenario = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "scenarios", "duel.scn")
    text = open(scenario, "rb").read()
    mine = os.path.join(work, "mine.journal")
    with open(mine, "wb") as f:
        f.write(text[:text.index("# Move 2, ".encode())] + b"# my notes\n" * 1000)
    original = open(mine, "rb").read()
    home = tempfile.mkdtemp(prefix="resume-", dir=work)
    env = dict(ENV, XDG_STATE_HOME=home, XDG_CONFIG_HOME=home)
    proc = subprocess.Popen([GAME, "--resume", mine], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    time.sleep(3)
    proc.kill()
    proc.wait()
    after = open(mine, "rb").read()
    print(f"--resume of a player's {len(original):,}-byte journal: "
          f"{'left byte for byte' if after == original else 'rewritten to %d bytes' % len(after)}")
    # A hundred saved games, a window started and killed before any action.
    home = tempfile.mkdtemp(prefix="saved-", dir=work)
    games = os.path.join(home, "quillor-torvel", "games")
    os.makedirs(games)
    for i in range(100):
        with open(os.path.join(games, "20200101T00%02d00Z-old.journal" % i), "w") as f:
            f.write("x\n")
    env = dict(ENV, XDG_STATE_HOME=home, XDG_CONFIG_HOME=home)
    proc = subprocess.Popen([GAME], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    time.sleep(3)
    proc.kill()
    proc.wait()
    names = os.listdir(games)
    old = sum(1 for n in names if n.endswith("-old.journal"))
    print(f"100 saved games, a window killed before any action: {old} of the 100 left, "
          f"{len(names) - old} new file(s)")


def attack_replay_memory(actions):
    journal = os.path.join(work, "long-%d.journal" % actions)
    with open(journal, "w") as f:
        for i in range(actions // 2):
            f.write("click Button2\nclick Button6\n")
        f.write("expect hod=99\n")  # fails at the end, so the program stops after its check
    start = time.time()
    proc = subprocess.Popen([GAME, "--replay", journal], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=ENV)
    _, _, usage = os.wait4(proc.pid, 0)
    kib = usage.ru_maxrss
    print(f"--replay of a {actions:,}-action journal (checked, then refused at its last line): "
          f"peak RSS {kib / 1024:.0f} MiB, {time.time() - start:.1f} s")


def connect_from(port, last_byte, timeout=5):
    """A connection from another address of the loopback net, 127.0.0.last_byte."""
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.settimeout(timeout)
    s.bind(("127.0.0.%d" % last_byte, 0))
    s.connect(("127.0.0.1", port))
    return s


def read_until(s, marks, seconds=3):
    s.settimeout(seconds)
    got = b""
    end = time.time() + seconds
    try:
        while time.time() < end and not any(m in got for m in marks):
            chunk = s.recv(65536)
            if not chunk:
                break
            got += chunk
    except OSError:
        pass
    return got


def reset(s):
    s.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b"\x01\x00\x00\x00\x00\x00\x00\x00")
    s.close()


def attack_stranger_bye(count):
    """Strangers who say a well-formed hello and bye: do they end the host's game?"""
    h = Host()
    for _ in range(count):
        try:
            s = connect(h.port)
            s.sendall(h.stranger_hello())
            read_until(s, [b"digest", b"bye"], 1)
            s.sendall(b"bye\n")
            time.sleep(0.1)
            s.close()
        except OSError:
            pass
        time.sleep(0.1)
    time.sleep(0.5)
    ended = sum(1 for l in h.lines() if "соединение закрыто:" in l)
    real = connect(h.port)
    real.sendall(h.hello())
    history = read_until(real, [b"digest"])
    real.close()
    h.stop()
    print(f"{count} strangers' hello and bye: the host's game ended {ended} times; a real guest then got "
          f"{history.count(b'click Button6')} 'click Button6' lines of history")


def attack_reset_seat(count):
    """A guest that says hello (with the code where there is one), makes no move and resets; a real guest next."""
    h = Host()
    taken = 0
    for _ in range(count):
        try:
            a = connect(h.port)
            a.sendall(h.hello())
            got = read_until(a, [b"digest"], 2)
            digest = re.search(rb"digest [0-9a-f]+", got)
            if digest:
                a.sendall(digest.group(0) + b"\n")
            time.sleep(0.1)
            reset(a)
            time.sleep(0.3)
            b = connect(h.port)
            b.sendall(h.hello())
            answer = read_until(b, [b"digest", b"bye"], 2)
            taken += b"digest" in answer
            b.sendall(b"bye\n")
            time.sleep(0.1)
            b.close()
            time.sleep(0.2)
        except OSError:
            pass
    h.stop()
    print(f"a guest that resets before any move, then a real guest, {count} times: the real guest taken {taken} of {count}")


def attack_silent_crowd(silent, tries):
    """Silent connections from one address (127.0.0.2) while a real guest from 127.0.0.1 tries to join."""
    h = Host()
    crowd = []
    for _ in range(silent):
        try:
            crowd.append(connect_from(h.port, 2))
        except OSError:
            pass
        time.sleep(0.02)
    time.sleep(0.3)
    joined = 0
    for _ in range(tries):
        try:
            real = connect(h.port)
            real.sendall(h.hello())
            answer = read_until(real, [b"digest", b"bye"], 2)
            joined += b"digest" in answer
            real.sendall(b"bye\n")
            time.sleep(0.1)
            real.close()
        except OSError:
            pass
        time.sleep(0.2)
    for c in crowd:
        c.close()
    h.stop()
    print(f"{silent} silent connections from one address, a real guest from another {tries} times: joined {joined} of {tries}")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def attack_descriptors(seconds):
    """The host left a few descriptors only, a crowd from many addresses: does it spin?"""
    h = Host()
    open_now = len(os.listdir(f"/proc/{h.proc.pid}/fd"))
    import resource
    resource.prlimit(h.proc.pid, resource.RLIMIT_NOFILE, (open_now + 6, open_now + 6))
    crowd = []
    for i in range(60):
        try:
            crowd.append(connect_from(h.port, 10 + i % 30, 1))
        except OSError:
            pass
    before = cpu_seconds(h.proc.pid)
    time.sleep(seconds)
    used = cpu_seconds(h.proc.pid) - before
    for c in crowd:
        c.close()
    h.stop()
    print(f"host with {open_now + 6} descriptors at most and 60 connections: {used:.2f} CPU-s in {seconds} s "
          f"({100 * used / seconds:.0f} %)")


def attack_backlog():
    h = Host()
    out = subprocess.run(["ss", "-ltnH", f"sport = :{h.port}"], capture_output=True, text=True).stdout.split()
    h.stop()
    print(f"the host's listen backlog: {out[2] if len(out) > 2 else 'unknown (no ss)'}")


ONLY = [a[len("--only="):] for a in sys.argv if a.startswith("--only=")]
if ONLY:
    for name in ONLY[0].split(","):
        globals()["attack_" + name]()
    sys.exit(0)
attack_files()
attack_resume_and_saved_games()
attack_replay_memory(200000 if QUICK else 1000000)
attack_sigpipe()
attack_bidi_reason()
attack_bye_then_back()
attack_reconnect()
# A connection takes about 0.15 s on this machine's loopback whatever the build, so a few hundred.
attack_bad_connections(300 if QUICK else 1000)
attack_never_reading(10 if QUICK else 30)
attack_slowloris()
# After the hello, and crowds.
attack_stranger_bye(10 if QUICK else 40)
attack_reset_seat(5 if QUICK else 20)
attack_silent_crowd(20, 5 if QUICK else 20)
attack_descriptors(3)
attack_backlog()
