"""Reading the definitions that termora-lookup's Explain rules find, and
keeping those that two packages agree on."""
import os
import stat
import tempfile
import unittest

from acronym_sources import explained


class Definitions(unittest.TestCase):
    def test_the_command_s_lines(self):
        with tempfile.TemporaryDirectory() as folder:
            command = os.path.join(folder, "explain")
            with open(command, "w", encoding="utf-8") as f:
                f.write('#!/bin/sh\n[ "$1 $3 $4" = "--explain --format tsv" ] || exit 2\n'
                        'printf "LLM\\tlarge language  model\\nno tab here\\n\\tempty short\\nRAG\\tretrieval-'
                        'augmented generation\\n"\n')
            os.chmod(command, stat.S_IRWXU)
            self.assertEqual(list(explained.definitions(command, "/dev/null")),
                             [("LLM", "large language model"), ("RAG", "retrieval-augmented generation")])

    def test_a_command_that_fails_stops_the_converter(self):
        with self.assertRaises(Exception):
            list(explained.definitions("/bin/false", "/dev/null"))

    def test_two_packages_must_agree(self):
        found = [("gnucash-docs", [("ATM", "automated teller machine"), ("APR", "annual percentage rate")]),
                 ("gnome-user-docs", [("atm", "Automated Teller Machines"), ("RAG", "red amber green")]),
                 ("docker-doc", [("RAG", "retrieval-augmented generation")]),
                 ("python-sklearn-doc", [("RAG", "retrieval-augmented generation")])]
        self.assertEqual(explained.agreed(found),
                         [("ATM", "automated teller machine"), ("RAG", "retrieval-augmented generation")])


if __name__ == "__main__":
    unittest.main()
