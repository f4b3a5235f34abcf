"""The first meaning a reader sees for the acronyms of everyday 2026 text:
typed as written, the search lists the spelling typed first (else the
spellings in the order of their case suffixes) and shows its first
meaning. WANTED holds, across domains, the meaning a reader of today's
news, mail and documentation means; alternatives are "|"-separated
spellings of the same sense.

Some are not yet given by any licensed source the converter reads, or not
yet first: they are listed in NOT_YET with the reason, so that a change that
loses another one fails here, and one that mends one of them is noticed
(it must leave the list). The share is printed.
"""
import os
import unittest

from acronym_sources.text import compact
from test_committed_data import DATA, records, without_suffix

WANTED = [
    # web and computing
    ('HTML', 'HyperText Markup Language'),
    ('HTTP', 'HyperText Transfer Protocol'),
    ('HTTPS', 'HyperText Transfer Protocol Secure|HTTP over TLS|HTTP over SSL|Hypertext Transfer Protocol over Secure Socket Layer'),
    ('URL', 'Uniform Resource Locator'),
    ('CSS', 'Cascading Style Sheets'),
    ('API', 'Application Programming Interface'),
    ('JSON', 'JavaScript Object Notation'),
    ('XML', 'Extensible Markup Language'),
    ('DNS', 'Domain Name System'),
    ('VPN', 'Virtual Private Network'),
    ('USB', 'Universal Serial Bus'),
    ('PDF', 'Portable Document Format'),
    ('CPU', 'Central Processing Unit'),
    ('GPU', 'Graphics Processing Unit'),
    ('RAM', 'Random Access Memory'),
    ('SSD', 'solid-state drive|solid-state disk'),
    ('OS', 'Operating System'),
    ('UI', 'User Interface'),
    ('UX', 'User Experience'),
    ('FAQ', 'frequently asked question'),
    ('ISP', 'Internet Service Provider'),
    ('IP', 'Internet Protocol'),
    ('TCP', 'Transmission Control Protocol'),
    ('SSH', 'Secure Shell'),
    ('SQL', 'Structured Query Language'),
    ('CDN', 'Content Delivery Network|Content Distribution Network'),
    ('IoT', 'Internet of Things'),
    ('2FA', 'two-factor authentication'),
    ('PIN', 'Personal Identification Number'),
    ('LAN', 'Local Area Network'),
    ('QR', 'Quick Response'),
    ('BIOS', 'Basic Input/Output System'),
    ('LED', 'Light-Emitting Diode'),
    ('LCD', 'Liquid Crystal Display'),
    ('HDMI', 'High-Definition Multimedia Interface'),
    ('JPEG', 'Joint Photographic Experts Group'),
    ('PNG', 'Portable Network Graphics'),
    ('GIF', 'Graphics Interchange Format'),
    ('SMS', 'Short Message Service'),
    ('PC', 'personal computer'),
    ('WWW', 'World Wide Web'),
    ('OTP', 'one-time password'),
    ('SEO', 'Search Engine Optimization'),
    # cloud and AI
    ('AI', 'Artificial Intelligence'),
    ('ML', 'Machine Learning'),
    ('LLM', 'large language model'),
    ('GPT', 'generative pre-trained transformer'),
    ('NLP', 'Natural Language Processing'),
    ('AGI', 'artificial general intelligence'),
    ('RAG', 'retrieval-augmented generation'),
    ('RLHF', 'reinforcement learning from human feedback'),
    ('NPU', 'Neural Processing Unit'),
    ('TPU', 'Tensor Processing Unit'),
    ('GCP', 'Google Cloud Platform'),
    ('AWS', 'Amazon Web Services'),
    ('k8s', 'Kubernetes'),
    ('SaaS', 'Software as a Service'),
    ('PaaS', 'Platform as a Service'),
    ('IaaS', 'Infrastructure as a Service'),
    ('CLI', 'Command Line Interface'),
    ('IDE', 'Integrated Development Environment'),
    ('SDK', 'Software Development Kit'),
    ('VM', 'Virtual Machine'),
    ('OCR', 'Optical Character Recognition'),
    ('IAM', 'Identity and Access Management'),
    ('SLA', 'Service Level Agreement'),
    ('ETL', 'Extract, Transform, Load|Extraction, Transformation and Loading'),
    ('CI', 'Continuous Integration'),
    ('NFT', 'non-fungible token'),
    ('VR', 'Virtual Reality'),
    ('AR', 'Augmented Reality'),
    ('GAN', 'Generative Adversarial Network'),
    ('CNN', 'Convolutional Neural Network'),
    # business and finance
    ('CEO', 'chief executive officer'),
    ('CFO', 'chief financial officer'),
    ('CTO', 'chief technology officer|chief technical officer'),
    ('COO', 'chief operating officer|Chief Operations Officer'),
    ('HR', 'Human Resources'),
    ('KPI', 'key performance indicator'),
    ('ROI', 'return on investment'),
    ('B2B', 'business-to-business'),
    ('B2C', 'business-to-consumer|Business to Customer'),
    ('IPO', 'initial public offering'),
    ('GDP', 'gross domestic product'),
    ('APR', 'annual percentage rate'),
    ('ATM', 'automated teller machine|Automatic Teller Machine'),
    ('VAT', 'value-added tax'),
    ('USD', 'US dollar'),
    ('EUR', 'Euro'),
    ('GBP', 'Pound Sterling'),
    ('ETF', 'exchange-traded fund'),
    ('ESG', 'environmental, social, and governance|environmental, social and corporate governance'),
    ('CRM', 'Customer Relationship Management'),
    ('ERP', 'Enterprise Resource Planning'),
    ('EBITDA', 'earnings before interest, taxes, depreciation, and amortization'),
    ('LLC', 'limited liability company'),
    ('FY', 'fiscal year'),
    ('PR', 'public relations'),
    ('R&D', 'research and development'),
    ('M&A', 'mergers and acquisitions'),
    ('NDA', 'non-disclosure agreement'),
    ('SME', 'small and medium-sized enterprises|small and medium enterprises'),
    ('CPI', 'consumer price index'),
    ('EPS', 'earnings per share'),
    # medicine
    ('COVID', 'coronavirus disease'),
    ('PCR', 'polymerase chain reaction'),
    ('DNA', 'deoxyribonucleic acid'),
    ('RNA', 'ribonucleic acid'),
    ('mRNA', 'messenger RNA|messenger ribonucleic acid'),
    ('HIV', 'human immunodeficiency virus'),
    ('AIDS', 'acquired immune deficiency syndrome|acquired immunodeficiency syndrome'),
    ('ICU', 'intensive care unit'),
    ('ER', 'emergency room'),
    ('MRI', 'magnetic resonance imaging'),
    ('ECG', 'electrocardiogram'),
    ('EKG', 'electrocardiogram'),
    ('BMI', 'body mass index'),
    ('GP', 'general practitioner'),
    ('ADHD', 'attention deficit hyperactivity disorder'),
    ('PTSD', 'post-traumatic stress disorder'),
    ('OCD', 'obsessive-compulsive disorder'),
    ('CPR', 'cardiopulmonary resuscitation'),
    ('WHO', 'World Health Organization'),
    ('CDC', 'Centers for Disease Control and Prevention|Centers for Disease Control'),
    ('FDA', 'Food and Drug Administration'),
    ('NHS', 'National Health Service'),
    ('IV', 'intravenous'),
    ('OTC', 'over the counter'),
    ('ENT', 'ear, nose and throat'),
    # government
    ('POTUS', 'President of the United States'),
    ('FBI', 'Federal Bureau of Investigation'),
    ('CIA', 'Central Intelligence Agency'),
    ('NASA', 'National Aeronautics and Space Administration'),
    ('EU', 'European Union'),
    ('UN', 'United Nations'),
    ('UK', 'United Kingdom'),
    ('USA', 'United States of America'),
    ('US', 'United States'),
    ('NATO', 'North Atlantic Treaty Organization'),
    ('DoD', 'Department of Defense'),
    ('NSA', 'National Security Agency'),
    ('IRS', 'Internal Revenue Service'),
    ('EPA', 'Environmental Protection Agency'),
    ('GOP', 'Grand Old Party'),
    ('MP', 'Member of Parliament'),
    ('PM', 'Prime Minister'),
    ('DMV', 'Department of Motor Vehicles'),
    ('UNESCO', 'United Nations Educational, Scientific and Cultural Organization'),
    ('UNICEF', "United Nations Children's Fund|United Nations International Children's Emergency Fund"),
    ('IMF', 'International Monetary Fund'),
    ('WTO', 'World Trade Organization'),
    ('OECD', 'Organisation for Economic Co-operation and Development|Organization for Economic Cooperation and Development'),
    ('GDPR', 'General Data Protection Regulation'),
    ('ID', 'identification'),
    # science
    ('JWST', 'James Webb Space Telescope'),
    ('STEM', 'science, technology, engineering, and mathematics'),
    ('CERN', 'European Organization for Nuclear Research|Conseil Européen pour la Recherche Nucléaire|Conseil Europeenne pour la Recherche Nucleaire'),
    ('ISS', 'International Space Station'),
    ('UV', 'ultraviolet'),
    ('IR', 'infrared'),
    ('pH', 'potential of hydrogen|power of hydrogen'),
    ('GPS', 'Global Positioning System'),
    ('ESA', 'European Space Agency'),
    ('LHC', 'Large Hadron Collider'),
    ('ATP', 'adenosine triphosphate'),
    ('AU', 'astronomical unit'),
    ('SI', 'International System of Units|Système International'),
    ('UTC', 'Coordinated Universal Time'),
    ('GMT', 'Greenwich Mean Time'),
    ('SETI', 'Search for Extraterrestrial Intelligence'),
    ('EV', 'electric vehicle'),
    ('PV', 'photovoltaic'),
    ('NMR', 'nuclear magnetic resonance'),
    ('CO2', 'carbon dioxide'),
    ('LIGO', 'Laser Interferometer Gravitational-Wave Observatory'),
    # chat
    ('LOL', 'laughing out loud'),
    ('BRB', 'be right back'),
    ('BTW', 'by the way'),
    ('IMO', 'in my opinion'),
    ('IMHO', 'in my humble opinion'),
    ('FYI', 'for your information'),
    ('ASAP', 'as soon as possible'),
    ('AFAIK', 'as far as I know'),
    ('TBH', 'to be honest'),
    ('IDK', "I don't know"),
    ('OMG', 'oh my God'),
    ('DM', 'direct message'),
    ('TL;DR', "too long; didn't read"),
    ('ICYMI', 'in case you missed it'),
    ('SMH', 'shaking my head'),
    ('FTW', 'for the win'),
    ('IRL', 'in real life'),
    ('AFK', 'away from keyboard'),
    ('NSFW', 'not safe for work'),
    ('ROFL', 'rolling on the floor laughing'),
    ('TTYL', 'talk to you later'),
    ('AMA', 'ask me anything'),
    ('FOMO', 'fear of missing out'),
    ('TIL', 'today I learned'),
    ('IIRC', 'if I recall correctly|if I remember correctly|If I recall/remember correctly'),
    # units
    ('kWh', 'kilowatt hour'),
    ('mph', 'mile per hour|miles per hour'),
    ('ppm', 'parts per million'),
    ('psi', 'pound force per square inch|pounds per square inch'),
    ('kg', 'kilogram'),
    ('km', 'kilometer|kilometre'),
    ('cm', 'centimeter|centimetre'),
    ('mm', 'millimeter|millimetre'),
    ('mg', 'milligram'),
    ('mL', 'milliliter|millilitre'),
    ('Hz', 'hertz'),
    ('GHz', 'gigahertz'),
    ('MHz', 'megahertz'),
    ('kW', 'kilowatt'),
    ('MW', 'megawatt'),
    ('rpm', 'revolutions per minute|rev per minute'),
    ('mpg', 'mile per gallon|miles per gallon'),
    ('dB', 'decibel'),
    ('lb', 'pound'),
    ('oz', 'ounce'),
    ('ft', 'foot'),
    ('Wh', 'watt hour'),
    ('bps', 'bit per second|bits per second'),
    ('GB', 'gigabyte'),
    ('MB', 'megabyte'),
    ('TB', 'terabyte'),
    ('KB', 'kilobyte'),
    ('kcal', 'kilocalorie'),
    ('hp', 'horsepower'),
]

