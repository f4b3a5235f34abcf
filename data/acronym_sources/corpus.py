"""The text the order of meanings is weighed against: manual pages and
documentation shipped as Debian 12 packages (the system's own and recent
manuals of programs for money, machine learning, the desktop, containers
and medicine), and the dictionaries' own
definitions, cut into passages (paragraphs). Each reader names its package,
pinned by version, so that the counts can be made again alike. The
dictionaries are sources of the meanings too: they count only for how often
a meaning's words occur, not for a key spelt out (evidence.py).
"""
import glob
import gzip
import html
import re
import subprocess

from . import dictd


class Text:
    """One package's text: NAME, PACKAGE, VERSION and passages().
    independent: the text is no source of the dictionary's meanings, so a
    key spelt out in it is evidence of use, not the source quoting itself."""

    def __init__(self, name, package, version, passages, independent=True):
        self.NAME, self.PACKAGE, self.VERSION = name, package, version
        self.passages = passages
        self.independent = independent


def package_files(package, pattern):
    listing = subprocess.run(["dpkg-query", "-L", package], capture_output=True, text=True,
                             check=True).stdout.split("\n")
    return sorted(p for p in listing if re.search(pattern, p))


def paragraphs(text):
    return [p for p in re.split(r"\n\s*\n", text) if p.strip()]


# roff: requests that start a new paragraph, and the escapes that carry no words.
_ROFF_BREAK = re.compile(r"^\.(SH|SS|PP|P|LP|TP|IP|HP|sp|TH|RS|RE|nf|fi|EX|EE|in|ti)\b")
_ROFF_ESCAPE = re.compile(r"\\f(\[[^\]]*\]|\(..|.)|\\\*(\[[^\]]*\]|\(..|.)|\\\(..|\\\[[^\]]*\]|"
                          r"\\s[-+]?\d|\\[-e]|\\.")


def roff_text(source):
    """The words of a manual page's roff source, a blank line between its
    paragraphs."""
    lines = []
    for line in source.split("\n"):
        if line.startswith(('.\\"', "'\\\"")):
            continue
        if line.startswith((".", "'")):
            if _ROFF_BREAK.match(line):
                lines.append("")
            line = re.sub(r"^[.'][A-Za-z]+\s*", "", line).replace('"', " ")
        lines.append(_ROFF_ESCAPE.sub(" ", line))
    return "\n".join(lines)


def gzipped_text(package, pattern, to_text=lambda source: source):
    for path in package_files(package, pattern):
        with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
            yield from paragraphs(to_text(f.read()))


def manual_pages(package):
    return gzipped_text(package, r"^/usr/share/man/.*\.gz$", roff_text)


_HTML_BLOCK = re.compile(r"<(?:p|div|h\d|li|dt|dd|pre|td|th|tr|table|br|section|title)\b[^>]*>", re.I)
_HTML_SKIPPED = re.compile(r"<(script|style)\b.*?</\1>", re.I | re.S)


def html_text(source):
    source = _HTML_SKIPPED.sub(" ", source)
    source = _HTML_BLOCK.sub("\n\n", source)
    return html.unescape(re.sub(r"<[^>]*>", " ", source))


def html_pages(package, pattern):
    for path in package_files(package, pattern):
        with open(path, encoding="utf-8", errors="replace") as f:
            yield from paragraphs(html_text(f.read()))


# A Sphinx site's generated pages that are no prose of its own: the
# program's source, the indexes, the search page and the API reference made
# from docstrings.
_SPHINX_SKIPPED = re.compile(r"/(_modules|_static|_images|_sources|api|generated|reference)/|"
                             r"/(genindex|py-modindex|search)\.html$")


def sphinx_pages(package, pattern):
    """The prose pages of a Sphinx site."""
    for path in package_files(package, pattern):
        if not _SPHINX_SKIPPED.search(path):
            with open(path, encoding="utf-8", errors="replace") as f:
                yield from paragraphs(html_text(f.read()))


def dictd_text(name):
    return paragraphs(dictd.body(name).decode("utf-8", errors="replace"))


def wordnet_glosses():
    """Each synset's words with its gloss: "United States ... USA | North
    American republic ..."."""
    for part in ("noun", "verb", "adj", "adv"):
        with open("/usr/share/wordnet/data." + part, encoding="utf-8") as f:
            for line in f:
                if not line.startswith("  "):
                    fields = line.split(" ")
                    words = [fields[4 + 2 * i].replace("_", " ") for i in range(int(fields[3], 16))]
                    yield "; ".join(words) + " | " + line.partition(" | ")[2]


