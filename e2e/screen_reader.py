"""A screen reader on the session: Orca, speaking through a private speech-dispatcher whose one
voice writes each utterance as a line of a file instead of sounding it."""

import os
import pathlib
import subprocess

from support import Failed, spawn, stop, wait_until

SPEECH_SETTINGS = """\
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "el"
# No sound device: the voice writes, and an audio method that is not there only goes unused.
AudioOutputMethod "libao"
# The symbol rules of Debian's stock speechd.conf, which split «19.644,44» at its dot: the voice is
# handed what a listener's voice is handed.
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
"""

# The generic module runs the command once per utterance: whole, since no character ends a chunk.
VOICE_SETTINGS = """\
GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> {spoken}"
GenericDelimiters ""
GenericMaxChunkLength 100000
{languages}
"""
# "c" is the language of the C locale the session runs in, which Debian 13's Orca asks for.
LANGUAGES = ("el", "en", "en-US", "c")
GREEK = "el_GR.UTF-8"


def orca_major():
    """Orca's major version, as its package gives it."""
    found = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "orca"], capture_output=True, text=True, check=True)
    return int(found.stdout.split(".")[0])


def other_orca():
    """The command line of an Orca this user already runs, which would keep a second from starting."""
    found = subprocess.run(["pgrep", "-a", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return found.stdout.strip()


class ScreenReader:
    """Orca and its speech, started together and ready: Orca has said its first words. The file holds
    each utterance as the voice was handed it, after speech-dispatcher's symbol rules."""

    def __init__(self, environment, folder):
        if running := other_orca():
            raise Failed(f"another Orca of this user runs ({running}); Orca allows one per user")
        folder = pathlib.Path(folder)
        self.spoken_file = folder / "spoken"
        self.spoken_file.touch()
        settings = folder / "speech"
        (settings / "modules").mkdir(parents=True)
        (settings / "speechd.conf").write_text(SPEECH_SETTINGS)
        languages = "\n".join(f'GenericLanguage "{code}" "{code}" "utf-8"\nAddVoice "{code}" "MALE1" "{code}"'
                              for code in LANGUAGES)
        (settings / "modules" / "file.conf").write_text(
            VOICE_SETTINGS.format(spoken=self.spoken_file, languages=languages))
        socket = folder / "speech.socket"
        self.log = open(folder / "screen-reader.log", "wb")
        self.orca = None
        self.speech = spawn(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", str(settings),
                             "--communication-method", "unix_socket", "--socket-path", str(socket),
                             "--log-dir", str(folder), "--pid-file", str(folder / "speech.pid")],
                            environment, self.log)
        try:
            wait_until(lambda: socket.exists(), "speech-dispatcher's socket")
            preferences = folder / "orca"
            preferences.mkdir()
            # Orca speaking Greek, as a Greek listener runs it: its words and the symbol rules it asks for.
            self.orca = spawn(["orca", "--user-prefs", str(preferences)],
                              dict(environment, SPEECHD_ADDRESS=f"unix_socket:{socket}", LANG=GREEK, LC_ALL=GREEK),
                              self.log)
            wait_until(self.spoken, "Orca's first words")
        except BaseException:
            self.close()
            raise

    def spoken(self):
        """Everything said so far, one utterance a line."""
        return self.spoken_file.read_text(encoding="utf-8", errors="replace").splitlines()

    def close(self):
        for process in (self.orca, self.speech):
            if process is not None:
                stop(process)
        self.log.close()
