/*
 * Holds the platform, language and date limits that MatchesFilter compares an asset with, each set
 * and removed independently of the others.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "model/content.h"

namespace quor {

// What a variant of a pack must pass to be used. A new filter passes everything.
class AssetFilter {
public:
    bool MatchesFilter(const Asset& asset) const;

    void SetPlatformFilter(PlatformType targetPlatform) { _platformType = targetPlatform; }
    // UNIVERSAL doubles as "no filter", so setting that platform is the same as removing the
    // filter.
    void RemovePlatformFilter() { _platformType = PlatformType::UNIVERSAL; }
    void SetLanguageFilter(std::string language) { _language = std::move(language); }
    void RemoveLanguageFilter() { _language.clear(); }
    void SetStartDateFilter(DateTime startDate) { _startDate = startDate; }
    void RemoveStartDateFilter() { _startDate.reset(); }
    void SetEndDateFilter(DateTime endDate) { _endDate = endDate; }
    void RemoveEndDateFilter() { _endDate.reset(); }

    PlatformType Platform() const { return _platformType; }
    // This and the two date getters return references into the filter: they show later changes and
    // must not outlive it.
    const std::string& Language() const { return _language; }
    const std::optional<DateTime>& StartDate() const { return _startDate; }
    const std::optional<DateTime>& EndDate() const { return _endDate; }

private:
    PlatformType _platformType = PlatformType::UNIVERSAL;
    std::string _language;
    // Optional, so that no DateTime value has to be reserved to mean "no limit".
    std::optional<DateTime> _startDate;
    std::optional<DateTime> _endDate;
};

}  // namespace quor