TEXTS = [
    Text("Linux man-pages", "manpages", "6.03-2", lambda: manual_pages("manpages")),
    Text("Linux man-pages (development)", "manpages-dev", "6.03-2",
         lambda: manual_pages("manpages-dev")),
    Text("Debian Reference", "debian-reference-en", "2.100",
         lambda: gzipped_text("debian-reference-en", r"\.en\.txt\.gz$")),
    Text("Debian FAQ", "debian-faq", "11.1",
         lambda: gzipped_text("debian-faq", r"\.en\.txt\.gz$")),
    Text("Debian Administrator's Handbook", "debian-handbook", "11.20220922",
         lambda: html_pages("debian-handbook", r"/html/en-US/[^/]*\.html$")),
    # Recent documentation beyond the system's own: money, machine
    # learning, the desktop, containers, medicine.
    Text("GnuCash guide and help", "gnucash-docs", "4.13-1",
         lambda: html_pages("gnucash-docs", r"/gnucash-(guide|help)-en/[^/]*\.html$")),
    Text("scikit-learn user guide", "python-sklearn-doc", "1.2.1+dfsg-1",
         lambda: html_pages("python-sklearn-doc", r"/html/(modules/[^/]*|[^/]*)\.html$")),
    Text("GNOME Help", "gnome-user-docs", "43.0-2",
         lambda: html_pages("gnome-user-docs", r"/help/C/[^/]*/[^/]*\.page$")),
    Text("Docker documentation", "docker-doc", "20.10.24+dfsg1-1+deb12u1",
         lambda: gzipped_text("docker-doc", r"\.md\.gz$")),
    Text("GNUmed user manual", "gnumed-doc", "1.8.9+dfsg-1",
         lambda: html_pages("gnumed-doc", r"/user-manual/.*\.html$")),
    # Recent documentation of science, data, the cloud, security and the
    # office: astronomy, biology, economics and data analysis, medical
    # imaging, identity and compute services, cryptography, networks.
    Text("Astropy documentation", "python-astropy-doc", "5.2.1-2+deb12u1",
         lambda: sphinx_pages("python-astropy-doc", r"/html/.*\.html$")),
    Text("astroquery documentation", "python-astroquery-doc", "0.4.6+dfsg-4",
         lambda: sphinx_pages("python-astroquery-doc", r"/html/.*\.html$")),
    Text("Biopython tutorial", "python-biopython-doc", "1.80+dfsg-4",
         lambda: html_pages("python-biopython-doc", r"/Doc/Tutorial\.html$")),
    Text("statsmodels documentation", "python-statsmodels-doc", "0.13.5+dfsg-7",
         lambda: sphinx_pages("python-statsmodels-doc", r"/html/.*\.html$")),
    Text("pandas documentation", "python-pandas-doc", "1.5.3+dfsg-2",
         lambda: sphinx_pages("python-pandas-doc", r"/html/.*\.html$")),
    Text("scikit-image documentation", "python-skimage-doc", "0.19.3-8",
         lambda: sphinx_pages("python-skimage-doc", r"/html/.*\.html$")),
    Text("pydicom documentation", "python-pydicom-doc", "2.3.1-1",
         lambda: sphinx_pages("python-pydicom-doc", r"/html/.*\.html$")),
    Text("OpenStack Keystone documentation", "keystone-doc", "2:22.0.2-0+deb12u6",
         lambda: sphinx_pages("keystone-doc", r"/html/.*\.html$")),
    Text("OpenStack Nova documentation", "nova-doc", "2:26.2.2-1~deb12u5",
         lambda: sphinx_pages("nova-doc", r"/html/.*\.html$")),
    Text("cryptography documentation", "python-cryptography-doc", "38.0.4-3+deb12u1",
         lambda: sphinx_pages("python-cryptography-doc", r"/html/.*\.html$")),
    Text("Wireshark guides", "wireshark-doc", "4.0.17-0+deb12u3",
         lambda: html_pages("wireshark-doc", r"/ws[ud]g_html_chunked/[^/]*\.html$")),
    Text("LibreOffice help", "libreoffice-help-en-us", "4:7.4.7-1+deb12u14",
         lambda: html_pages("libreoffice-help-en-us", r"/help/en-US/text/.*\.html$")),
    Text("FOLDOC", "dict-foldoc", "20230119-1", lambda: dictd_text("foldoc"), False),
    Text("Jargon File", "dict-jargon", "4.4.7-3.1", lambda: dictd_text("jargon"), False),
    Text("GCIDE", "dict-gcide", "0.48.5+nmu2", lambda: dictd_text("gcide"), False),
    Text("WordNet", "wordnet-base", "1:3.0-37", wordnet_glosses, False),
]
