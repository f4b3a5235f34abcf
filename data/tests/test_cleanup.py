"""The text and key rules that clean the sources' pairs: placeholders,
brace lists, full stops of sentences, plural keys, keys spelt with other
signs, German names and labels of register."""
import unittest

from acronym_sources import german, register
from acronym_sources.keys import (spelling_given, spelt_keys, with_plurals_folded, with_sign_variants_linked,
                                  without_sentence_stop)
from acronym_sources.records import Dictionary, with_backronyms_marked
from acronym_sources.text import expanded_braces, is_joke, without_placeholders


class Placeholders(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("Bridge Router Interface ??? (Banyan, VINES)", "Bridge Router Interface (Banyan, VINES)"),
            ("Computer (???) Game Developers' Conference", "Computer Game Developers' Conference"),
            ('Control Program / ??? (CP/NET, CP/M, OS), "CP/NOS"', 'Control Program (CP/NET, CP/M, OS), "CP/NOS"'),
            ("Center for Systems Interoperability and Integration (org., ???)",
             "Center for Systems Interoperability and Integration (org.)"),
            ("Media Access Control (ISO, LAN, ???, WLAN)", "Media Access Control (ISO, LAN, WLAN)"),
            ("???", ""),
            ("??? (Sun)", ""),  # nothing but a tag is left
            ("??? [hardware description language] (HDL)", ""),
            ("What? (question)", "What? (question)"),
        ]
        for meaning, wanted in cases:
            with self.subTest(meaning=meaning):
                self.assertEqual(without_placeholders(meaning), wanted)


class Braces(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("{automated,automatic} teller machine", ["automated teller machine", "automatic teller machine"]),
            ("some{one,body}", ["someone", "somebody"]),
            ("{fouled,fucked} up beyond all {recognition,repair}",
             ["fouled up beyond all recognition", "fouled up beyond all repair",
              "fucked up beyond all recognition", "fucked up beyond all repair"]),
            ("set {x} of one", ["set {x} of one"]),  # no list in it
        ]
        for meaning, wanted in cases:
            with self.subTest(meaning=meaning):
                self.assertEqual(expanded_braces(meaning), wanted)


class Keys(unittest.TestCase):
    def test_sentence_stops(self):
        cases = [("MSG.", "MSG"), ("JD.", "JD"), ("CV.", "CV"), ("Abk.", "Abk."), ("Lt.", "Lt."),
                 ("B.A.", "B.A."), ("OStGefr.", "OStGefr."), ("ASAP", "ASAP"), ("A.", "A.")]
        for key, wanted in cases:
            with self.subTest(key=key):
                self.assertEqual(without_sentence_stop(key), wanted)

    def test_the_spelling_a_meaning_gives(self):
        cases = [("IOT", 'Internet Of Things (Internet), "IoT"', "IoT"), ("ACDC", 'Alternating Current, "AC/DC"', "AC/DC"),
                 ("ADDS", 'Active Directory Domain Services (MS), "AD DS"', "AD DS"),
                 ("CPNOS", 'Control Program (CP/M), "CP/NOS"', "CP/NOS"),
                 ("ASPL3", 'Some Protocol, "ASP@@L3"', None), ("IO", 'Input/Output, "IO"', None),
                 ("XYZ", 'the "quoted" word', None)]
        for key, meaning, wanted in cases:
            with self.subTest(key=key):
                self.assertEqual(spelling_given(key, meaning), wanted)

    def test_the_keys_a_spelling_makes(self):
        cases = [("IOT", 'Internet Of Things (Internet), "IoT"', [("IoT", "Internet Of Things (Internet)")]),
                 ("ACDC", 'Alternating Current, "AC/DC"',
                  [("ACDC", "Alternating Current"), ("AC/DC", "Alternating Current")]),
                 ("TCP", "Transmission Control Protocol", [("TCP", "Transmission Control Protocol")])]
        for key, meaning, wanted in cases:
            with self.subTest(key=key):
                self.assertEqual(spelt_keys(key, meaning), wanted)

    @staticmethod
    def meanings(dictionary):
        return {k: [(m.text, m.linked) for m in v] for k, v in dictionary.meanings.items()}

    def test_plural_keys_fold_into_their_singular(self):
        dictionary = Dictionary()
        for key, meaning in [("LAN", "Local Area Network"), ("LANs", "local area networks"),
                             ("LANs", "Lots And Nets"), ("MDGs", "Millennium Development Goals"),
                             ("Bus", "bus"), ("Buss", "buss")]:
            dictionary.add(key, meaning, "test")
        self.assertEqual(self.meanings(with_plurals_folded(dictionary)),
                         {"LAN": [("Local Area Network", False), ("Lots And Nets", False)],
                          "MDGs": [("Millennium Development Goals", False)],
                          "Bus": [("bus", False)], "Buss": [("buss", False)]})

    def test_keys_spelt_with_other_signs_show_each_other_s_meanings(self):
        dictionary = Dictionary()
        for key, meaning in [("IO", "input/output"), ("IO", "Idiotic operator"), ("I/O", "Input/Output"),
                             ("I.O.", "Indian Ocean"), ("io", "Io (moon)")]:
            dictionary.add(key, meaning, "test")
        self.assertEqual(self.meanings(with_sign_variants_linked(dictionary)), {
            "IO": [("input/output", False), ("Idiotic operator", False), ("Indian Ocean", True)],
            "I/O": [("Input/Output", False), ("Idiotic operator", True), ("Indian Ocean", True)],
            "I.O.": [("Indian Ocean", False), ("input/output", True), ("Idiotic operator", True)],
            "io": [("Io (moon)", False)]})

    def test_backronyms_are_marked(self):
        dictionary = Dictionary()
        for key, meaning in [("FOOBAR", "FTP Operation Over Big Address Records (RFC 1639)"),
                             ("FUBAR", "fouled up beyond all recognition"), ("chad", "card hole aggregate debris")]:
            dictionary.add(key, meaning, "test")
        marked = with_backronyms_marked(dictionary, [("FOOBAR", "FTP Operation Over Big Address Records"),
                                                     ("CHAD", "Card Hole Aggregate Debris")])
        self.assertEqual({k: [m.text for m in v] for k, v in marked.meanings.items()}, {
            "FOOBAR": ["FTP Operation Over Big Address Records (RFC 1639) (backronym)"],
            "FUBAR": ["fouled up beyond all recognition"], "chad": ["card hole aggregate debris (backronym)"]})
        self.assertTrue(is_joke(marked.meanings["chad"][0].text))
        self.assertTrue(is_joke("Outside Awareness Port (humour)"))
        self.assertFalse(is_joke("Humour Research Unit"))


