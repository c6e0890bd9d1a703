/// A frame of scrolling (update, layout and draw list) costs the same however long the list is.

#include <numeric>

#include <benchmark/benchmark.h>

#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/stage.h"
#include "engine/templates/register.h"
#include "engine/templates/template.h"
#include "engine/widgets/text.h"
#include "ui/components.h"
#include "ui/list/ui_loop_list.h"

namespace dl {
namespace {

constexpr char kList[] = R"(
  <ScrollRect size="750 1334">
    <UILoopList name="content" direction="vertical" m_Cell="cell" cellGapY="16">
      <Button name="cell" size="702 120" color="#372A86" radius="28">
        <Component class="ScoreCell"/>
        <Image sprite="CommonAtlas/trophy" anchor="left" size="88"/>
        <Text name="score" anchor="fill"/>
      </Button>
    </UILoopList>
  </ScrollRect>)";

/// A brisk fling, in units a frame.
constexpr float kSpeed = 60;

class ScoreCell : public UILoopItemOf<int> {
  /// Both lengths show texts of the same width.
  void Show(const int& row) override { score_->SetNumber(1000 + row % 100); }

  Ref<Text> score_;

  DL_COMPONENT(ScoreCell, UILoopItem, score_)
};

void ScrollList(benchmark::State& state) {
  // The benchmark function is entered anew for each length and possibly several times for one, but
  // the static initialiser registers the components just once. It has to come before the template,
  // whose markup names them.
  [[maybe_unused]] static const bool registered = [] {
    RegisterUiComponents();
    RegisterComponents<ScoreCell>();
    return true;
  }();
  // Time moves only by the fixed step in the loop, so a slow machine gets the same frames as a
  // fast one.
  Clock::UseManual(0);
  SceneObject& area = Template::Parse(kList, "List").Instantiate();
  SceneObject& content = *area.Find("content");
  std::vector<int> rows(state.range(0));
  std::iota(rows.begin(), rows.end(), 0);
  content.Require<UILoopList>().Data(std::move(rows));

  // The furthest the content can scroll before its end meets the area's. It is read after the rows
  // are handed over, because the length depends on them.
  const float end = content.Size().y - area.Size().y;
  float position = end / 2;
  float speed = kSpeed;
  DrawList picture;
  for ([[maybe_unused]] auto frame : state) {
    // Turns round before a step would leave the range from 0 to `end`. With an end of 1000, a
    // position of 980 would become 1040, so the speed flips and the next position is 920.
    if (position + speed < 0 || position + speed > end) speed = -speed;
    position += speed;
    content.SetAnchoredPosition({0, position});
    Clock::Advance(1.0 / 60);
    Frame::Step();
    Stage::Paint(picture);
    benchmark::DoNotOptimize(picture);
  }
  // Otherwise the next run would step and paint this list as well as its own.
  area.Destroy();
}
// The second list is a thousand times longer, so a cost per row would show clearly.
BENCHMARK(ScrollList)->Arg(100)->Arg(100'000);

}  // namespace
}  // namespace dl
