#include "engine/scene/fields.h"

namespace kestrow {
namespace {

/// Destroys its node some seconds of game time after it was made: the end of an effect that no pool takes back.
class Expire : public Component {
 public:
  void Describe(Fields& f) override { f("seconds", mSeconds); }
  void OnCreate() override { GetNode()->Destroy(mSeconds); }

 private:
  float mSeconds = 1.f;
};

}  // namespace

KESTROW_COMPONENT(Expire);

}  // namespace kestrow
