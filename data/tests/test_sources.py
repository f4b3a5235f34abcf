"""The readers' rules on small pieces of their sources' formats."""
import unittest

from acronym_sources import currencies, ding, foldoc, jargon, miscfiles, units, vera, wordnet
from acronym_sources.abbreviation import uses_every_initial
from acronym_sources.wordlist import split_words


class VeraEntries(unittest.TestCase):
    def test_blocks(self):
        cases = [
            (["BZT", "       Bundesamt fuer Zulassungen (org.,", "DTAG)"],
             [("BZT", "Bundesamt fuer Zulassungen (org., DTAG)")]),
            # A one-line entry after another entry's meaning starts an entry.
            (["BP", "       Base Pointer [register]",
              "       BP;DR        Behind Paywall; Didn't Read (slang)"],
             [("BP", "Base Pointer [register]"), ("BP;DR", "Behind Paywall; Didn't Read (slang)")]),
            (["       C&C          Command & Control [server]"], [("C&C", "Command & Control [server]")]),
            # Header texts: no indented meaning below a head line.
            (["00-database-dictfmt-1.13.0", "http://home.snafu.de/ohei"], None),
            (["0123456789abcdefghijklmnopqrstuvwxyz"], None),
        ]
        for lines, entries in cases:
            with self.subTest(lines=lines):
                self.assertEqual(vera._entries_of_block(lines), entries)

    def test_a_meaning_holding_another_entry_fails(self):
        entries = [("BZUE", "Beleglose ZahlscheinUEberweisung (banking) C&C Command & Control [server]"),
                   ("C&C", "Command & Control [server]")]
        with self.assertRaises(vera.FormatError):
            vera.check_no_glued_entries(entries)
        vera.check_no_glued_entries([("C2IS", "Command and Control Information Systems"),
                                     ("C", "Command")])


class DingLines(unittest.TestCase):
    def test_pairs(self):
        cases = [
            ("Abgasuntersuchung {f} /AU/ [auto] | Abgasuntersuchungen {pl} :: exhaust gas test; emission test | exhaust gas tests",
             [("AU", "Abgasuntersuchung (German: exhaust gas test)")]),
            # Both sides marked alike: the English long form only.
            ("spezifische Absorptionsrate {f} /SAR/ [phys.] :: specific absorption rate /SAR/",
             [("SAR", "specific absorption rate")]),
            ("Nummer {f} /Nr./ :: number /no.; No./",
             [("Nr.", "Nummer (German: number)")]),
            # A term that English spells alike is no German term.
            ("Thulium {n} /Tm/ [chem.] :: thulium", [("Tm", "Thulium")]),
            ("Uruguay /UY/ [geogr.] :: Uruguay", [("UY", "Uruguay")]),
            ("Elektrokardiogramm {n} /EKG/ [med.] :: electrocardiogram /ECG/",
             [("ECG", "electrocardiogram"), ("EKG", "Elektrokardiogramm (German: electrocardiogram)")]),
            # Semicolons inside brackets do not part terms.
            ("Cerium {n}; Cer {n} (Zerium; Zer) {n} /Ce/ [chem.] :: cerium", [("Ce", "Cer (German: cerium)")]),
            ("Aktiengesellschaft {f} :: public limited company /plc, PLC/",
             [("plc", "public limited company"), ("PLC", "public limited company")]),
            ("Aal {m} [cook.] :: eel", []),
        ]
        for line, pairs in cases:
            with self.subTest(line=line):
                self.assertEqual(list(ding.pairs_of_line(line)), pairs)


class FoldocEntries(unittest.TestCase):
    def test_long_forms_in_a_text(self):
        cases = [
            ("a device dependent bitmap (DDB) is", [("DDB", "device dependent bitmap")]),
            ("approved by the {Internet Architecture Board} (IAB).", [("IAB", "Internet Architecture Board")]),
            ("a compiler (written in C) for", []),
            ("the chaos in this (ITS) world", []),
            # A quoted short word in small letters, its plural "s" behind the quotes.
            ('close {file descriptors} ("fd"s) after', [("fd", "file descriptor")]),
            ('stores {records} ("plexes"), pointers', []),
            ('keeps {Transmission Control Blocks} ("TCB"s) here', [("TCB", "Transmission Control Block")]),
        ]
        for text, pairs in cases:
            with self.subTest(text=text):
                self.assertEqual(list(foldoc._pairs_in_text(text)), pairs)

    def test_entries(self):
        cases = [
            (["Internet Engineering Task Force", "IETF"],
             "   <networking, standard> (IETF) The IETF is a large community.",
             [("IETF", "Internet Engineering Task Force (networking)")]),
            (["ATM"], "   1. <communications> {Asynchronous Transfer Mode}.\n\n"
                      "   2. Automatic Teller Machine - a cash dispenser.",
             [("ATM", "Asynchronous Transfer Mode (communications)"), ("ATM", "Automatic Teller Machine")]),
            (["ITP"], "   <Debian> (ITP) A notice of the Intent To Package (ITP).", []),
            (["operating system", "OS"], "   <operating system> (OS) The low-level software.",
             [("OS", "operating system")]),
        ]
        for heads, body, pairs in cases:
            with self.subTest(heads=heads):
                self.assertEqual(sorted(set(foldoc.pairs_of_entry(heads, body))), sorted(pairs))


