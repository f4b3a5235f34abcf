"""Counting the evidence for the order of meanings in passages of text."""
import unittest

from acronym_sources.corpus import html_text, paragraphs, roff_text
from acronym_sources.evidence import Counter


class Counts(unittest.TestCase):
    PAIRS = [("TCP", "Transmission Control Protocol (ARPANET)"), ("TCP", "Tape Carrier Package"),
             ("API", "Application Programming Interface"), ("IT", "information technology (business)"),
             ("TCP/IP", "Transmission Control Protocol/Internet Protocol"), ("ID", "identity")]

    def counts(self, passages, package="doc"):
        counter = Counter(self.PAIRS)
        for passage in passages:
            counter.count(passage, package)
        return {(key, meaning): counter.counts(key, meaning) for key, meaning in self.PAIRS}

    def test_cases(self):
        cases = [
            ("spelt out in parentheses", "the Transmission Control Protocol (TCP) is", "TCP", (1, 1, 1, 1)),
            ("key first", "TCP, the transmission-control protocol, is", "TCP", (1, 1, 1, 1)),
            ("plural of words and key", "application programming interfaces (APIs)", "API", (1, 1, 1, 1)),
            ("too far from the key, in the same passage", "TCP " + "word " * 10 + "Transmission Control Protocol",
             "TCP", (0, 1, 1, 1)),
            ("just near enough", "TCP " + "word " * 9 + "Transmission Control Protocol", "TCP", (1, 1, 1, 1)),
            ("the words without the key tell nothing of the key", "at the moment the Transmission Control Protocol",
             "TCP", (0, 1, 1, 0)),
            ("the key in other letter case", "it is information technology", "IT", (0, 1, 1, 0)),
            ("the key in its own case", "IT is information technology", "IT", (1, 1, 1, 1)),
            ("a key of two words", "TCP/IP (Transmission Control Protocol/Internet Protocol)", "TCP/IP",
             (1, 1, 1, 1)),
            ("a meaning of one word right beside the key", "an identity (ID) of a user", "ID", (1, 1, 1, 1)),
            ("a meaning of one word merely near the key", "the user ID of the identity service", "ID",
             (0, 1, 1, 0)),
            ("a meaning of one word beside the key in code", "pk_identity = $<ID_active_patient>$", "ID",
             (0, 1, 1, 0)),
            ("the key defining a meaning of one word", "each ID (identity) is unique", "ID", (1, 1, 1, 1)),
            ("words of the key inside the phrase are no key", "the Transmission Control Protocol/Internet Protocol",
             "TCP/IP", (0, 1, 1, 0)),
        ]
        for name, passage, key, wanted in cases:
            with self.subTest(name):
                counts = self.counts([passage])
                meaning = next(m for k, m in self.PAIRS if k == key)
                self.assertEqual(counts[key, meaning], wanted)

    def test_passages_are_counted_once_and_near_and_recent_only_where_asked(self):
        passage = "Transmission Control Protocol (TCP) and again the Transmission Control Protocol"
        counts = self.counts([passage, passage, "no such words"])
        self.assertEqual(counts["TCP", "Transmission Control Protocol (ARPANET)"], (2, 2, 2, 1))
        self.assertEqual(counts["TCP", "Tape Carrier Package"], (0, 0, 0, 0))
        counts = self.counts([passage], package=None)
        self.assertEqual(counts["TCP", "Transmission Control Protocol (ARPANET)"], (0, 1, 0, 0))

    def test_packages_count_the_texts_that_use_a_sense(self):
        counter = Counter(self.PAIRS)
        for package in ("docs-a", "docs-a", "docs-b"):
            counter.count("the Transmission Control Protocol (TCP)", package)
        self.assertEqual(counter.counts("TCP", "Transmission Control Protocol (ARPANET)"), (3, 3, 3, 2))


class Texts(unittest.TestCase):
    def test_roff(self):
        source = ('.\\" a comment that names TCP\n.TH TCP 7\n.SH DESCRIPTION\nThis is the\n'
                  '.B Transmission Control\n\\fBProtocol\\fP (TCP)\\(em a \\-protocol.\n.PP\nNext\\ paragraph.\n')
        text = roff_text(source)
        self.assertNotIn("comment", text)
        self.assertEqual([" ".join(p.split()) for p in paragraphs(text)],
                         ["TCP 7", "DESCRIPTION This is the Transmission Control Protocol (TCP) a protocol.",
                          "Next paragraph."])

    def test_html(self):
        source = ('<html><head><style>p { x: 1 }</style></head><body><p>The <em>Domain Name</em>'
                  ' System (DNS) &amp; more</p><div>next</div><script>var DNS;</script></body></html>')
        self.assertEqual([" ".join(p.split()) for p in paragraphs(html_text(source))],
                         ["The Domain Name System (DNS) & more", "next"])


if __name__ == "__main__":
    unittest.main()
