#include "engine/ui/draw/clear_middle.h"

#include <algorithm>

namespace kestrow {
namespace {

/// In pixels, how near to a visible pixel the middle may come.
constexpr int kMargin = 3;
/// Of the picture's area, the least that is worth leaving out, and the least that a further band has to add.
constexpr float kLeastShare = 1.0f / 16.0f;
constexpr float kLeastBandShare = 1.0f / 64.0f;

/// Pixels that lie at least `kMargin` from any visible pixel and from the picture's edge.
class FarFromVisible {
 public:
  FarFromVisible(int width, int height, std::span<const Color32> pixels)
      : mWidth(width), mHeight(height), mShown(static_cast<size_t>(width + 1) * (height + 1), 0) {
    // Counts of visible pixels above and to the left of each corner.
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int shown = pixels[static_cast<size_t>(y) * width + x].a != 0 ? 1 : 0;
        At(x + 1, y + 1) = shown + At(x, y + 1) + At(x + 1, y) - At(x, y);
      }
    }
  }

  bool operator()(int x, int y) const {
    if (x < kMargin || y < kMargin || x + kMargin >= mWidth || y + kMargin >= mHeight) return false;
    const int x0 = x - kMargin, y0 = y - kMargin, x1 = x + kMargin + 1, y1 = y + kMargin + 1;
    return Get(x1, y1) - Get(x0, y1) - Get(x1, y0) + Get(x0, y0) == 0;
  }

 private:
  int& At(int x, int y) { return mShown[static_cast<size_t>(y) * (mWidth + 1) + x]; }
  int Get(int x, int y) const { return mShown[static_cast<size_t>(y) * (mWidth + 1) + x]; }

  int mWidth;
  int mHeight;
  std::vector<int> mShown;
};

/// Rows from `first` up to `end`, as far across as all of them are clear.
struct Band {
  int first = 0;
  int end = 0;
  int left = 0;
  int right = 0;
};

}  // namespace

std::vector<Rect> FindClearMiddle(int width, int height, std::span<const Color32> pixels, size_t mostBands) {
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height || mostBands == 0) return {};
  const FarFromVisible isFree(width, height, pixels);
  const int middleX = width / 2, middleY = height / 2;
  if (!isFree(middleX, middleY)) return {};

  // The rows through which the middle column runs free, and how far each runs free across from it.
  int top = middleY, bottom = middleY + 1;
  while (top > 0 && isFree(middleX, top - 1)) --top;
  while (bottom < height && isFree(middleX, bottom)) ++bottom;
  const int rows = bottom - top;
  std::vector<int> lefts(rows), rights(rows);
  for (int row = 0; row < rows; ++row) {
    int& left = lefts[row] = middleX;
    int& right = rights[row] = middleX + 1;
    while (left > 0 && isFree(left - 1, top + row)) --left;
    while (right < width && isFree(right, top + row)) ++right;
  }

  // best[bands][end]: the most area that so many bands stacked up to row `end` leave out, and where the last begins.
  struct Step {
    int64_t area = 0;
    int first = -1;
  };
  std::vector<std::vector<Step>> best(mostBands + 1, std::vector<Step>(rows + 1));
  std::vector<std::pair<int64_t, int>> bestOf(mostBands + 1);  // Area and the row where its stack ends.
  for (size_t bands = 1; bands <= mostBands; ++bands) {
    for (int end = 1; end <= rows; ++end) {
      Step& step = best[bands][end];
      int left = 0, right = width;
      for (int first = end - 1; first >= 0; --first) {
        left = std::max(left, lefts[first]);
        right = std::min(right, rights[first]);
        if (right <= left) break;
        if (bands > 1 && best[bands - 1][first].first < 0) continue;
        const int64_t below = bands == 1 ? 0 : best[bands - 1][first].area;
        if (const int64_t area = below + int64_t{right - left} * (end - first); area > step.area) step = {area, first};
      }
      if (step.first >= 0 && step.area > bestOf[bands].first) bestOf[bands] = {step.area, end};
    }
  }

  const int64_t whole = int64_t{width} * height;
  size_t bands = 1;
  while (bands < mostBands && float(bestOf[bands + 1].first - bestOf[bands].first) >= kLeastBandShare * float(whole))
    ++bands;
  if (float(bestOf[bands].first) < kLeastShare * float(whole)) return {};

  std::vector<Rect> middle;
  const Vec2 size(width, height);
  for (int end = bestOf[bands].second; bands > 0; --bands) {
    const int first = best[bands][end].first;
    const int left = *std::max_element(lefts.begin() + first, lefts.begin() + end);
    const int right = *std::min_element(rights.begin() + first, rights.begin() + end);
    // Rows run downwards, shares upwards, so the band found last is the highest.
    middle.push_back({{float(left) / size.x, 1.0f - float(top + end) / size.y},
                      {float(right) / size.x, 1.0f - float(top + first) / size.y}});
    end = first;
  }
  return middle;
}

}  // namespace kestrow