class WordNetSynsets(unittest.TestCase):
    def test_pairs(self):
        cases = [
            (["ATM", "automatic teller machine", "cash machine"],
             [("ATM", "automatic teller machine"), ("ATM", "cash machine")]),
            # Single words that are no other abbreviation nor the key's plural.
            (["megabyte", "M", "MB"], [("M", "megabyte"), ("MB", "megabyte")]),
            (["MS", "MSc", "Master of Science"], [("MS", "Master of Science"), ("MSc", "Master of Science")]),
            # Short words shaped as abbreviations: no vowel, or inner capitals.
            (["milligram", "mg"], [("mg", "milligram")]),
            (["Department of Defense", "DoD", "Defense Department"],
             [("DoD", "Department of Defense"), ("DoD", "Defense Department")]),
            (["pound", "lb"], [("lb", "pound")]),  # the letter rule is make_acronyms.py's
            (["ABC", "ABCs", "alphabet"], [("ABC", "alphabet")]),
            (["California", "Golden State", "CA", "Calif."],
             [("CA", "California"), ("CA", "Golden State")]),
        ]
        for words, pairs in cases:
            with self.subTest(words=words):
                self.assertEqual(list(wordnet.pairs_of_synset(words)), pairs)


class EveryInitial(unittest.TestCase):
    def test_cases(self):
        cases = [("SOH", "START OF HEADING", True), ("SS2", "SINGLE-SHIFT-2", True),
                 ("HTS", "CHARACTER TABULATION SET", False), ("PLD", "PARTIAL LINE FORWARD", False)]
        for key, name, expected in cases:
            with self.subTest(key=key, name=name):
                self.assertEqual(uses_every_initial(key, name), expected)


if __name__ == "__main__":
    unittest.main()


class UnitsDefinitions(unittest.TestCase):
    LINES = ["# comment\n", "s         !      # The second, symbol s\n", "second    s      # by taking\n",
             "hour                    60 min\n", "min                     minute\n", "minute   60 s\n",
             "hr                      hour\n", "mile                    5280 ft\n", "ft   foot\n",
             "foot   12 inch\n", "inch  2.54 cm\n", "rev   turn\n", "pound   0.45359237 kg\n",
             "force   gravity          # use to turn masses into forces\n", "watt   J/s\n", "W   watt\n",
             "kilowatt   1000 W\n", "ppm                     1e-6\n", "partspermillion         ppm\n",
             "mph                     mile/hr\n", "rpm                     rev/min\n",
             "psi                     pound force / inch^2\n", "kWh                     kilowatt hour\n",
             "ccf                     100 ft^3     # used for selling water\n",
             "candela   !\n", "cd   candela\n"]
    WORDS = frozenset("second minute hour mile foot inch turn pound force watt kilowatt parts per million rev "
                      "gravity".split())

    def test_pairs(self):
        pairs = dict(units.pairs_of(units.definitions(self.LINES), self.WORDS))
        self.assertEqual(pairs, {
            "s": "second", "min": "minute", "hr": "hour", "ft": "foot", "W": "watt",
            "ppm": "parts per million",  # a run-together name split into words
            "mph": "mile per hour", "psi": "pound force per square inch", "kWh": "kilowatt hour",
            "rpm": "rev per minute"})  # "rev" is "turn" by another name, not by abbreviation

    def test_split_words(self):
        cases = [("partspermillion", "parts per million"), ("candela", None), ("abcoulomb", None)]
        for name, wanted in cases:
            with self.subTest(name=name):
                self.assertEqual(split_words(name, frozenset("parts per million can coulomb".split())), wanted)


class MiscfilesLists(unittest.TestCase):
    def test_abbreviations(self):
        lines = ["# Abbrev:\tExpansion\n", "#\n", "afaik:\t\tas far as I know\n",
                 "byob:\t\tbring your own {beverage,beer,booze}\n", "(word)p:\t(word)?\n", "a*:\t\tany*\n",
                 "tnx 1.0e6:\tthanks a million\n", "ot1h:\t\ton the first hand\n"]
        self.assertEqual(list(miscfiles.pairs_of_lines(lines, "chat")),
                         [("AFAIK", "as far as I know (chat)"), ("BYOB", "bring your own {beverage,beer,booze} (chat)"),
                          ("OT1H", "on the first hand (chat)")])

    def test_currencies(self):
        lines = ["# ISO Currency Abbreviation:ISO Currency code:Name\n", "EUR:978:Euro\n",
                 "USD:840:US dollar\n", "XXX:999:\n"]
        self.assertEqual(list(currencies.pairs_of_lines(lines)),
                         [("EUR", "Euro (currency)"), ("USD", "US dollar (currency)")])


class JargonBackronyms(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("chad\n n.\n\n    There is another legend that the word was originally acronymic,\n"
             "    standing for “Card Hole Aggregate Debris”, but this has all the earmarks of\n    a {backronym}.",
             [("CHAD", "Card Hole Aggregate Debris")]),
            ("foobar\n n.\n\n    In RFC1639, “FOOBAR” was made an abbreviation for “FTP Operation Over Big\n"
             "    Address Records”, but this was an obvious {backronym}.",
             [("FOOBAR", "FTP Operation Over Big Address Records")]),
            # A sentence that denies it, after the expansion's own sentence.
            ("BASIC\n n.\n\n    BASIC stands for “Beginner's All-purpose Symbolic Instruction Code”.\n"
             "    Earlier versions of this entry claiming this was a later {backronym} were incorrect.", []),
        ]
        for text, pairs in cases:
            with self.subTest(text=text[:20]):
                self.assertEqual(list(jargon.backronyms_of_entry(text)), pairs)
