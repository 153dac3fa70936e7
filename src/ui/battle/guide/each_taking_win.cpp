/*
 * Plays a scripted talk line by line from the chapter plot table. mTalkGuideShow collects the
 * group's rows and opens the window; OnShow then presents the row at StepNum, and each tap either
 * completes that row's text or advances StepNum. Past the last row the window hides and raises the
 * finish event.
 */
#include "ui/battle/guide/each_taking_win.h"

#include "base/text/text.h"
#include "core/language/language_util.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/text_rows.h"
#include "engine/ui/widgets.h"
#include "ui/common/widgets/word_out_put.h"

namespace kestrow {
namespace {

// Location 1 is side A; any other value falls to side B.
bool IsSideA(const ChapterPlotData& line) { return line.location == 1; }

}  // namespace

struct EachTakingBhvr : UIBehavior {
  const Widget<Text>& TalkTextOf(const ChapterPlotData& line) const { return IsSideA(line) ? TalkAText : TalkBText; }

  Widget<Node> GOA{this, "GOA"};
  Widget<Image> GetRole{this, "GetRole"};
  Widget<Text> PersonAText{this, "PersonAText"};
  Widget<Text> TalkAText{this, "TalkAText"};
  Widget<Node> GOB{this, "GOB"};
  Widget<Text> PersonBText{this, "PersonBText"};
  Widget<Text> TalkBText{this, "TalkBText"};
  Widget<Button> ClickButton{this, "ClickButton"};
};

KESTROW_COMPONENT(EachTakingBhvr);
KESTROW_WINDOW(EachTakingWin, EachTaking);

void EachTakingWin::mTalkGuideShow(int groupId) {
  StepNum = 0;
  mLines.clear();
  for (const auto& [id, line] : Tables().CfgChapterPlot.Dic) {
    // Holds pointers into the table, not copies, so the rows must stay in place while the talk
    // runs.
    if (line.groupId == groupId) mLines.push_back(&line);
  }
  // Whoever waits for the talk to end still gets the event when there is nothing to tell.
  if (mLines.empty()) return Events().Trigger(EventName::EVENT_GAME_BEGIN_GUIDE_FINISH);
  // StepNum and mLines must be ready by now, because OnShow reads them to present the first line.
  Show();
}

void EachTakingWin::OnSetBehavior() { mUIRes()->ClickButton->OnClick.Add(this, &EachTakingWin::OnClickContinue); }

void EachTakingWin::OnShow() {
  Window::OnShow();
  OnStartTalking();
}

void EachTakingWin::OnStartTalking() {
  if (StepNum >= mLines.size()) {
    Hide();
    return Events().Trigger(EventName::EVENT_GAME_BEGIN_GUIDE_FINISH);
  }
  const ChapterPlotData& line = *mLines[StepNum];
  EachTakingBhvr& view = *mUIRes();
  view.GOA.SetActive(IsSideA(line));
  view.GOB.SetActive(!IsSideA(line));
  if (IsSideA(line)) UITools::FillIcon(line.icon, view.GetRole);
  (IsSideA(line) ? view.PersonAText : view.PersonBText)->SetText(LanguageUtil::GetLanguage(line.nameKey));
  view.TalkTextOf(line)->SetText(LanguageUtil::GetLanguage(line.txtKey));
  // Its typewriter starts on the text that it finds when it wakes.
  view.TalkTextOf(line).SetActive(true);
}

void EachTakingWin::OnClickContinue() {
  const ChapterPlotData& line = *mLines.at(StepNum);
  const Widget<Text>& talk = mUIRes()->TalkTextOf(line);
  const int typed = DB().PlayerKVProxy->GetInt(KVKey::EachTalkingWordsLength);
  // The length is counted in UTF-16 units, the measure the stored count is compared in. With 12
  // typed of 30 the tap completes the line; with 30 it moves on.
  if (std::cmp_less(typed, Utf16Length(LanguageUtil::GetLanguage(line.txtKey)))) {
    return talk->GetComponent<WordOutPut>()->OnFinish();
  }
  // Switched off so that the next line on the same side wakes the text anew and its typewriter
  // starts again.
  talk.SetActive(false);
  ++StepNum;
  OnStartTalking();
}

}  // namespace kestrow
