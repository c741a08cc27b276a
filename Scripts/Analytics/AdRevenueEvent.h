#pragma once

#include <string>
#include <utility>

namespace Analytics {

// The revenue of one opened advertisement.
class AdRevenueEvent final {
public:
    AdRevenueEvent(std::string platform, std::string format, std::string network, std::string currency, double value)
        : _platform(std::move(platform)), _format(std::move(format)), _network(std::move(network)),
          _currency(std::move(currency)), _value(value) {}

    // The mediation platform's name.
    const std::string& Platform() const { return _platform; }
    // The advertisement type's name: "Banner", "Interstitial", "Rewarded", ...
    const std::string& Format() const { return _format; }
    const std::string& Network() const { return _network; }
    const std::string& Currency() const { return _currency; }
    double Value() const { return _value; }

private:
    std::string _platform;
    std::string _format;
    std::string _network;
    std::string _currency;
    double _value;
};

} // namespace Analytics