# Keys whose wanted meaning is not first yet, and why.
NOT_YET = {
}


def first_shown(dictionary, spellings, typed):
    """The first meaning shown when typed is looked up as written, or None.
    spellings: lower-case key -> the keys spelt so."""
    found = spellings.get(typed.lower(), [])
    if not found:
        return None
    exact = [k for k in found if without_suffix(k) == typed]
    key = exact[0] if exact else min(found, key=lambda k: k[len(without_suffix(k)):])
    return dictionary[key][0]


class EverydayAcronyms(unittest.TestCase):
    def test_the_wanted_meaning_comes_first(self):
        dictionary = records(os.path.join(DATA, "acronyms.txt"))
        spellings = {}
        for key in dictionary:
            spellings.setdefault(without_suffix(key).lower(), []).append(key)
        missed = {}
        for key, wanted in WANTED:
            shown = first_shown(dictionary, spellings, key)
            if shown is None or compact(shown) not in {compact(w) for w in wanted.split("|")}:
                missed[key] = shown
        share = 100.0 * (len(WANTED) - len(missed)) / len(WANTED)
        print("\neveryday acronyms: %d of %d first (%.1f %%)" % (len(WANTED) - len(missed), len(WANTED), share))
        self.assertEqual(sorted(set(missed) - set(NOT_YET)), [], missed)
        self.assertEqual(sorted(set(NOT_YET) - set(missed)), [], "mended: take them off NOT_YET")


if __name__ == "__main__":
    unittest.main()
