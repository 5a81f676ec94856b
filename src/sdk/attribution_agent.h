#pragma once
// Local stand-in of the attribution package: takes the revenue of every paid ad impression and
// keeps the reports of this run, so tests and tools can read them; nothing is sent.

#include <string>
#include <vector>

namespace sdk {

struct AdRevenue {
  std::string platform;  // the ad platform the revenue comes from
  std::string currency;
  double revenue = 0.0;
  std::string adUnit;
  std::string network;
  std::string placement;
};

class AttributionAgent {
 public:
  // The package is one per process, like the platform's.
  static AttributionAgent& Instance();

  void TrackAdRevenue(const AdRevenue& revenue) { reports_.push_back(revenue); }
  const std::vector<AdRevenue>& RevenueReports() const { return reports_; }

  void Reset() { reports_.clear(); }

 private:
  std::vector<AdRevenue> reports_;
};

}  // namespace sdk
