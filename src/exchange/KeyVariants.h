#pragma once
// Other spellings a reader may type for a key, for the synonyms of a
// StarDict dictionary: the key without its signs ("IO" for "I/O", "ATT" for
// "AT&T"), with a full stop after each letter ("A.S.A.P." for "ASAP": keys
// of two to eight capital letters) and in the plural ("ATMs" for "ATM":
// keys of two characters or more with a capital letter that end in a
// capital other than S or in a digit) and, for keys with capitals beyond
// A to Z, in small letters ("üv" for "ÜV"), since StarDict programs find
// words ignoring the case of A to Z only.

#include <string>
#include <string_view>
#include <vector>

namespace termora::exchange {

// The variants of a key (without its case suffix), each once, none equal
// to the key.
std::vector<std::string> keyVariants(std::string_view key);

}  // namespace termora::exchange
