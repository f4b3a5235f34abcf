"""Merging meanings and writing record lines."""
import unittest

from acronym_sources.records import Dictionary, key_is_valid, meaning_is_valid, record_line, \
    with_case_suffixes
from acronym_sources.text import core


class Merge(unittest.TestCase):
    def meanings(self, additions):
        dictionary = Dictionary()
        for key, meaning in additions:
            dictionary.add(key, meaning, "test")
        return {k: [m.text for m in v] for k, v in with_case_suffixes(dictionary).meanings.items()}

    def test_cases(self):
        cases = [
            # Near repeats: the tagged, more informative one stays, in the first one's place.
            ([("ABI", "Application Binary Interface (POE)"), ("ABI", "application binary interface")],
             {"ABI": ["Application Binary Interface (POE)"]}),
            ([("AES", "Advanced Encryption Standard"), ("AES", "Automatic Emulation Switching"),
              ("AES", "Advanced Encryption Standard (cryptography)")],
             {"AES": ["Advanced Encryption Standard (cryptography)", "Automatic Emulation Switching"]}),
            ([("AFK", "Away from Keyboard (slang)"), ("AFK", "away from keyboard (IRC)")],
             {"AFK": ["Away from Keyboard (slang)"]}),
            ([("DRAM", "Dynamic Random Access Memory (RAM, IC)"), ("DRAM", "dynamic random-access memory")],
             {"DRAM": ["Dynamic Random Access Memory (RAM, IC)"]}),
            # A spelling that differs only in case adds no repeated meaning.
            ([("ASAP", "As Soon As Possible (slang)"), ("asap", "as soon as possible"), ("asap", "a sap")],
             {"ASAP [1]": ["As Soon As Possible (slang)"], "asap [2]": ["a sap"]}),
            ([("ASAP", "As Soon As Possible"), ("asap", "as soon as possible")],
             {"ASAP": ["As Soon As Possible"]}),
            # Spelt apart only in signs, blanks, connecting words or a bracketed
            # insertion: one meaning, the better spelt text (as above) stays.
            ([("ACL", "[MS] Access Compatibility Layer"), ("ACL", "Access Compatibility Layer")],
             {"ACL": ["[MS] Access Compatibility Layer"]}),
            ([("CTSS", "Compatible Time Sharing System (OS)"), ("CTSS", "Compatible Timesharing System"),
              ("FIFO", "First In First Out (CPU)"), ("FIFO", "first in, first out"),
              ("FUD", "fear, uncertainty, [and] doubt"), ("FUD", "Fear, Uncertainty & Doubt (slang)"),
              ("ETB", "End Transmission Block"), ("ETB", "End of Transmission Block"),
              ("AFAIC", "As Far As I'm Concerned"), ("AFAIC", "as far as I’m concerned")],
             {"CTSS": ["Compatible Time Sharing System (OS)"], "FIFO": ["First In First Out (CPU)"],
              "FUD": ["Fear, Uncertainty & Doubt (slang)"], "ETB": ["End Transmission Block"],
              "AFAIC": ["As Far As I'm Concerned"]}),
            # A "+" is no sign to drop, nor are other words.
            ([("DVDR", 'Digital Versatile Disk - Recordable, "DVD-R"'),
              ("DVDR", 'Digital Versatile Disk + Recordable, "DVD+R"'),
              ("FIFO", "First In First Out"), ("FIFO", "First In Last Out")],
             {"DVDR": ['Digital Versatile Disk - Recordable, "DVD-R"', 'Digital Versatile Disk + Recordable, "DVD+R"'],
              "FIFO": ["First In First Out", "First In Last Out"]}),
            # Near repeats that differ by a plural "s" or a trailing number are
            # one meaning; the better spelt text stays, in the first one's place.
            ([("GUI", "Graphical User Interface (UI)"), ("GUI", "graphical user interfaces")],
             {"GUI": ["Graphical User Interface (UI)"]}),
            ([("API", "Applications Programming Interface (programming)"), ("API", "Associacao"),
              ("API", "Application Programming Interface")],
             {"API": ["Application Programming Interface", "Associacao"]}),
            ([("EOF", "End Of File 1"), ("EOF", "End Of Frame"), ("EOF", "End Of File")],
             {"EOF": ["End Of File", "End Of Frame"]}),
            ([("EOF", "End Of File"), ("EOF", "End Of File 1")], {"EOF": ["End Of File"]}),
            # Two numbers, a word that only ends in "s", or another word make two meanings.
            ([("SHA", "Secure Hash Algorithm 1"), ("SHA", "Secure Hash Algorithm 2")],
             {"SHA": ["Secure Hash Algorithm 1", "Secure Hash Algorithm 2"]}),
            ([("BUS", "Bus Unit"), ("BUS", "Bu Unit"), ("AC", "Access Code"), ("AC", "Acces Code")],
             {"BUS": ["Bus Unit", "Bu Unit"], "AC": ["Access Code", "Acces Code"]}),
            ([("TLS", "Transport Layer Security"), ("TLS", "Transport Layer Security protocol")],
             {"TLS": ["Transport Layer Security", "Transport Layer Security protocol"]}),
            # A German term spelt as the English word gives way to the English one.
            ([("MB", "Megabyte (German)"), ("MB", "MailBox"), ("MB", "megabyte")],
             {"MB": ["megabyte", "MailBox"]}),
            # Keys equal ignoring case: suffixes, a fourth spelling joins the third.
            ([("meth", "a"), ("Meth", "b"), ("METH", "c"), ("MeTH", "d"), ("MeTH", "c")],
             {"meth [1]": ["a"], "Meth [2]": ["b"], "METH [3]": ["c", "d"]}),
        ]
        for additions, expected in cases:
            with self.subTest(additions=additions):
                self.assertEqual(self.meanings(additions), expected)

    def test_case_spellings_in_the_order_given(self):
        dictionary = Dictionary()
        for key, meaning in [("Fd", "Ferredoxin"), ("FD", "frequency distribution"), ("fd", "file descriptor")]:
            dictionary.add(key, meaning, "test")
        rank = {"fd": 0, "FD": 1, "Fd": 2}
        merged = with_case_suffixes(dictionary, lambda meanings: rank[next(
            k for k, v in dictionary.meanings.items() if v is meanings)])
        self.assertEqual(list(merged.meanings), ["Fd [3]", "FD [2]", "fd [1]"])

    def test_sources_of_a_merged_meaning(self):
        dictionary = Dictionary()
        for key, meaning, source in [("EOF", "End Of File", "V.E.R.A."), ("EOF", "End of file 1", "NetBSD"),
                                     ("eof", "end of files", "FOLDOC"), ("EOF", "End Of File", "V.E.R.A."),
                                     ("EOF", "End Of Frame", "V.E.R.A.")]:
            dictionary.add(key, meaning, source)
        merged = with_case_suffixes(dictionary).meanings
        self.assertEqual([(m.text, m.sources) for m in merged["EOF"]],
                         [("End Of File", ["V.E.R.A.", "NetBSD", "FOLDOC"]), ("End Of Frame", ["V.E.R.A."])])

    def test_core(self):
        self.assertEqual(core("Asymmetric Digital Subscriber Line [technology] (BELLCORE, DSL)"),
                         "asymmetric digital subscriber line")


