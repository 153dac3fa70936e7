#pragma once

#include "data/tables/row.h"

namespace kestrow {

// clang-format off
#define KESTROW_LANGUAGE_ROW(FIELD) \
  FIELD(std::string, id) FIELD(std::string, Chinese) FIELD(std::string, Chinese2) FIELD(std::string, English)
/// One displayed text in the three languages; `Chinese2` is traditional Chinese.
struct LanguageData { KESTROW_RECORD(LanguageData, KESTROW_LANGUAGE_ROW) };

#define KESTROW_CHAPTER_PLOT_ROW(FIELD) \
  FIELD(int, id) FIELD(int, groupId) FIELD(int, order) FIELD(std::string, icon) FIELD(int, location) \
  FIELD(std::string, nameKey) FIELD(std::string, txtKey)
/// One line of a chapter's plot talk.
struct ChapterPlotData { KESTROW_RECORD(ChapterPlotData, KESTROW_CHAPTER_PLOT_ROW) };

#define KESTROW_LOADING_TEXT_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, loadingText)
/// A tip of the loading window.
struct LoadingTextData { KESTROW_RECORD(LoadingTextData, KESTROW_LOADING_TEXT_ROW) };
// clang-format on

}  // namespace kestrow
