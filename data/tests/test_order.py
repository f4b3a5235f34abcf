"""The order of a key's meanings and the corrections of the sources."""
import os
import tempfile
import unittest

from acronym_sources.corrections import CorrectionError, Corrections
from acronym_sources.order import Evidence, key_rank, magnitude, ordered
from acronym_sources.records import Meaning


def meaning(text, sources=1, near=0, anywhere=0, recent=None, packages=0, linked=False):
    """recent: passages of recent documentation, by default all of anywhere."""
    m = Meaning(text, "source 1", (near, anywhere, anywhere if recent is None else recent, packages), linked)
    m.sources = ["source %d" % n for n in range(1, sources + 1)]
    return m


class Order(unittest.TestCase):
    CASES = [
        # (text, sources, near, anywhere) in their arriving order, the texts in the wanted order
        ("a meaning that texts spell out comes first",
         [("Tape Carrier Package", 1, 0, 0), ("Test Coordination Procedure", 1, 0, 0),
          ("Transmission Control Protocol", 1, 4, 11)],
         ["Transmission Control Protocol", "Tape Carrier Package", "Test Coordination Procedure"]),
        ("more sources weigh as doublings of the passages",
         [("Great Britain", 1, 3, 221), ("GigaByte", 4, 0, 41)], ["GigaByte", "Great Britain"]),
        ("two passages outweigh one source",
         [("Network Information Center", 2, 0, 8), ("Network Interface Card", 1, 2, 5)],
         ["Network Interface Card", "Network Information Center"]),
        ("a tie goes to the meaning whose words occur more often",
         [("unit identifier", 1, 0, 0), ("unique identifier", 1, 0, 19), ("user identifier", 1, 0, 6)],
         ["unique identifier", "user identifier", "unit identifier"]),
        ("counts of one doubling tie, then the arriving order holds",
         [("Be", 1, 0, 5), ("Ae", 1, 0, 7), ("Ce", 1, 0, 4)], ["Be", "Ae", "Ce"]),
        ("German terms follow the English meanings, whatever their evidence",
         [("organisierte Kriminalität (German: organized crime)", 3, 9, 9),
          ("Ortonkegel (German: Orton cone)", 1, 0, 0), ("Oklahoma", 1, 0, 37)],
         ["Oklahoma", "organisierte Kriminalität (German: organized crime)",
          "Ortonkegel (German: Orton cone)"]),
        ("a German-only key keeps its order",
         [("Ferredoxin (German)", 1, 0, 0), ("Fahrdienst (German: driving service)", 1, 0, 0)],
         ["Ferredoxin (German)", "Fahrdienst (German: driving service)"]),
        ("a bracketed German in the text is no German term",
         [("Deutsch (German)", 1, 0, 0), ("German (language) tag", 1, 0, 0)],
         ["German (language) tag", "Deutsch (German)"]),
        ("a sense found only in the old lists follows one recent documentation holds",
         [("Adobe Type Manager", 1, 0, 9, 0), ("automated teller machine", 1, 0, 3, 2)],
         ["automated teller machine", "Adobe Type Manager"]),
        ("recent documentation does not outweigh the lists' agreement",
         [("At The Moment (slang, Usenet, IRC)", 3, 0, 50, 50), ("Asynchronous Transfer Mode", 5, 0, 7, 0)],
         ["Asynchronous Transfer Mode", "At The Moment (slang, Usenet, IRC)"]),
        ("of equal weight, the sense more projects use with the key comes first",
         [("Thread Local Storage", 2, 6, 14, 14, 1), ("Transport Layer Security", 2, 5, 7, 7, 3)],
         ["Transport Layer Security", "Thread Local Storage"]),
        ("jokes follow the real senses, before German terms",
         [("Dwarf Storage Unit (humour)", 3, 5, 9), ("Ein Deutscher Name (German)", 1, 0, 0),
          ("Card Hole Aggregate Debris (backronym)", 2, 0, 0), ("Data Service Unit", 1, 0, 0)],
         ["Data Service Unit", "Dwarf Storage Unit (humour)", "Card Hole Aggregate Debris (backronym)",
          "Ein Deutscher Name (German)"]),
    ]

    def test_cases(self):
        for name, arriving, wanted in self.CASES:
            with self.subTest(name):
                got = ordered([meaning(*m) for m in arriving])
                self.assertEqual([m.text for m in got], wanted)

    def test_a_key_s_own_meanings_come_before_those_of_a_key_spelt_with_other_signs(self):
        got = ordered([meaning("Input/Output", 4, 9, 99, linked=True), meaning("Idiotic Operator", 1, 0, 1)])
        self.assertEqual([m.text for m in got], ["Idiotic Operator", "Input/Output"])

    def test_spellings_that_differ_in_case_follow_their_first_meaning(self):
        spellings = {"Fd": [meaning("Ferredoxin (German)", 2, 0, 5)],
                     "FD": [meaning("frequency distribution", 1, 0, 3)],
                     "fd": [meaning("file descriptor", 1, 6, 40), meaning("floppy disk", 1, 0, 0)]}
        self.assertEqual(sorted(spellings, key=lambda k: key_rank(spellings[k])), ["fd", "FD", "Fd"])

    def test_magnitude(self):
        self.assertEqual([magnitude(n) for n in (0, 1, 2, 3, 4, 7, 8)], [0, 1, 2, 2, 3, 3, 4])

    def test_evidence_lines(self):
        evidence = Evidence(["KEY\tLIKENESS\tNEAR\tANYWHERE\tRECENT\tPACKAGES\n",
                             "API\tapplication programming interface\t9\t26\t20\t4\n", "#\tnumber sign\t0\t2\t0\t0\n"])
        self.assertEqual(evidence.of("API", "Applications Programming Interfaces (programming)"), (9, 26, 20, 4))
        self.assertEqual(evidence.of("api", "application programming interface"), (0, 0, 0, 0))
        self.assertEqual(evidence.of("#", "Number Sign"), (0, 2, 0, 0))
        with self.assertRaisesRegex(ValueError, "does not open with"):
            Evidence(["KEY\tLIKENESS\tNEAR\tANYWHERE\tRECENT\n"])


