/*
 * Builds the app's settings from their raw record, copying plain values and splitting the listed
 * songs, maps and reminder times into vectors.
 */
#include "model/economy/variables/AppVariablesDefinition.h"

#include "core/util/Text.h"

namespace Model {

AppVariablesDefinition::AppVariablesDefinition(const JsonData& data)
    : Id(data.Id),
      AdGemCooldown(data.AdGemCooldown),
      AdBoostCooldown(data.AdBoostCooldown),
      UrlAppleApp(data.UrlAppleApp),
      UrlAppleMoreApps(data.UrlAppleMoreApps),
      UrlAndroidApp(data.UrlAndroidApp),
      UrlAndroidMoreApps(data.UrlAndroidMoreApps),
      UrlFeedback(data.UrlFeedback),
      UrlFAQ(data.UrlFAQ),
      RateTier1Time(data.RateTier1Time),
      RateTier2Time(data.RateTier2Time),
      RateTier3Time(data.RateTier3Time),
      LoadBalancer(data.LoadBalancer),
      Songs(Text::SplitToList(data.Songs)),
      Maps(Text::SplitToList(data.Maps)),
      SupportEmail(data.SupportEmail) {
    // A piece that does not parse as a whole number is skipped without an error, so "24,x,48"
    // gives 24 and 48. The order of the text is kept, and nothing is sorted or checked for
    // duplicates.
    for (const std::string& piece : Text::SplitToList(data.LocalNoteTimesInHours))
        if (const std::optional<int32_t> hours = Text::TryParse<int32_t>(piece))
            LocalNoteTimesInHours.push_back(*hours);
}

} // namespace Model
