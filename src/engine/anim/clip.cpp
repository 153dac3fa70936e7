/*
 * Reads clips from XML or takes them from glTF files, and samples their curves over time. Locate
 * finds the keys on either side of a moment and the eased share between them; Sample and
 * SampleRotation mix the values there, so curves with equal keys and easing can use one span.
 * Sampling relies on ParseCurve refusing empty or unsorted keys.
 */
#include "engine/anim/clip.h"

#include "base/text/text.h"
#include "engine/assets/gltf_loader.h"
#include "engine/assets/xml.h"

namespace kestrow {
namespace {

/// The first key after `time`, as `std::upper_bound` finds it. Keys are mostly evenly spaced, so the search starts
/// where even spacing puts it.
size_t KeyAfter(const std::vector<float>& times, float time) {
  const size_t count = times.size();
  // The negated test also catches NaN, which counts as past the last key. After both early returns
  // the last key is later than the first, so the division below can't be by zero.
  if (!(time >= times.front())) return std::isnan(time) ? count : 0;
  if (time >= times.back()) return count;
  const float along = (time - times.front()) / (times.back() - times.front()) * float(count - 1);
  // With keys at 0, 0.1, 0.2 and 1, a time of 0.5 lies 1.5 steps along, so the guess is 2 and the
  // second loop moves it on to 3.
  size_t next = std::clamp<size_t>(static_cast<size_t>(along) + 1, 1, count - 1);
  while (next > 1 && times[next - 1] > time) --next;
  while (next < count && times[next] <= time) ++next;
  return next;
}

/// A single number stands for all four; a fourth that is left out is 1, which suits a colour.
Vec4 ParseKeyValue(std::string_view text) {
  if (text.starts_with('#')) {
    Color color;
    ParseField(text, color);
    return color.ToVec4();
  }
  if (text == "true" || text == "false") return Vec4(text == "true" ? 1.0f : 0.0f);
  const std::vector<std::string_view> numbers = SplitFieldList(text, true);
  if (numbers.empty() || numbers.size() > 4) ThrowBadField(text, "one to four numbers");
  // "1 0.5" becomes (1, 0.5, 0, 1), while "0.5" alone becomes 0.5 four times.
  Vec4 value(0, 0, 0, 1);
  for (int i = 0; i < std::ssize(numbers); ++i) ParseField(numbers[i], value[i]);
  return numbers.size() == 1 ? Vec4(value.x) : value;
}

Curve ParseCurve(const XmlElement& track) {
  Curve curve;
  const std::string easing = track.Text("ease", "Linear");
  if (!EnumFromName<Easing>(easing)) ThrowBadField(easing, "an easing");
  curve.easing = *EnumFromName<Easing>(easing);

  const std::string keys = track.Text("keys");
  for (const std::string_view key : SplitFieldList(keys, false)) {
    const size_t colon = key.find(':');
    if (colon == key.npos) ThrowBadField(key, "\"time: value\"");
    curve.times.push_back(Parse<float>(key.substr(0, colon)));
    curve.values.push_back(ParseKeyValue(TrimView(key.substr(colon + 1))));
  }
  // Equal times pass: the value jumps there, as the search goes beyond every key at that time.
  if (curve.times.empty() || !std::ranges::is_sorted(curve.times)) ThrowBadField(keys, "a list of keys in order");
  return curve;
}

}  // namespace

Curve::Span Curve::Locate(float time) const {
  const size_t next = KeyAfter(times, time);
  if (next == 0) return {0, 0, 0};
  if (next == times.size()) return {next - 1, next - 1, 0};
  // The next key is later than `time` and the one before it isn't, so the divisor is above 0.
  const float progress = (time - times[next - 1]) / (times[next] - times[next - 1]);
  return {next - 1, next, Ease(easing, progress)};
}

Vec4 Curve::Sample(const Span& span) const {
  const Vec4& from = values[span.from];
  const Vec4& to = values[span.to];
  return from + (to - from) * span.share;  // Not `Lerp`, which would cut off an easing's overshoot.
}

Quat Curve::SampleRotation(const Span& span) const {
  const Vec4& from = values[span.from];
  const Vec4& to = values[span.to];
  const float share = span.share;
  // A quaternion and its negative are the same turn, so flipping one end when the dot product is
  // below 0 takes the shorter way round. The straight mix loses unit length, hence the
  // normalizing.
  const Vec4 mixed = glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, share));
  return Quat(mixed.w, mixed.x, mixed.y, mixed.z);
}

Clip Clip::FromXml(const XmlElement& element) {
  Clip clip;
  clip.name = element.Text("name");
  clip.loops = element.Get("loop", false);
  for (const XmlElement& child : element.children) {
    if (child.name == "track") {
      clip.fields.push_back({child.Text("node"), child.Text("field"), ParseCurve(child)});
      clip.length = std::max(clip.length, clip.fields.back().curve.times.back());
    } else if (child.name == "event") {
      clip.events.push_back({child.Get("time", 0.0f), child.Text("name"), child.Text("arg")});
      clip.length = std::max(clip.length, clip.events.back().time);
    } else {
      throw std::invalid_argument(child.where + ": a clip has no <" + child.name + ">");
    }
  }
  // A given length wins, even over a later key or event.
  clip.length = element.Get("length", clip.length);
  return clip;
}

std::shared_ptr<ClipSet> ClipSet::Load(const AssetFile& file) {
  auto set = std::make_shared<ClipSet>();
  if (file.extension == ".glb") {
    for (Clip& clip : LoadGltfClips(file)) set->clips.push_back(std::make_shared<Clip>(std::move(clip)));
    return set;
  }
  const XmlElement root = ParseXml(file);
  for (const XmlElement& child : root.children) {
    if (child.name == "clip") set->clips.push_back(std::make_shared<Clip>(Clip::FromXml(child)));
  }
  return set;
}

}  // namespace kestrow
