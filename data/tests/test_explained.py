"""Reading the definitions that termora-lookup's Explain rules find, and
keeping those that two packages agree on."""
import os
import stat
import tempfile
import unittest

from acronym_sources import explained


class Definitions(unittest.TestCase):
    def command(self, folder, body):
        """A stand-in for termora-lookup that checks its options."""
        command = os.path.join(folder, "explain")
        with open(command, "w", encoding="utf-8") as f:
            f.write('#!/bin/sh\n[ "$1 $2 $4 $5" = "--no-user --explain --format definitions" ] || exit 2\n' + body)
        os.chmod(command, stat.S_IRWXU)
        return command

    def test_the_command_s_lines(self):
        with tempfile.TemporaryDirectory() as folder:
            command = self.command(folder, 'printf "LLM\\tlarge language  model\\t12\\nno tab here\\n'
                                           '\\tempty short\\t3\\nRAG\\tretrieval-augmented generation\\t40\\n"\n')
            self.assertEqual(list(explained.definitions(command, "/dev/null")),
                             [("LLM", "large language model"), ("RAG", "retrieval-augmented generation")])

    def test_a_text_without_abbreviations_gives_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(list(explained.definitions(self.command(folder, "exit 1\n"), "/dev/null")), [])

    def test_a_command_that_fails_stops_the_converter(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, body in [("usage error", "echo 'termora-lookup: no such option' >&2; exit 2\n"),
                               ("killed", "kill -9 $$\n")]:
                with self.subTest(name), self.assertRaises(RuntimeError):
                    list(explained.definitions(self.command(folder, body), "/dev/null"))

    def test_two_packages_must_agree(self):
        found = [("gnucash-docs", [("ATM", "automated teller machine"), ("APR", "annual percentage rate")]),
                 ("gnome-user-docs", [("atm", "Automated Teller Machines"), ("RAG", "red amber green")]),
                 ("docker-doc", [("RAG", "retrieval-augmented generation")]),
                 ("python-sklearn-doc", [("RAG", "retrieval-augmented generation")])]
        self.assertEqual(explained.agreed(found),
                         [("ATM", "automated teller machine"), ("RAG", "retrieval-augmented generation")])


if __name__ == "__main__":
    unittest.main()
