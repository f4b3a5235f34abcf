#pragma once
// The user's set that 100 000 generated lines of the user's make beside the
// compiled-in dictionary (written into the private data folder, read and
// joined once per benchmark process).

#include "common/GeneratedUserEntries.h"
#include "store/AcronymTables.h"
#include "store/OwnEntries.h"
#include "store/UserFiles.h"

namespace termora::bench {

inline const OwnEntries& generatedOwnEntries() {
    static const UserEntries user = userfiles::load(writeGeneratedUserEntries(100000));
    static const OwnEntries own(data::kAcronymEntries, user.entries);
    return own;
}

}  // namespace termora::bench
