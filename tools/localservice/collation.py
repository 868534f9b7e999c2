"""Names in the order of the interface language. The list calls carry no language: the login call
("user_getInfo") does, and the account's lists follow the language of its latest login.

The standard library has no collation of its own, so this one orders as far as the languages of
the program need: the language's own script first (Cyrillic for Russian and Serbian, Greek,
Arabic, Korean, Japanese and Chinese), then the others in the usual order (Latin, Greek,
Cyrillic, ..., by their code points); letters by their base letter first, so that accents and
case only break ties (accents before case, a small letter before its capital)."""

import functools
import threading
import unicodedata

# The interface languages of the program (their codes as its translation files name them) and
# the script each reads first; a language without an entry reads Latin first.
LANGUAGES = ("en", "ar", "bs", "cn", "cs", "de", "el", "es", "fr", "hu", "it", "jp", "ko", "nl",
             "pt", "ro", "ru", "se", "sl", "sr", "tw")
FIRST_SCRIPTS = {"ru": ("CYRILLIC",), "sr": ("CYRILLIC",), "el": ("GREEK",), "ar": ("ARABIC",),
                 "ko": ("HANGUL",), "jp": ("HIRAGANA", "KATAKANA", "CJK"), "cn": ("CJK",),
                 "tw": ("CJK",)}
DEFAULT_LANGUAGE = "en"


def script(char):
    """The first word of the character's Unicode name ("LATIN", "CYRILLIC", ...); empty for
    characters without a name."""
    return unicodedata.name(char, "").split(" ", 1)[0]


@functools.lru_cache(maxsize=4096)
def sort_key(text, language):
    """The key that orders texts as the language does (see the module text)."""
    first = FIRST_SCRIPTS.get(language, ("LATIN",))
    primary, secondary, tertiary = [], [], []
    for char in unicodedata.normalize("NFD", text):
        if unicodedata.combining(char):
            # An accent belongs to the letter before it: it tells apart only equal base letters.
            secondary.append(ord(char))
            continue
        folded = char.casefold()
        if char.isalpha():
            group = 1 if script(char) in first else 2
        elif char.isdigit():
            group = 0
        else:
            # Spaces and punctuation come before every letter or digit.
            group = -1
        primary.append((group, folded))
        secondary.append(0)
        tertiary.append(0 if char == folded else 1)
    return tuple(primary), tuple(secondary), tuple(tertiary), text


def collation_name(language):
    return "names_" + language


class Collations:
    """The language of each account's latest login, and the SQLite collations of the languages
    in the store's connection (registered on first use)."""

    def __init__(self):
        self.lock = threading.Lock()
        self.languages = {}
        self.registered = set()

    def remember(self, login, language):
        """Keeps the language of a login call; one the program does not have counts as
        English."""
        if not isinstance(language, str) or language not in LANGUAGES:
            language = DEFAULT_LANGUAGE
        with self.lock:
            self.languages[login] = language

    def language(self, login):
        with self.lock:
            return self.languages.get(login, DEFAULT_LANGUAGE)

    def order_by(self, store, login, column):
        """The column as an ORDER BY term in the order of the account's language."""
        language = self.language(login)
        name = collation_name(language)
        with self.lock:
            if name not in self.registered:
                def compare(a, b, language=language):
                    ka, kb = sort_key(a or "", language), sort_key(b or "", language)
                    return (ka > kb) - (ka < kb)
                with store.lock:
                    store.db.create_collation(name, compare)
                self.registered.add(name)
        return "%s COLLATE %s" % (column, name)
