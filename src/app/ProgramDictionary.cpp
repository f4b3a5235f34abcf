/*
 * Builds the shared dictionary source on the first call; every later call returns the same object.
 */
#include "app/ProgramDictionary.h"

#include "store/AcronymTables.h"
#include "store/DictionarySource.h"

namespace termora {

DictionarySource& programDictionary() {
    static DictionarySource source(DictionaryReader::ofTheUser(data::kAcronymEntries));
    return source;
}

}  // namespace termora
