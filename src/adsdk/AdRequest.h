#pragma once
#include <string>
#include <utility>
#include <vector>

namespace adsdk {

/// What a load asks the network for. The default request (a builder with
/// nothing added) asks for any ad; keywords only narrow the house ads' choice
/// in a real network, so the stand-in keeps them for the record.
class AdRequest {
  public:
    /// Builds a request step by step.
    class Builder {
      public:
        /// Adds a targeting keyword.
        Builder& AddKeyword(std::string keyword) {
            keywords_.push_back(std::move(keyword));
            return *this;
        }
        /// The request as built so far.
        AdRequest Build() const { return AdRequest(keywords_); }

      private:
        std::vector<std::string> keywords_;
    };

    const std::vector<std::string>& keywords() const { return keywords_; }

  private:
    explicit AdRequest(std::vector<std::string> keywords) : keywords_(std::move(keywords)) {}
    std::vector<std::string> keywords_;
};

}  // namespace adsdk
