#pragma once
// Turns a good data file into a hostile one, repeatably from a seed: bytes flipped, cut or
// repeated, and values deep in the tree swapped for what a damaged or malicious file holds
// (numbers past every range, texts with line breaks, huge arrays, nesting thousands deep).

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace game::testing {

class JsonMutator {
 public:
  explicit JsonMutator(std::uint32_t seed) : random_(seed) {}

  // One to four mutations stacked on `text`.
  std::string Mutate(std::string text) {
    const int count = Pick(1, 4);
    for (int i = 0; i < count; ++i) text = Pick(0, 2) == 0 ? MutateBytes(std::move(text)) : MutateTree(text);
    return text;
  }

 private:
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  std::size_t Index(std::size_t size) {
    return size == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, size - 1)(random_);
  }

  static std::string Nested(int depth, char open, char close) {
    std::string text(static_cast<std::size_t>(depth), open);
    text.append(static_cast<std::size_t>(depth), close);
    return text;
  }

  // A value a hostile file might hold in any place, as JSON text.
  std::string HostileValue(const nlohmann::json& current) {
    switch (Pick(0, 13)) {
      case 0:
        return std::vector<std::string>{
            "2147483647",           "2147483648", "-2147483649", "-1",  "0",     "-0",
            "18446744073709551616", "1e308",      "-1e308",      "0.5", "1e-320"}[Index(11)];
      case 1:
        return std::vector<std::string>{"null", "true", "false", "\"\"", "{}", "[]"}[Index(6)];
      case 2:
        return "\"" + std::string(static_cast<std::size_t>(Pick(1, 20000)), 'A') + "\"";
      case 3:
        return "\"forged\\n[error] line\\r\\u0000\\u001b[31m\"";
      case 4:
        return Nested(Pick(100, 30000), '[', ']');
      case 5: {
        std::string text;
        const int depth = Pick(100, 5000);
        for (int i = 0; i < depth; ++i) text += "{\"a\":";
        text += "1";
        text.append(static_cast<std::size_t>(depth), '}');
        return text;
      }
      case 6: {
        // A huge array of one repeated element: the element itself, or a bad one.
        const std::string element = Pick(0, 1) == 0 && current.is_array() && !current.empty()
                                        ? current[Index(current.size())].dump()
                                        : std::string("\"bad\"");
        const int count = std::min(Pick(1000, 20000), static_cast<int>(400000 / (element.size() + 1)));
        std::string text = "[";
        for (int i = 0; i < count; ++i) text += (i ? "," : "") + element;
        return text + "]";
      }
      case 7:
        return std::to_string(std::uniform_int_distribution<long long>(-3000000000LL, 3000000000LL)(random_));
      case 8:
        return std::to_string(Pick(-20, 2100));
      case 9:
        return "{\"" + std::string(static_cast<std::size_t>(Pick(1, 5000)), 'k') + "\":[1,2,3]}";
      case 10:
        return "\"" + std::vector<std::string>{"RED",     "NONE",    "NORMAL", "BOX",      "TOP", "square",
                                               "#ff00ff", "English", "ko",     "GameTile", "-1"}[Index(11)] +
               "\"";
      default:
        // The same kind of value with another content keeps most of the file acceptable.
        if (current.is_number_integer()) return std::to_string(Pick(-3, 100000));
        if (current.is_string()) return "\"" + current.get<std::string>() + "x\"";
        if (current.is_array()) return "[" + std::to_string(Pick(-3, 10)) + "]";
        return "0";
    }
  }

  std::string MutateBytes(std::string text) {
    static constexpr std::string_view kTokens[] = {"[", "]", "{", "}", ",", ":", "\"", "-", "1e999", "null", "\\"};
    const std::size_t at = Index(text.size() + 1);
    switch (Pick(0, 4)) {
      case 0:
        if (!text.empty()) text[Index(text.size())] = static_cast<char>(Pick(0, 255));
        break;
      case 1:
        text.insert(at, kTokens[Index(std::size(kTokens))]);
        break;
      case 2:
        text.erase(at, static_cast<std::size_t>(Pick(1, 64)));
        break;
      case 3: {
        const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(Pick(1, 256)), text.size() - at);
        text.insert(at, text.substr(at, length));
        break;
      }
      default:
        text.resize(at);
        break;
    }
    return text;
  }

  // Replaces one value somewhere in the tree (or removes one member) and writes the file again.
  std::string MutateTree(const std::string& text) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) return MutateBytes(text);
    // A tree nested deeper than any data file is left to the byte mutations: writing it out again
    // would descend as deep as it goes.
    constexpr int kMaxDepth = 64;
    std::vector<nlohmann::json*> nodes;
    std::vector<std::pair<nlohmann::json*, int>> pending{{&root, 0}};
    while (!pending.empty() && nodes.size() < 20000) {
      auto [node, depth] = pending.back();
      pending.pop_back();
      if (depth > kMaxDepth) return MutateBytes(text);
      nodes.push_back(node);
      if (node->is_structured()) {
        for (auto& child : *node) pending.push_back({&child, depth + 1});
      }
    }
    if (!pending.empty()) return MutateBytes(text);
    nlohmann::json& target = *nodes[Index(nodes.size())];
    if (target.is_object() && !target.empty() && Pick(0, 3) == 0) {
      auto it = target.begin();
      std::advance(it, static_cast<long>(Index(target.size())));
      target.erase(it);
      return root.dump();
    }
    // The replacement goes in as text: a value nested thousands deep must never pass through
    // the writer, whose descent is as deep as the value.
    static const std::string kMark = "\"__lumora_mutation__\"";
    const std::string replacement = HostileValue(target);
    target = "__lumora_mutation__";
    std::string written = root.dump();
    const std::size_t mark = written.find(kMark);
    if (mark != std::string::npos) written.replace(mark, kMark.size(), replacement);
    return written;
  }

  std::mt19937 random_;
};

}  // namespace game::testing