class GermanNames(unittest.TestCase):
    GERMAN = frozenset("bundesamt für zulassungen der deutsche mathematiker vereinigung virtuelle realität "
                       "in system netz strategische planung".split())
    ENGLISH = frozenset("federal office in the system network virtual reality mathematician".split())

    def test_cases(self):
        cases = [
            ("Bundesamt fuer Zulassungen (org., DTAG)", True),  # "ue" for "ü"
            ("Deutsche Mathematiker-Vereinigung (org.)", True),
            ("Virtuelle Realitaet", True),
            ("Virtual Reality", False),
            ("System in Netz", False),  # words English has too
            ("Bundesamt", False),  # a single word is too little to tell
            ("Strategische InformationsPlanung (IM)", True),  # a capital marks a compound's part
        ]
        for meaning, is_german in cases:
            with self.subTest(meaning=meaning):
                self.assertEqual(german.is_german_name(meaning, self.GERMAN, self.ENGLISH), is_german)


class Register(unittest.TestCase):
    # Data files of WordNet, in short: the usage domain pointer ";u".
    DATA = ["  1 comment line\n",
            "07124340 10 n 05 obscenity 0 vulgarism 0 000 | the domain\n",
            "06718862 10 n 01 ethnic_slur 0 000 | the domain\n",
            "00000001 10 n 01 shit 0 001 ;u 07124340 n 0000 | obscene words\n",
            "00000002 10 n 01 crap 0 001 ;u 07124340 n 0000 | obscene words\n",
            "00000003 10 n 01 cock 0 000 | adult male chicken\n",
            "00000004 10 n 01 cock 0 001 ;u 07124340 n 0000 | obscene\n",
            "00000005 10 n 01 kraut 0 001 ;u 06718862 n 0000 | a slur\n"]
    INDEX = ["  1 comment\n", "shit n 1 0 1 0 00000001\n", "crap n 1 0 1 0 00000002\n",
             "cock n 2 0 2 0 00000003 00000004\n", "kraut n 1 0 1 0 00000005\n"]

    def test_words(self):
        labels = register.synset_labels(self.DATA)
        senses = register.word_senses(self.INDEX)
        self.assertEqual(labels, {"00000001": "vulgar", "00000002": "vulgar", "00000004": "vulgar",
                                  "00000005": "offensive"})
        self.assertEqual(senses["cock"], ["00000003", "00000004"])

    def test_labels(self):
        words = {"shit": "vulgar", "fuck": "vulgar", "kraut": "offensive"}
        cases = [
            ("Piece Of Shit (slang)", "Piece Of Shit (slang) (vulgar)"),
            ("Read The Fucking Manual", "Read The Fucking Manual (vulgar)"),  # the stem counts
            ("Things are really fucked up.", "Things are really fucked up. (vulgar)"),
            ("Sauerkraut Stand", "Sauerkraut Stand"),  # a word inside another is no word
            ("Shit happens (slang, vulgar)", "Shit happens (slang, vulgar)"),  # labelled already
            ("Random Access Memory", "Random Access Memory"),
        ]
        for meaning, wanted in cases:
            with self.subTest(meaning=meaning):
                self.assertEqual(register.labelled(meaning, words), wanted)


if __name__ == "__main__":
    unittest.main()
