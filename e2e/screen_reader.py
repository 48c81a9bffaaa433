"""A screen reader on the session: Orca, speaking through a private speech-dispatcher whose one
voice writes each utterance as a line of a file instead of sounding it."""

import pathlib

from support import spawn, stop, wait_until

SPEECH_SETTINGS = """\
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "el"
# No sound device: the voice writes, and an audio method that is not there only goes unused.
AudioOutputMethod "libao"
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


class ScreenReader:
    """Orca and its speech, started together and ready: Orca has said its first words."""

    def __init__(self, environment, folder):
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
            self.orca = spawn(["orca", "--user-prefs", str(preferences)],
                              dict(environment, SPEECHD_ADDRESS=f"unix_socket:{socket}"), self.log)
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
