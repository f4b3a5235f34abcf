#pragma once
// A dictionary page over the fixture's built-in entries and the user's files
// in a data folder of its own, shown, with its controls found: what the page
// tests start from. A test class derives from it beside QObject.

#include "common/DictionaryControls.h"
#include "common/FixtureStore.h"
#include "common/TestFiles.h"
#include "platform/UserDataFolder.h"
#include "store/DictionarySource.h"
#include "views/DictionaryPage.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace termora::testing {

class DictionaryPageFixture {
protected:
    // A file of the data folder ("dictionaries/team.csv"): read by the next
    // readUserFiles, or seen by the source's watch once it reads them.
    bool writeUserFile(const QString& name, const QByteArray& bytes) const {
        return writeFile(m_data.filePath(name), bytes);
    }
    // The source of the fixture's entries and the data folder's files.
    void readUserFiles() {
        m_source.emplace(DictionaryReader(fixture::store().entries(), m_data.path().toStdString() + "/",
                                          paths::userCacheFolder()));
    }
    // A new page over the source, shown, its controls found.
    bool showPage() {
        m_page = std::make_unique<DictionaryPage>(*m_source);
        ui.emplace(*m_page);
        m_page->show();
        return QTest::qWaitForWindowExposed(m_page.get());
    }
    void closePage() {
        ui.reset();
        m_page.reset();
    }

    QTemporaryDir m_data;
    std::optional<DictionarySource> m_source;
    std::unique_ptr<DictionaryPage> m_page;
    std::optional<DictionaryControls> ui;
};

}  // namespace termora::testing