class CorrectionRules(unittest.TestCase):
    LINES = ["# a comment\n", "\n", "Ding\tHTTP\thyptertext\thypertext\tmisspelt word\n",
             "V.E.R.A.\tCAM\tModul\tModule\tGerman spelling\n"]

    def test_applied_to_whole_words_of_their_source_and_key(self):
        corrections = Corrections(self.LINES)
        cases = [
            ("Ding", "HTTP", "hyptertext transfer protocol", "hypertext transfer protocol"),
            ("FOLDOC", "HTTP", "hyptertext transfer protocol", "hyptertext transfer protocol"),
            ("Ding", "HTTPS", "hyptertext", "hyptertext"),
            ("V.E.R.A.", "CAM", "Conditional Access Modul (DVB, CI)", "Conditional Access Module (DVB, CI)"),
            ("V.E.R.A.", "CAM", "Common Access Module", "Common Access Module"),
        ]
        for source, key, text, wanted in cases:
            with self.subTest(source=source, key=key, text=text):
                self.assertEqual(corrections.apply(source, key, text), wanted)
        corrections.check_all_used()

    def test_a_correction_that_matches_nothing_stops_the_converter(self):
        corrections = Corrections(self.LINES)
        corrections.apply("Ding", "HTTP", "hyptertext transfer protocol")
        corrections.apply("V.E.R.A.", "CAM", "Conditional Access Module")
        with self.assertRaisesRegex(CorrectionError, r"acronym_corrections.tsv:4: V.E.R.A. gives CAM no "
                                                     r"meaning holding 'Modul'"):
            corrections.check_all_used()

    def test_malformed_lines(self):
        for line in ["Ding\tHTTP\thyptertext\thypertext\n", "Ding\tHTTP\tx\tx\tsame\n",
                     "Ding\tHTTP\t\thypertext\tno wrong text\n"]:
            with self.subTest(line=line), self.assertRaisesRegex(CorrectionError, "tsv:1: want SOURCE"):
                Corrections([line])

    def test_the_file_loads(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "corrections.tsv")
            with open(path, "w", encoding="utf-8") as f:
                f.writelines(self.LINES)
            self.assertEqual(len(Corrections.load(path).all), 2)


if __name__ == "__main__":
    unittest.main()
