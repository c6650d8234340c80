// The lookup tables read from the system's converter at the first call, where
// they cannot be read at build time: Windows, whose converter is part of the
// system the program runs on.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "codepage/gbk_tables.h"
#include "codepage/gbk_tables_reader.h"

namespace guwen::codepage {

const GbkTables* gbkTables() {
    static const std::unique_ptr<GbkTables> tables = readGbkTables();
    return tables.get();
}

const std::string& encodeSupplementary(char32_t codePoint) {
    // Such characters are rare in text meant for code page 936, so the
    // converter answers, once per character.
    static std::mutex mutex;
    static std::unordered_map<char32_t, std::string> answers;
    const std::lock_guard lock(mutex);
    auto found = answers.find(codePoint);
    if (found == answers.end())
        found = answers.emplace(codePoint, readSupplementary(codePoint)).first;
    // Elements of an unordered_map stay where they are when others are added.
    return found->second;
}

const Utf8Tables* utf8Tables() {
    static const std::unique_ptr<Utf8Tables> tables = [] {
        const GbkTables* gbk = gbkTables();
        return gbk == nullptr ? nullptr : utf8TablesFor(*gbk);
    }();
    return tables.get();
}

}  // namespace guwen::codepage
