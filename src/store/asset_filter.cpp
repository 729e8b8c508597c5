/*
 * Runs an asset through four tests that must all pass; a filter that is not set lets its test
 * pass.
 */
#include "store/asset_filter.h"

namespace quor {

bool AssetFilter::MatchesFilter(const Asset& asset) const {
    const bool platform = _platformType == PlatformType::UNIVERSAL || asset.IsValidForPlatform(_platformType);
    // Compared exactly: with the filter at "de", an asset in "de" passes and one in "en" does not,
    // while a cleared filter admits both.
    const bool language = _language.empty() || asset.language == "" || asset.language == _language;
    const bool start = !_startDate || asset.validityStart < *_startDate || asset.validityEnd >= *_startDate;
    const bool end = !_endDate || asset.validityEnd < *_endDate || asset.validityStart <= *_endDate;
    return platform && language && start && end;
}

}  // namespace quor
