#pragma once
// The dictionary that 100 000 generated lines of the user's make with the
// compiled-in entries (written into the private data folder, read and joined
// once per benchmark process), and the user's set in it.

#include "common/GeneratedUserEntries.h"
#include "store/AcronymTables.h"
#include "store/Dictionary.h"
#include "store/UserFiles.h"

namespace termora::bench {

inline const Dictionary& generatedDictionary() {
    static const UserEntries user = userfiles::load(writeGeneratedUserEntries(100000));
    static const Dictionary dictionary(data::kAcronymEntries, user.entries);
    return dictionary;
}

inline const OwnEntries& generatedOwnEntries() { return *generatedDictionary().own(); }

}  // namespace termora::bench
