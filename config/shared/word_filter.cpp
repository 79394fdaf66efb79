#include "config/shared/word_filter.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace gc::cfg {

namespace {

std::string lower_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

using Span = std::pair<std::size_t, std::size_t>;  // [begin, end) in bytes

// Every stretch of the text that is a white word.
std::vector<Span> white_spans(const Value& white, std::string_view text) {
  std::vector<Span> out;
  if (const Table* t = white.table())
    for (const Value& row : t->sequence()) {
      Value w = row.get("word");
      if (!w.is_string() || w.str().empty()) continue;
      std::string word = lower_ascii(w.str());
      for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1))
        out.emplace_back(at, at + word.size());
    }
  return out;
}

// White stretches sorted by start, each with the furthest end of it and those before it, so that
// "does a white stretch cover [begin, end)" is one binary search.
struct Whites {
  std::vector<Span> spans;
  std::vector<std::size_t> reach;
  explicit Whites(std::vector<Span> s) : spans(std::move(s)) {
    std::sort(spans.begin(), spans.end());
    std::size_t far = 0;
    for (const Span& w : spans) reach.push_back(far = std::max(far, w.second));
  }
  bool cover(std::size_t begin, std::size_t end) const {
    auto it = std::upper_bound(spans.begin(), spans.end(), Span{begin, SIZE_MAX});
    return it != spans.begin() && reach[static_cast<std::size_t>(it - spans.begin()) - 1] >= end;
  }
};

// The text without its white stretches: the pieces between them joined by a separator that no
// pinyin holds, so that no match runs across a white word.
std::string outside_white(std::string_view text, const std::vector<Span>& whites, const ToPinyin& to_pinyin) {
  std::string out;
  std::size_t at = 0;
  auto piece = [&](std::size_t end) {
    if (end > at) out += lower_ascii(to_pinyin(text.substr(at, end - at)));
    out += '\x1f';
  };
  for (const Span& w : whites) {
    if (w.first >= at) piece(w.first);
    at = std::max(at, w.second);
  }
  piece(text.size());
  return out;
}

}  // namespace

std::vector<std::size_t> caught_words(const Value& sensitive, const Value& white, std::string_view text,
                                      const ToPinyin& to_pinyin) {
  std::vector<std::size_t> caught;
  const Table* rows = sensitive.table();
  if (!rows) return caught;
  const std::string lowered = lower_ascii(text);
  const Whites whites(white_spans(white, lowered));
  std::string pinyin_text;  // converted once, on the first row that needs it
  std::size_t pos = 0;
  for (const Value& row : rows->sequence()) {
    ++pos;
    Value w = row.get("word");
    if (!w.is_string() || w.str().empty()) continue;
    const std::string word = lower_ascii(w.str());
    bool hit = false;
    for (std::size_t at = lowered.find(word); at != std::string::npos && !hit; at = lowered.find(word, at + 1))
      hit = !whites.cover(at, at + word.size());
    if (!hit && to_pinyin && row.get("nopy") != Value(1)) {
      try {
        const std::string word_py = lower_ascii(to_pinyin(w.str()));
        if (!word_py.empty() && word_py.find('\x1f') == std::string::npos) {
          if (pinyin_text.empty()) pinyin_text = outside_white(lowered, whites.spans, to_pinyin);
          hit = pinyin_text.find(word_py) != std::string::npos;
        }
      } catch (...) {
        // A conversion that fails matches nothing through pinyin; the character match stands.
      }
    }
    if (hit) caught.push_back(pos);
  }
  return caught;
}

}  // namespace gc::cfg
