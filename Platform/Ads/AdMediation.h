#pragma once

#include "Platform/Ads/AdMetadata.h"
#include "Platform/Ads/AdType.h"
#include "Platform/Ads/IAdPresenter.h"
#include "Platform/Ads/ScriptedAdPresenter.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Ads {

// The local stand-in of the ad-mediation service that every AdsManager draws on: whether the
// networks have an advertisement to fill a load, how long a load takes, what an opening tells
// and who puts the advertisement on screen. Headless runs and tests script it; the window sets
// its own presenter. Main thread only.
class AdMediation {
public:
    static AdMediation& Instance();

    static constexpr std::string_view PlatformName = "Local Mediation";

    bool HasFill(AdType type) const { return _types[Index(type)].fill; }
    void SetFill(AdType type, bool fill) { _types[Index(type)].fill = fill; }

    // Seconds of scaled time from a load's start to its answer; a load without fill tries again
    // after the same time.
    double LoadSeconds() const { return _loadSeconds; }
    void SetLoadSeconds(double seconds) { _loadSeconds = seconds; }

    const AdMetadata& OpeningMetadata(AdType type) const { return _types[Index(type)].metadata; }
    void SetOpeningMetadata(AdType type, std::string network, double pricePerMille, PriceAccuracy accuracy);

    // Some networks load the next advertisement as soon as one opens and open a second one over
    // it; off by default, where a show while one is on screen fails.
    bool ShowsOverlap() const { return _showsOverlap; }
    void SetShowsOverlap(bool overlap) { _showsOverlap = overlap; }

    // The next show of the type fails with this error text instead of opening.
    void FailNextShow(AdType type, std::string error) { _types[Index(type)].showFailure = std::move(error); }
    std::optional<std::string> TakeShowFailure(AdType type);

    IAdPresenter& Presenter() { return *_presenter; }
    // nullptr restores the scripted presenter.
    void SetPresenter(std::shared_ptr<IAdPresenter> presenter);
    // The scripted presenter (also when another one is set).
    ScriptedAdPresenter& Scripted() { return *_scripted; }

    // Back to the defaults: fill on, one-second loads, the scripted presenter completing every
    // advertisement.
    void Reset();

private:
    AdMediation();
    static std::size_t Index(AdType type) { return type == AdType::Interstitial ? 0 : 1; }

    struct TypeScript {
        bool fill = true;
        AdMetadata metadata;
        std::optional<std::string> showFailure;
    };

    std::array<TypeScript, 2> _types;
    double _loadSeconds = 1.0;
    bool _showsOverlap = false;
    std::shared_ptr<ScriptedAdPresenter> _scripted;
    std::shared_ptr<IAdPresenter> _presenter;
};

} // namespace Platform::Ads