class Rules(unittest.TestCase):
    def test_keys(self):
        cases = [("TL;DR", True), ("C&C", True), ("A" * 19, True), ("A" * 20, False),
                 ("A.B.C.D.E.F.G.H.I.J.K.L.M.N.O.P.Q.R.S.T", False), ("...", False), ("", False),
                 ("X\tY", False), ("X\x7fY", False), ("K\u20ac", True), ("K\u0394", False),
                 (" AB", False), ("A';L:'B", False), ("AB [2]", False), ("s.15[3]", True)]
        for key, valid in cases:
            with self.subTest(key=key):
                self.assertEqual(key_is_valid(key), valid)

    def test_meanings(self):
        cases = [("Don't Ask", True), ("Bell\x07", False), ("Escape\x1b", False), ("see <2> below", False),
                 ("a < b > c", True), ("", False), ("\u0394 delta", False)]
        for meaning, valid in cases:
            with self.subTest(meaning=meaning):
                self.assertEqual(meaning_is_valid(meaning), valid)

    def test_record_line(self):
        self.assertEqual(record_line("DAMHIK", ["Don't Ask Me How I Know"]),
                         b"(S:'DAMHIK';L:'Don\x02t Ask Me How I Know'),\r\n")
        self.assertEqual(record_line("K\u00e4", ["one", "zw\u00f6lf"]),
                         b"(S:'K\xe4';L:'<1> one <2> zw\xf6lf'),\r\n")


if __name__ == "__main__":
    unittest.main()
