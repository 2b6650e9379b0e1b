#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <span>

#include "NamesInCode.h"
#include "NamesInData.h"
#include "core/Prelude.h"

namespace QuillonAdventures::Playtest {

using ContentKind = NameKind;

// Sets what the game has against what its code and data ask for.
class Ledger {
public:
    // Takes stock of the baked resources, the data files and the registered parts.
    Ledger();

    std::vector<std::string> Names(ContentKind kind) const;
    bool Stocks(ContentKind kind) const { return stock_.contains(kind); }

    // Logs an error unless something has that name, and tells whether it has. A "*" stands for any text, and must
    // match at least once.
    bool Require(ContentKind kind, const std::string& name, std::string_view where);
    // Text that may or may not be a name: whatever goes by it counts as used.
    void Mention(std::string_view text) { mentions_.emplace(text); }

    // Whether the text is no name itself, but the beginning of one that has been required.
    bool IsStem(ContentKind kind, std::string_view text) const;
    bool IsUsed(ContentKind kind, const std::string& name) const;
    int RequiredCount() const { return required_; }

private:
    void StockFiles();
    void StockData();
    void Stock(ContentKind kind, std::string name) { stock_[kind].emplace(std::move(name), false); }

    std::map<ContentKind, std::map<std::string, bool, std::less<>>> stock_;  // and whether it was required
    std::set<std::string, std::less<>> mentions_;
    int required_ = 0;
};

// The sources of names, in the order in which to ask them.
void RequireComputedNames(Ledger& ledger);
// The names found whole in the sources that there are, each with where it is first found.
using NamesFoundInCode = std::map<std::pair<ContentKind, std::string>, std::string>;
NamesFoundInCode RequireNamesInCode(Ledger& ledger, const std::filesystem::path& sourceFolder);
// The game checks at its start the names that it lists itself (NamesInCode.h), which must be those of the sources, no
// more and no fewer: an error for each that differs, giving the line to add to the list or take out.
void CheckTheGamesList(const NamesFoundInCode& found, std::span<const CodeName> list);
void RequireNamesInData(Ledger& ledger);
void RequireSecondLooks(Ledger& ledger);

}  // namespace QuillonAdventures::Playtest
