/*
 * Describes the app's settings in two shapes: a raw record that mirrors the content's fields, and
 * the parsed form that the rest of the game reads. The constructor is the only bridge between
 * them, so a new setting needs a field in both, an entry in the description list and a line in the
 * constructor.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Model {

// The app's settings that come with the content: addresses, cooldowns, reminders, songs and maps.
struct AppVariablesDefinition {
    struct JsonData {
        std::string Id;
        int AdGemCooldown = 0;
        int AdBoostCooldown = 0;
        std::string UrlAppleApp;
        std::string UrlAppleMoreApps;
        std::string UrlAndroidApp;
        std::string UrlAndroidMoreApps;
        std::string UrlFeedback;
        std::string UrlFAQ;
        int RateTier1Time = 0;
        int RateTier2Time = 0;
        int RateTier3Time = 0;
        // Like Songs and Maps, this holds a whole list in one string, which the constructor
        // splits.
        std::string LocalNoteTimesInHours;
        std::string LoadBalancer;
        std::string Songs;
        std::string Maps;
        std::string SupportEmail;
        // Reflection sees only the members named here; a field left out of the list is invisible
        // to it.
        BOOST_DESCRIBE_CLASS(JsonData, (),
            (Id, AdGemCooldown, AdBoostCooldown, UrlAppleApp, UrlAppleMoreApps, UrlAndroidApp, UrlAndroidMoreApps,
                UrlFeedback, UrlFAQ, RateTier1Time, RateTier2Time, RateTier3Time, LocalNoteTimesInHours, LoadBalancer,
                Songs, Maps, SupportEmail),
            (), ())
    };

    explicit AppVariablesDefinition(const JsonData& data);

    std::string Id;
    // The plain numbers have no default here, so the constructor has to set each one.
    int AdGemCooldown;   // minutes
    int AdBoostCooldown; // minutes
    std::string UrlAppleApp;
    std::string UrlAppleMoreApps;
    std::string UrlAndroidApp;
    std::string UrlAndroidMoreApps;
    std::string UrlFeedback;
    std::string UrlFAQ;
    int RateTier1Time; // days of play before each request for a rating
    int RateTier2Time;
    int RateTier3Time;
    std::vector<int> LocalNoteTimesInHours;
    std::string LoadBalancer;
    std::vector<std::string> Songs;
    std::vector<std::string> Maps;
    std::string SupportEmail;
};

} // namespace Model
