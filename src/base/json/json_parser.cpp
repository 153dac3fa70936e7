/*
 * Turns JSON text into a `Json` tree. The nlohmann reader reports what it meets to the builder,
 * which keeps a stack of the containers still open. Scalars go straight to `Place`, a container
 * only once it ends, so a finished value lands in its parent or, with the stack empty, becomes the
 * root. Failures leave as a thrown `JsonError`, not through the handlers' return values.
 */
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "base/json/json.h"

namespace kestrow {

/// Builds the tree from the reader's events, which is the only way to see a number's own digits.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json Take() { return std::move(mRoot); }

  bool null() override { return Place(nullptr); }
  bool boolean(bool value) override { return Place(value); }
  bool number_integer(number_integer_t value) override { return Place(value); }
  bool number_unsigned(number_unsigned_t value) override { return Place(value); }
  // The digits are stored as written, so 1.10 stays "1.10". Whole numbers too large for 64 bits
  // arrive here too.
  bool number_float(number_float_t, const string_t& digits) override { return Place(Json(Json::Kind::Number, digits)); }
  bool string(string_t& value) override { return Place(value); }
  bool binary(binary_t&) override { return Place(nullptr); }
  bool start_object(size_t) override { return Open(Json::Object()); }
  bool start_array(size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  // The name is kept per open object, so a nested object's keys can't overwrite it before the
  // value is placed.
  bool key(string_t& name) override {
    mOpen.back().name = name;
    return true;
  }

  // The reader's own message quotes the document, which may hold a credential.
  bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
    throw JsonError("Malformed JSON at byte " + std::to_string(position));
  }

 private:
  struct OpenContainer {
    Json value;
    std::string name;
    std::unordered_map<std::string, size_t> places;
  };

  bool Open(Json container) {
    // Tested before the push: the 65th open container throws.
    if (mOpen.size() == Json::kMaxDepth) throw JsonError("The JSON document is nested too deeply");
    mOpen.emplace_back().value = std::move(container);
    return true;
  }

  bool Close() {
    // Off the stack first, or `Place` would take the container for its own parent.
    Json container = std::move(mOpen.back().value);
    mOpen.pop_back();
    return Place(std::move(container));
  }

  bool Place(Json value) {
    if (mOpen.empty()) {
      mRoot = std::move(value);
    } else if (OpenContainer& parent = mOpen.back(); parent.value.IsArray()) {
      parent.value.Add(std::move(value));
    } else {
      auto& members = parent.value.mMembers;
      // For {"a":1,"b":2,"a":3} the second "a" finds place 0, giving a=3, b=2.
      const auto [place, isNew] = parent.places.try_emplace(parent.name, members.size());
      if (isNew) members.emplace_back(parent.name, nullptr);
      members[place->second].second = std::move(value);
    }
    return true;
  }

  Json mRoot;
  std::vector<OpenContainer> mOpen;
};

Json Json::Parse(std::string_view text) {
  // The reader takes a zero byte for the end and would accept whatever follows it.
  if (text.find('\0') != text.npos) throw JsonError("The JSON document holds a zero byte");
  JsonBuilder builder;
  nlohmann::json::sax_parse(text, &builder);
  return builder.Take();
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace kestrow
