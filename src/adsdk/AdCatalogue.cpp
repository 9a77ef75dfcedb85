/*
 * Turns the JSON text of the house ad catalogue into checked HouseAd entries and hands them out in
 * rotation. Read loads the file and passes its text to Parse, which runs ParseAd on the list's
 * entries one after another. Parsing is all or nothing: the first bad entry ends it with an error
 * and no catalogue. Next then works on the finished list, with one running counter per format.
 */
#include "adsdk/AdCatalogue.h"

#include "engine/device/Device.h"
#include "engine/device/Files.h"
#include "engine/reflection/JsonLines.h"

namespace adsdk {
namespace {

using json = engine::JsonLines::json;

// The longest count a house ad may ask for: an open ad always closes within it.
constexpr float kMaxSeconds = 5.0f;

// Compares with FormatName, so reading and printing a format share one set of names. The match is
// case-sensitive, and a new format has to be added to this list as well.
bool ParseFormat(const std::string& text, AdFormat& out) {
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
        if (text == AdCatalogue::FormatName(f)) {
            out = f;
            return true;
        }
    return false;
}

// With three numbers alpha keeps its preset 1, so [0.2, 0.4, 0.6] becomes an opaque colour. `out`
// is written only after every part has passed.
bool ParseColor(const json& value, engine::Color& out) {
    if (!value.is_array() || value.size() < 3 || value.size() > 4) return false;
    float parts[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
        parts[i] = value[i].get<float>();
        // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
        if (!(parts[i] >= 0 && parts[i] <= 1)) return false;
    }
    out = engine::Color{parts[0], parts[1], parts[2], parts[3]};
    return true;
}

// A missing key and a value that is not text both come back empty. ParseAd refuses that for the id
// and the format, but takes it as "not given" for title, text, picture and url.
std::string Text(const json& ad, const char* key) {
    auto it = ad.find(key);
    return it != ad.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Checks one entry; the reason names the key that is wrong.
std::optional<HouseAd> ParseAd(const json& ad, std::string& why) {
    if (!ad.is_object()) {
        why = "an ad must be an object";
        return std::nullopt;
    }
    HouseAd out;
    out.id = Text(ad, "id");
    if (out.id.empty()) {
        why = "\"id\" must be a non-empty text";
        return std::nullopt;
    }
    if (!ParseFormat(Text(ad, "format"), out.format)) {
        why = "\"format\" must be \"banner\", \"interstitial\" or \"rewarded\"";
        return std::nullopt;
    }
    out.title = Text(ad, "title");
    out.text = Text(ad, "text");
    out.picture = Text(ad, "picture");
    out.url = Text(ad, "url");
    if (!out.url.empty() && !engine::Device::IsOpenableUrl(out.url)) {
        why = "\"url\" must be an http or https address";
        return std::nullopt;
    }
    // The keys from here on are optional: an absent one keeps the default set in HouseAd, a
    // present one must be valid.
    if (auto p = ad.find("personalised"); p != ad.end()) {
        if (!p->is_boolean()) {
            why = "\"personalised\" must be true or false";
            return std::nullopt;
        }
        out.personalised = p->get<bool>();
    }
    if (auto c = ad.find("color"); c != ad.end() && !ParseColor(*c, out.color)) {
        why = "\"color\" must be 3 or 4 numbers from 0 to 1";
        return std::nullopt;
    }
    if (auto s = ad.find("seconds"); s != ad.end()) {
        // The type test comes first, so the conversion runs only on numbers. 5 passes, while 0 and
        // 5.5 are refused.
        if (!s->is_number() || !(s->get<float>() > 0 && s->get<float>() <= kMaxSeconds)) {
            why = "\"seconds\" must be a number above 0 and at most 5";
            return std::nullopt;
        }
        out.seconds = s->get<float>();
    }
    return out;
}

}  // namespace

const char* AdCatalogue::FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    return "?";
}

std::optional<AdCatalogue> AdCatalogue::Read(const std::filesystem::path& file,
                                             std::string& error) {
    auto text = engine::Files::ReadText(file);
    if (!text) {
        error = file.string() + ": cannot read the ad catalogue";
        return std::nullopt;
    }
    return Parse(*text, file.string(), error);
}

std::optional<AdCatalogue> AdCatalogue::Parse(std::string_view text, const std::string& file,
                                              std::string& error) {
    std::string why;
    int line = 0;
    std::optional<json> doc = engine::JsonLines::Parse(text, why, line);
    if (!doc) {
        error = file + ":" + std::to_string(line) + ": " + why;
        return std::nullopt;
    }
    // Only an object is searched; for any other document the end iterator stands in, and the next
    // test refuses it before `list` is read.
    auto list = doc->is_object() ? doc->find("ads") : doc->end();
    if (!doc->is_object() || list == doc->end() || !list->is_array()) {
        error = file + ":" + std::to_string(engine::JsonLines::LineOf(*doc)) +
                ": the catalogue needs an \"ads\" list";
        return std::nullopt;
    }
    AdCatalogue out;
    for (const json& ad : *list) {
        std::optional<HouseAd> parsed = ParseAd(ad, why);
        if (!parsed) {
            error = file + ":" + std::to_string(engine::JsonLines::LineOf(ad)) + ": " + why;
            return std::nullopt;
        }
        out.ads_.push_back(std::move(*parsed));
    }
    return out;
}

// The result points into ads_, so it is valid only while this catalogue and its list stay in
// place. The format's enum value indexes next_, whose three counters match the three formats.
const HouseAd* AdCatalogue::Next(AdFormat format, bool personalisedAllowed) {
    const size_t slot = static_cast<size_t>(format);
    std::vector<const HouseAd*> matching;
    for (const HouseAd& ad : ads_)
        if (ad.format == format && (personalisedAllowed || !ad.personalised))
            matching.push_back(&ad);
    if (matching.empty()) return nullptr;
    // The counter runs on and the remainder picks the ad: two matches are served as 0, 1, 0. Both
    // consent settings share it, so at count 3 four matches give entry 3 and two give entry 1.
    return matching[next_[slot]++ % matching.size()];
}

}  // namespace adsdk
